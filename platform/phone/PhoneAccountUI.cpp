/*
 * Drives a two-page menu: the buttons, and a question page for signing out or deleting, with
 * asking_ deciding which one shows. Ask opens or reuses the menu, stores the answer and account,
 * and redraws. Clicks then go to Confirm, which only switches pages, or to Choose, which answers
 * first and closes after.
 */
#include "platform/phone/PhoneAccountUI.h"

#include "engine/scene/SceneObject.h"

namespace Platform::UI::Phone {
namespace {

void Show(Kelvo::SceneObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

} // namespace

PhoneAccountUI::PhoneAccountUI() {
    // May run after a button has already answered; Give then finds no answer left, so the choice
    // made first stands.
    CloseAction = [this] { Choose(AccountChoice::Close); };
}

bool PhoneAccountUI::Ask(const std::string& account, Answer answer) {
    auto menu = Open<PhoneAccountUI>();
    if (!menu) return false;
    menu->answer_.Replace(std::move(answer));
    menu->account_ = account;
    // A reused menu could still be on its question page; start from the buttons.
    menu->asking_ = AccountChoice::Close;
    menu->Refresh();
    return true;
}

std::string PhoneAccountUI::SignedInText(const std::string& account) { return Filled(Text(SignedInKey), account); }

void PhoneAccountUI::SetUp() {
    OnClick("btnSignIn", [this] { Choose(AccountChoice::SignIn); });
    OnClick("btnSignOut", [this] { Confirm(AccountChoice::SignOut); });
    OnClick("btnDelete", [this] { Confirm(AccountChoice::Delete); });
    OnClick("btnClose", [this] { Choose(AccountChoice::Close); });
    // Reads asking_ at the click, so one button serves both questions.
    OnClick("btnConfirm", [this] { Choose(asking_); });
    OnClick("btnBack", [this] { Confirm(AccountChoice::Close); });
}

void PhoneAccountUI::Refresh() {
    if (!gameObject) return;
    const bool signedIn = !account_.empty();
    const bool asking = asking_ != AccountChoice::Close;
    Show(Get("menu"), !asking);
    Show(Get("confirm"), asking);
    Show(Get("btnSignIn"), !signedIn);
    Show(Get("btnSignOut"), signedIn);
    Show(Get("btnDelete"), signedIn);
    Caption("txtTitle", Text(TitleKey));
    Caption("txtStatus", signedIn ? SignedInText(account_) : Text(VisitorKey));
    Caption("txtSignIn", Text(SignInKey));
    Caption("txtSignOut", Text(SignOutKey));
    Caption("txtDelete", Text(DeleteKey));
    Caption("txtClose", Text(CloseKey));
    // With asking_ at Close these take the sign-out texts, unseen because the confirm group is
    // hidden.
    Caption("txtQuestion", Text(asking_ == AccountChoice::Delete ? DeleteAskKey : SignOutAskKey));
    Caption("txtConfirm", Text(asking_ == AccountChoice::Delete ? DeleteKey : SignOutKey));
    Caption("txtBack", Text(BackKey));
}

void PhoneAccountUI::Confirm(AccountChoice choice) {
    asking_ = choice;
    Refresh();
}

void PhoneAccountUI::Choose(AccountChoice choice) {
    answer_.Give(choice);
    CloseOnce();
}

} // namespace Platform::UI::Phone
