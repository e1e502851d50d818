/*
 * Hands out one shared, changeable record, built on first use.
 */
#include "data/settings/SdkFacts.h"

namespace Framework {

SdkFacts& SdkFacts::Current() {
    static SdkFacts facts;
    return facts;
}

} // namespace Framework
