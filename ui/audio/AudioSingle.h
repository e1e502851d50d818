#pragma once
// AudioSingle — one number at a time: a new one waits until the current one
// has stopped (after its fade-out for fading kinds), then starts. A newer
// play replaces a waiting one, which then ends without playing.
#include "ui/audio/AudioCompositeBase.h"

namespace Framework {

class AudioSingle : public AudioCompositeBase {
public:
    using AudioCompositeBase::AudioCompositeBase;

    std::vector<int> Play(const std::vector<int>& ids) override;
    void Stop(int voiceType) override;
    void Pause(bool pause) override;
    void Destroy() override;
    int ActionCount() const override { return (curAction ? 1 : 0) + (nextAction ? 1 : 0); }

protected:
    void OnAudioEnd(int guid) override;

private:
    std::shared_ptr<AudioActionBase> curAction;
    std::shared_ptr<AudioActionBase> nextAction;
};

} // namespace Framework
