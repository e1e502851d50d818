#pragma once
// PhoneVideoUI — the phone's rewarded video ("showVideoStatic"): a dark
// screen with the ad's title and a countdown. While it counts, "Skip" ends
// the video without the reward; once it has run out, the reward is earned
// and "Close" ends it. The answer (watched or not) is handed over exactly
// once, also when the screen goes by another road.
#include "platform/phone/PhoneAnswer.h"
#include "platform/phone/PhoneScreen.h"
#include "ui/framework/UIScreenTable.h"

#include <functional>

namespace Platform::UI::Phone {

class PhoneVideoUI : public PhoneScreen {
    VEMT_UI_CLASS("Platform.UI.Phone", PhoneVideoUI)

    using Answer = std::function<void(bool watched)>;

    static constexpr const char* TitleKey = "PhoneVideo_Title";
    static constexpr const char* CountdownKey = "PhoneVideo_Countdown"; // "{0}" is the seconds left
    static constexpr const char* EarnedKey = "PhoneVideo_Earned";
    static constexpr const char* SkipKey = "PhoneVideo_Skip";
    static constexpr const char* CloseKey = "PhoneAd_Close";

    PhoneVideoUI();
    // Plays a video of that many seconds; false (and no answer) while the UI is not up.
    static bool Play(double seconds, Answer answer);

    // The two buttons.
    void Skip() { Finish(false); }
    void Close() { Finish(earned_); }
    bool earned() const { return earned_; }

protected:
    void SetUp() override;

public:
    void Refresh() override;

private:
    Kelvo::Routine CountDown();
    void Finish(bool watched);

    PhoneAnswer answer_;
    double seconds_ = 0;
    int secondsLeft_ = 0;
    bool earned_ = false;
};

inline const bool kPhoneVideoUIRegistered = Framework::UIScreenTable::Register<PhoneVideoUI>();

} // namespace Platform::UI::Phone
