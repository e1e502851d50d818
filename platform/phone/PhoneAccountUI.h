#pragma once
// PhoneAccountUI — the phone's account menu, its user centre: who the phone
// is signed in as, and sign in (a visitor), sign out or delete the account
// (signed in). Signing out and deleting ask once more, since both wipe the
// game's data on this phone. The choice goes to the platform exactly once;
// a menu closed by another road counts as Close.
#include "platform/phone/PhoneAnswer.h"
#include "platform/phone/PhoneScreen.h"
#include "platform/phone/IPlatformOverlay.h"
#include "ui/framework/UIScreenTable.h"

#include <string>

namespace Platform::UI::Phone {

class PhoneAccountUI : public PhoneScreen {
    VEMT_UI_CLASS("Platform.UI.Phone", PhoneAccountUI)

    using Answer = PhoneAnswerOf<AccountChoice>::Answer;

    // Language keys; SignedInKey takes the account for its "{0}".
    static constexpr const char* TitleKey = "PhoneAccount_Title";
    static constexpr const char* SignedInKey = "PhoneAccount_SignedIn";
    static constexpr const char* VisitorKey = "PhoneAccount_Visitor";
    static constexpr const char* SignInKey = "PhoneAccount_SignIn";
    static constexpr const char* SignOutKey = "PhoneAccount_SignOut";
    static constexpr const char* DeleteKey = "PhoneAccount_Delete";
    static constexpr const char* CloseKey = "PhoneAccount_Close";
    static constexpr const char* SignOutAskKey = "PhoneAccount_SignOutAsk";
    static constexpr const char* DeleteAskKey = "PhoneAccount_DeleteAsk";
    static constexpr const char* BackKey = "PhoneAccount_Back";

    PhoneAccountUI();
    // False (and no answer) while the UI is not up.
    static bool Ask(const std::string& account, Answer answer);

    void Choose(AccountChoice choice);
    // The line that tells whom the phone signed in as.
    static std::string SignedInText(const std::string& account);

protected:
    void SetUp() override;

public:
    void Refresh() override;

private:
    // Sign out and delete show their question first; Close leaves it.
    void Confirm(AccountChoice choice);

    std::string account_;
    AccountChoice asking_ = AccountChoice::Close;
    PhoneAnswerOf<AccountChoice> answer_;
};

inline const bool kPhoneAccountUIRegistered = Framework::UIScreenTable::Register<PhoneAccountUI>();

} // namespace Platform::UI::Phone
