#pragma once
// SceneAudioManager — the 3D front: one shared Parallel node whose sounds sit
// under a given scene object and go with it.
#include "ui/audio/AudioCompositeBase.h"
#include "ui/audio/AudioTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Kelvo {
class SceneObject;
}

namespace Framework {

class SceneAudioManager {
public:
    static SceneAudioManager& Instance();

    void Play(AudioCompositeType type, Kelvo::SceneObject* target, const std::vector<int>& ids);
    void StopAll();
    void PauseAll(bool pause);
    void PauseParallerNode(bool pause);
    // Destroys the node and frees its id; the next play makes a new one.
    void Destroy();

    AudioCompositeBase* ParallelNode() const { return parallelNode.get(); }

private:
    using PlayHandler = std::function<void(Kelvo::SceneObject*, const std::vector<int>&)>;

    std::shared_ptr<AudioCompositeBase> parallelNode;
    bool isInit = false;
    std::map<AudioCompositeType, PlayHandler> playHandlers;
};

} // namespace Framework
