#include "framework/time/KelvoTimer.h"

namespace Framework {

void KelvoTimer::AddTimer(double elapse, double realElapse, bool hasFocus) {
    if (isComplete || !hasFocus) return;
    double amount = elapse;
    if (!UseTimeScale) {
        if (realElapse > 1.0) return;
        amount = realElapse;
    }
    // Without this, a repeating timer holding a carried-over excess kept
    // firing every frame while the game stood still.
    if (amount <= 0) return;
    CurStepTime += amount;
    if (OnUpdate) OnUpdate(static_cast<float>(CurStepTime));
    if (CurStepTime < Duration) return;
    if (OnComplete) OnComplete();
    if (IsLoop) CurStepTime -= Duration;
    else isComplete = true;
}

} // namespace Framework
