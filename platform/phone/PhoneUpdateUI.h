#pragma once
// PhoneUpdateUI — the phone's app-update dialog ("showUpdateDalogStatic"
// while the store has a newer version): the version on offer and two
// buttons, update and later. The answer goes to the platform exactly once;
// a dialog closed by another road counts as "later".
#include "platform/phone/PhoneAnswer.h"
#include "platform/phone/PhoneScreen.h"
#include "ui/framework/UIScreenTable.h"

#include <functional>
#include <string>

namespace Platform::UI::Phone {

class PhoneUpdateUI : public PhoneScreen {
    VEMT_UI_CLASS("Platform.UI.Phone", PhoneUpdateUI)

    using Answer = std::function<void(bool update)>;

    // Language keys; the content takes the version for its "{0}".
    static constexpr const char* TitleKey = "PhoneUpdate_Title";
    static constexpr const char* ContentKey = "PhoneUpdate_Content";
    static constexpr const char* UpdateKey = "PhoneUpdate_Now";
    static constexpr const char* LaterKey = "PhoneUpdate_Later";

    PhoneUpdateUI();
    // False (and no answer) while the UI is not up.
    static bool Ask(const std::string& version, Answer answer);

    void Choose(bool update);

protected:
    void SetUp() override;

public:
    void Refresh() override;

private:
    std::string version_;
    PhoneAnswer answer_;
};

inline const bool kPhoneUpdateUIRegistered = Framework::UIScreenTable::Register<PhoneUpdateUI>();

} // namespace Platform::UI::Phone
