#pragma once
// ZelSDK::IDriveEvaluateProcedure — the base of a rate-for-reward flow: the
// game's subclass shows its own window and grants the reward; this base
// decides, from the player's star choice, whether the reward is earned.
#include "engine/scene/Component.h"

#include <string>

namespace ZelSDK {

enum class EvaluateStyle { Close = 0, old = 1, new2Point4 = 2, new2Point5 = 3, new2Point51 = 4, new3Point4 = 5, new3Point5 = 6, new2Point1 = 7 };

// The style an online value "pingjia2020" names; empty or unknown is new2Point5.
EvaluateStyle EvaluateStyleOf(const std::string& value);

class IDriveEvaluateProcedure {
public:
    virtual ~IDriveEvaluateProcedure() = default;

    EvaluateStyle style = EvaluateStyle::new3Point4;
    int rewardStars = 4;
    bool isChosen = false;

    void BeginDriveEvaluate(const std::string& value);
    void OnDriveEvaluateChoice(int stars);

    virtual void OpenDirveEvaluateUI() = 0;
    virtual void SendReward() = 0;
    virtual void CloseDirveEvaluateUI() = 0;

private:
    Kelvo::Routine SendRewardLater();
};

} // namespace ZelSDK
