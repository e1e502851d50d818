/*
 * Holds the one process-wide login state, created on first call.
 */
#include "data/managers/AccountState.h"

namespace Framework {

AccountState& AccountState::Current() {
    static AccountState state;
    return state;
}

} // namespace Framework
