#pragma once
// ZelSDK::ILoginProcedure — the game's login procedure that the account
// manager hands the platform's login answers to. It also holds the run's
// account mode and the login-invalid flag the manager reads for IsUseServer.
#include "sdk/account/LoginUserData.h"

#include <optional>
#include <string>

namespace ZelSDK {

enum class AccountType { TryGame = 1, OnlyLogin = 2, None = 10, Tourist = 11, Account = 12 };

class ILoginProcedure {
public:
    virtual ~ILoginProcedure() = default;

    // ---- the run's account state ------------------------------------------------
    static inline AccountType accountType = AccountType::None;
    // Set on an invalid-login code from the server; never cleared in the run.
    static inline bool IsLoginInvalid = false;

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
