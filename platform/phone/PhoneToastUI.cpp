/*
 * Shows a line of text and closes it after ShowSeconds, using a generation number to tell the
 * latest toast from earlier ones. Show raises the number, and both the waiting callback and the
 * timer stop when theirs is out of date.
 */
#include "platform/phone/PhoneToastUI.h"

namespace Platform::UI::Phone {

PhoneToastUI::PhoneToastUI() {
    UINode = Framework::EUINode::UIMessage;
}

bool PhoneToastUI::Show(const std::string& text) {
    auto toast = Open<PhoneToastUI>();
    if (!toast) return false;
    toast->text_ = text;
    const int generation = ++toast->generation_;
    // The template may still be on its way: the caption and the timer start with it.
    toast->Await([weak = std::weak_ptr<PhoneToastUI>(toast), generation] {
        auto shown = weak.lock();
        if (!shown || shown->generation_ != generation) return;
        shown->Refresh();
        shown->Run(shown->GoAfterAWhile(generation));
    });
    return true;
}

std::string PhoneToastUI::PageText(PlatformPage page) {
    switch (page) {
    case PlatformPage::StoreRating: return Text("PhoneStore_Rating");
    case PlatformPage::Feedback: return Text("PhoneStore_Feedback");
    case PlatformPage::StoreApp: return Text("PhoneStore_App");
    case PlatformPage::PrivacyPolicy: return Text("PhonePage_PrivacyPolicy");
    case PlatformPage::TermsOfService: return Text("PhonePage_Terms");
    case PlatformPage::ShareSheet: return Text("PhonePage_Share");
    case PlatformPage::ConsentForm: return Text("PhonePage_Consent");
    }
    // Reached only by a value outside the enum.
    return {};
}

void PhoneToastUI::Refresh() { Caption("txtToast", text_); }

Kelvo::Routine PhoneToastUI::GoAfterAWhile(int generation) {
    co_await Kelvo::WaitForSecondsRealtime(ShowSeconds);
    // Toast A at 0 s and B at 1.5 s: A's timer ends at 2 s, sees generation 1 against 2 and leaves
    // B up until 3.5 s.
    if (generation == generation_) CloseOnce();
}

} // namespace Platform::UI::Phone
