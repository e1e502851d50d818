#pragma once
// AudioSequence — plays its numbers one after another: only the head of the
// queue plays, each end starts the next. Looping kinds play once here, so a
// sequence always moves on. Stop ends everything and destroys the node.
#include "ui/audio/AudioCompositeBase.h"

#include <deque>

namespace Framework {

class AudioSequence : public AudioCompositeBase {
public:
    using AudioCompositeBase::AudioCompositeBase;

    void PlayOneAudio(int id);
    std::vector<int> Play(const std::vector<int>& ids) override;
    void Stop(int voiceType) override;
    void Pause(bool pause) override;
    void Destroy() override;
    int ActionCount() const override { return static_cast<int>(audioQueue.size()); }

protected:
    void OnAudioEnd(int guid) override;

private:
    std::deque<std::shared_ptr<AudioActionBase>> audioQueue;
    bool isStopping = false;
};

} // namespace Framework
