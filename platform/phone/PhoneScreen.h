#pragma once
// PhoneScreen — the base of the simulated phone's own screens (its prompts,
// ads and toasts): windows of our UI module drawn above the game's, with
// captions from the language table and an answer handed over exactly once.
//
//   auto video = PhoneScreen::Open<PhoneVideoUI>();   // null while the UI is not up
#include "framework/module/GameFrameEntry.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIModule.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::UI::Phone {

class PhoneScreen : public Framework::BaseUI {
public:
    // The open screen of the class (or a new one); null before the UI module is up.
    template <class S> static std::shared_ptr<S> Open() {
        auto* ui = Framework::GameFrameEntry::HaveModule<Framework::UIModule>();
        if (!ui || !ui->UIRoot()) return nullptr;
        return ui->Show<S>();
    }

protected:
    PhoneScreen();
    void InitializeComponent() override;
    // The text of a language key (the key itself when the table lacks it).
    static std::string Text(const char* key);
    // The text with its "{0}" replaced by the value.
    static std::string Filled(std::string text, const std::string& value);
    // Sets a caption's text and its shaping language; nothing when the outlet is missing.
    void Caption(const char* outlet, const std::string& text);
    void OnClick(const char* button, std::function<void()> action);
    // A routine that ends with the screen's object.
    void Run(Kelvo::Routine routine);
    // Closes unless a close is already under way.
    void CloseOnce();
};

} // namespace Platform::UI::Phone
