#pragma once
// AudioParallel — starts every number at once and keeps each action under
// its GUID from its creation until its end, so a stop reaches an action
// whose clip still loads. Stop leaves the node in use.
#include "ui/audio/AudioCompositeBase.h"

#include <map>

namespace Framework {

class AudioParallel : public AudioCompositeBase {
public:
    using AudioCompositeBase::AudioCompositeBase;

    // The GUID at once, before the clip has loaded.
    int PlayOneAudio(int id);
    void StopByGUID(int guid) override;
    std::vector<int> Play(const std::vector<int>& ids) override;
    std::vector<int> Play(Kelvo::SceneObject* root, const std::vector<int>& ids) override;
    void Stop(int voiceType) override;
    // For an owner that forgets the node: stops every action and, once the
    // last has ended (a Fade one after its fade-out), destroys the node and
    // gives its id back.
    void StopAndRelease();
    void Pause(bool pause) override;
    void Destroy() override;
    int ActionCount() const override { return static_cast<int>(audioActions.size()); }

protected:
    void OnAudioEnd(int guid) override;

private:
    void ReleaseIfDone();

    std::map<int, std::shared_ptr<AudioActionBase>> audioActions;
    bool releasing_ = false;
};

} // namespace Framework
