/*
 * Mirrors the login-in-progress flag into the shared account state and the data managers' save
 * switch.
 */
#include "sdk/account/ILoginProcedure.h"

#include "data/managers/DataManagerPool.h"

namespace ZelSDK {

void ILoginProcedure::SetIsLogining(bool value) {
    isLogining_ = value;
    Framework::AccountState::Current().isLogining = value;
    Framework::DataManagerPool::SetSaveDisabled(value);
}

} // namespace ZelSDK
