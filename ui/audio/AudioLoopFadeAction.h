#pragma once
// AudioLoopFadeAction — loops its clip, fading out before each loop end and
// in again after it, until stopped. With an end time inside the clip the
// loop runs from the start time to that end time.
#include "ui/audio/AudioFadeAction.h"

namespace Framework {

class AudioLoopFadeAction : public AudioFadeAction {
public:
    using AudioFadeAction::AudioFadeAction;

protected:
    const char* SourcePrefix() const override { return "loopFade_"; }
    bool Loops() const override { return true; }
    void OnEndReached() override { LoopFadeOut(); }

private:
    void LoopFadeOut();
    void LoopFadeIn();
};

} // namespace Framework
