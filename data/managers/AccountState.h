#pragma once
// AccountState — what the data managers need to know of the login, written
// by the account side (its login procedure) as it changes.
namespace Framework {

enum class AccountType { TryGame = 1, OnlyLogin = 2, None = 10, Tourist = 11, Account = 12 };

struct AccountState {
    bool hasLoginProcedure = false; // a login procedure exists
    bool isLogining = false;        // a login is in progress
    bool loginInvalid = false;      // the login was marked invalid
    AccountType accountType = AccountType::None;

    // Local files are kept for None, Tourist and Account, not for the trial kinds.
    bool WritesLocalFiles() const { return static_cast<int>(accountType) >= static_cast<int>(AccountType::None); }
    // The server is in use for Tourist and Account logins that still hold.
    bool IsUseServer() const { return static_cast<int>(accountType) > 10 && !loginInvalid; }

    static AccountState& Current();
};

} // namespace Framework
