#pragma once
// UtilityWays — small helpers of the screens and the game: the time now (the
// server's when asked and known), the pop-in of a panel (from half size to
// full in 0.2 s) and killing a tween held by reference.
#include <cstdint>
#include <functional>

#include "app/framework/time/TimeHelper.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/TweenTypes.h"
#include "game/utility/SingleClass.h"

namespace Kelvo {
class SceneObject;
class Transform;
} // namespace Kelvo

namespace UtilityMono {

class UtilityWays : public SingleClass<UtilityWays> {
public:
    // Milliseconds from the epoch: the device's now, or with useServerTime
    // the platform's server time when it has one (above 0).
    static std::int64_t GetCurTimeSpan(bool useServerTime);
    static Framework::LocalDateTime GetCurDataTime(bool useServerTime);

    // Kills the running pop-in (its onComplete is not called), puts obj at
    // half size and tweens it to full size in 0.2 s; an inactive obj is
    // switched on as the tween starts. Scaled time unless useTimeScale is false.
    void UI_scaleShow(Kelvo::SceneObject* obj, std::function<void()> onComplete, bool useTimeScale = true);
    // Kills tween when it is alive (completing it first when complete) and
    // clears the reference; nothing otherwise.
    static void KillTween(Kelvo::TweenPtr& tween, bool complete = false);

private:
    Kelvo::TweenPtr scaleTween;
};

} // namespace UtilityMono
