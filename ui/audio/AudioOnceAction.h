#pragma once
// AudioOnceAction — plays its clip once (up to the row's end time). A number
// with a platform path also plays on the platform's effect player; the
// engine source then plays silently and only times the end.
#include "ui/audio/AudioActionBase.h"

namespace Framework {

class AudioOnceAction : public AudioActionBase {
public:
    using AudioActionBase::AudioActionBase;

protected:
    const char* SourcePrefix() const override { return "once_"; }
    bool Loops() const override { return false; }
    void OnBeforeLoad(const AudioData& row) override { endTime = static_cast<float>(row.EndTime); }
    void OnClipLoaded(float rowVolume, float settingVolume) override;
    float StartVolume(float rowVolume, float settingVolume) const override;
    void OnPause(bool pause) override { isPause = pause; }
    void OnStop() override;
    void OnUpdate() override;
    void RefreshAudioVolume(VoiceType type, float volume) override;

private:
    float endTime = 0;
    bool isPause = false;
    int androidSoundId = 0;
};

} // namespace Framework
