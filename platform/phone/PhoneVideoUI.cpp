/*
 * Runs the rewarded video as a countdown and settles what it pays out. Play hands the new screen
 * its answer and length, SetUp wires the buttons and starts CountDown, and each tick redraws
 * through Refresh. Both buttons and the close action end in Finish.
 */
#include "platform/phone/PhoneVideoUI.h"

#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Platform::UI::Phone {

PhoneVideoUI::PhoneVideoUI() {
    CloseAction = [this] { Finish(earned_); };
}

bool PhoneVideoUI::Play(double seconds, Answer answer) {
    auto video = Open<PhoneVideoUI>();
    if (!video) return false;
    video->answer_.Replace(std::move(answer));
    video->seconds_ = seconds;
    return true;
}

void PhoneVideoUI::SetUp() {
    OnClick("btnSkip", [this] { Skip(); });
    OnClick("btnClose", [this] { Close(); });
    // Part seconds round up: 4.2 shows as 5 and takes five ticks.
    secondsLeft_ = static_cast<int>(std::ceil(seconds_));
    Run(CountDown());
}

void PhoneVideoUI::Refresh() {
    Caption("txtTitle", Text(TitleKey));
    Caption("txtSkip", Text(SkipKey));
    Caption("txtClose", Text(CloseKey));
    Caption("txtCountdown", Filled(earned_ ? Text(EarnedKey) : Text(CountdownKey), std::to_string(secondsLeft_)));
    if (auto* skip = Get("btnSkip")) skip->SetActive(!earned_);
    if (auto* close = Get("btnClose")) close->SetActive(earned_);
}

Kelvo::Routine PhoneVideoUI::CountDown() {
    while (secondsLeft_ > 0) {
        co_await Kelvo::WaitForSecondsRealtime(1.0);
        --secondsLeft_;
        if (secondsLeft_ == 0) earned_ = true;
        Refresh();
    }
    // A length of zero or less skips the loop, so the reward is granted here.
    earned_ = true;
    Refresh();
}

void PhoneVideoUI::Finish(bool watched) {
    answer_.Give(watched);
    CloseOnce();
}

} // namespace Platform::UI::Phone
