#include "ui/audio/AudioLoopFadeAction.h"

#include <algorithm>

namespace Framework {

void AudioLoopFadeAction::LoopFadeOut() {
    isFadeOut = true;
    std::weak_ptr<AudioActionBase> weak = weak_from_this();
    StartFade(FadeState::LoopOut, [this, weak] {
        if (weak.lock()) LoopFadeIn();
    });
}

void AudioLoopFadeAction::LoopFadeIn() {
    isFadeOut = false;
    // An end time inside the clip is the loop point: back to the start time.
    if (endTime > 0 && endTime < clipLength && s_audioSource && s_AudioData)
        s_audioSource->setTime(static_cast<float>(s_AudioData->StartTime));
    StartFade(FadeState::In, {});
}

} // namespace Framework
