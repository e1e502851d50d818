#pragma once
// ZelSDK::ILoginProcedure — the game's login procedure that the account
// manager hands the platform's login answers to. It also holds the run's
// account mode and the login-invalid flag the manager reads for IsUseServer.
#include "data/managers/AccountState.h"
#include "sdk/account/LoginUserData.h"

#include <optional>
#include <string>

namespace ZelSDK {

// The data managers read the same account mode.
using AccountType = Framework::AccountType;

class ILoginProcedure {
public:
    virtual ~ILoginProcedure() = default;

    // ---- the run's account state ------------------------------------------------
    // Both are the data managers' account state itself, so the account side
    // and the saves never disagree on whether the server is in use.
    static inline AccountType& accountType = Framework::AccountState::Current().accountType;
    // Set on an invalid-login code from the server; cleared only by a new login.
    static inline bool& IsLoginInvalid = Framework::AccountState::Current().loginInvalid;

    bool IsLogining() const { return isLogining_; }
    // True stops every data manager from saving until it is false again.
    void SetIsLogining(bool value);

    // ---- answers, in the order the account manager calls them -------------------
    virtual void LoginInvalid() {}
    virtual void SdkLinginOutCallBack() {}
    virtual void LoginInvalid(int code) {}
    virtual void Init(const std::string& first, const std::string& second) = 0;
    virtual void loginCallback(int code, const std::string& data) = 0;
    virtual void loginCallback3p0(int code, const std::optional<LoginUserData>& user) {}

private:
    bool isLogining_ = false;
};

} // namespace ZelSDK
