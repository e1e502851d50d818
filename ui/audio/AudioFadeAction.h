#pragma once
// AudioFadeAction — plays its clip once, fading in over fadeTime at the start
// and out over fadeTime before its end (the row's end time or the clip's).
// A stop fades out from where the volume is; a second stop during that
// fade-out cuts it short. Either way the end is reported once.
//
// The source volume is always targetVolume x the fade level, so a global
// volume change during a fade moves the fade, never past the new volume.
#include "ui/audio/AudioActionBase.h"

#include <functional>

namespace Framework {

class AudioFadeAction : public AudioActionBase {
public:
    using AudioActionBase::AudioActionBase;
    ~AudioFadeAction() override;

protected:
    enum class FadeState { None, In, LoopOut, StopOut };

    const char* SourcePrefix() const override { return "fade_"; }
    bool Loops() const override { return false; }
    void OnBeforeLoad(const AudioData& row) override { endTime = static_cast<float>(row.EndTime); }
    float StartVolume(float rowVolume, float settingVolume) const override { return 0; }
    void OnSourceStarted(float rowVolume, float settingVolume) override;
    void OnStop() override;
    void OnUpdate() override;
    void OnDispose() override { RemoveFadeTimer(); }
    void RefreshAudioVolume(VoiceType type, float volume) override;

    // The time the fade-out before the end starts: reached, it calls OnEndReached.
    virtual void OnEndReached() { OnStop(); }
    // Fades the level from where it is to 1 (in) or 0 (out) in fadeTime ms;
    // a new fade replaces the running one. endStep runs when it completes.
    void StartFade(FadeState state, std::function<void()> endStep);
    // The loop end (LoopFade) or the play end (Fade), in clip seconds.
    float EndPoint() const;

    float targetVolume = 0;
    int fadeTime = 1000;
    // fadeTime, or half the clip when the clip is shorter than two fades.
    int FadeMs() const;
    float clipLength = 0;
    bool isFadeOut = false;
    float endTime = 0;
    int fadeTimerId = 0;
    FadeState fadeState = FadeState::None;

private:
    void ApplyLevel();
    void RemoveFadeTimer();

    float level_ = 0; // 0..1
};

} // namespace Framework
