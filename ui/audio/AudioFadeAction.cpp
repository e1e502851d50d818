/*
 * Runs the volume of a fading sound from one countdown at a time. Starting the source begins the
 * fade-in, OnUpdate watches the clip's time for the moment to fade out, and the step handed to
 * StartFade decides what follows: the end here, another round in a looping subclass.
 */
#include "ui/audio/AudioFadeAction.h"

#include "framework/module/GameFrameEntry.h"
#include "framework/time/TimeModule.h"

#include <algorithm>

namespace Framework {

AudioFadeAction::~AudioFadeAction() { RemoveFadeTimer(); }

void AudioFadeAction::OnSourceStarted(float rowVolume, float settingVolume) {
    targetVolume = std::clamp(rowVolume * settingVolume, 0.0f, 1.0f);
    // Must be set before StartFade, whose length comes from EndPoint.
    clipLength = s_audioSource->clip()->length();
    isFadeOut = false;
    level_ = 0;
    StartFade(FadeState::In, {});
}

// For a 10 s clip, an end time of 6 gives 6, while 0 or 12 gives 10.
float AudioFadeAction::EndPoint() const { return endTime > 0 && endTime < clipLength ? endTime : clipLength; }

int AudioFadeAction::FadeMs() const {
    // On a clip shorter than two fades, each takes half of it: the clip
    // still reaches its volume between them.
    return std::max(1, std::min(fadeTime, static_cast<int>(EndPoint() * 1000.0f / 2.0f)));
}

void AudioFadeAction::OnUpdate() {
    Kelvo::AudioSource* source = s_audioSource.get();
    // Without this, the next update inside the fade window would call OnStop again and cut the
    // fade short.
    if (isFadeOut) return; // the running fade-out decides what comes next
    if (source->isPlaying() && source->time() >= EndPoint() - static_cast<float>(FadeMs()) / 1000.0f) {
        OnEndReached();
    } else if (!source->isPlaying() && !source->isPaused()) {
        // A clip shorter than its fades, or a source stopped from outside.
        Finish();
    }
}

void AudioFadeAction::OnStop() {
    if (fadeState == FadeState::StopOut) {
        // A second stop cuts the fade-out short; the end is still reported.
        if (s_audioSource) s_audioSource->Stop();
        Finish();
        return;
    }
    isFadeOut = true;
    std::weak_ptr<AudioActionBase> weak = weak_from_this();
    StartFade(FadeState::StopOut, [this, weak] {
        // Keeps the action alive through Finish, after which its node may let it go.
        auto keep = weak.lock();
        if (!keep) return;
        if (s_audioSource) s_audioSource->Stop();
        Finish();
        isFadeOut = false;
    });
}

void AudioFadeAction::RefreshAudioVolume(VoiceType type, float volume) {
    if (type != s_VoiceType) return;
    targetVolume = std::clamp(s_Vol * volume, 0.0f, 1.0f);
    ApplyLevel();
}

void AudioFadeAction::StartFade(FadeState state, std::function<void()> endStep) {
    if (!s_audioSource) return;
    // Two countdowns at once would both write level_.
    RemoveFadeTimer();
    fadeState = state;
    const bool in = state == FadeState::In;
    const float from = level_;
    std::weak_ptr<AudioActionBase> weak = weak_from_this();
    auto& time = GameFrameEntry::GetModule<TimeModule>();
    const int fadeMs = FadeMs();
    fadeTimerId = time.SetCountDownByMillisecond(
        fadeMs,
        [this, weak, in, endStep = std::move(endStep)](int) {
            auto keep = weak.lock();
            if (!keep) return;
            // Cleared before endStep, which may start the next fade; clearing afterwards would
            // lose the new timer's id.
            fadeTimerId = 0;
            fadeState = FadeState::None;
            level_ = in ? 1.0f : 0.0f;
            ApplyLevel();
            if (endStep) endStep();
        },
        [this, weak, in, from, fadeMs](int, std::int64_t remaining) {
            auto keep = weak.lock();
            if (!keep) return;
            float left = std::clamp(static_cast<float>(remaining) / static_cast<float>(fadeMs), 0.0f, 1.0f);
            // Linear from the level the fade began at.
            level_ = in ? from + (1.0f - from) * (1.0f - left) : from * left;
            ApplyLevel();
        });
}

void AudioFadeAction::ApplyLevel() {
    if (Kelvo::AudioSource* source = s_audioSource.get()) source->setVolume(targetVolume * level_);
}

void AudioFadeAction::RemoveFadeTimer() {
    if (fadeTimerId == 0) return;
    // Also reached from the destructor, so the time module may be gone by then.
    if (auto* time = GameFrameEntry::HaveModule<TimeModule>()) time->RemoveTime(fadeTimerId);
    fadeTimerId = 0;
}

} // namespace Framework
