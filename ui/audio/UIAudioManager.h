#pragma once
// UIAudioManager — the 2D front of the audio system: one shared node of each
// kind, made on first use (again after it has gone), playing lists of audio
// numbers.
#include "ui/audio/AudioCompositeBase.h"
#include "ui/audio/AudioTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Framework {

class UIAudioManager {
public:
    // Made on first read; Destroy stops its sounds and drops it, and the
    // next read makes a new one.
    static UIAudioManager& Instance();
    static void Destroy();

    // Parallel: the GUIDs of the started actions in the order of ids. The
    // other kinds, and a kind without handler, give none.
    std::vector<int> Play(AudioCompositeType type, const std::vector<int>& ids);
    void StopParallelAudioByGUID(int guid);
    // 0 stops every action; the node stays in use.
    void StopParallelNode(int voiceType);
    // true: stops the Single node and forgets it; false: binds Single plays again.
    void StopSingleNode(bool stop);
    void StopAll();
    void PauseAll(bool pause);
    void PauseParallerNode(bool pause);

    AudioCompositeBase* ParallelNode() const { return parallelNode.get(); }
    AudioCompositeBase* SequenceNode() const { return sequenceNode.get(); }
    AudioCompositeBase* SingleNode() const { return singleNode.get(); }

private:
    using PlayHandler = std::function<std::vector<int>(const std::vector<int>&)>;

    void InitHandlers();
    // The shared node, (re)made when it is missing or destroyed.
    AudioCompositeBase* Node(std::shared_ptr<AudioCompositeBase>& node, AudioCompositeType type);
    std::vector<int> PlaySingle(const std::vector<int>& ids);

    std::shared_ptr<AudioCompositeBase> parallelNode;
    std::shared_ptr<AudioCompositeBase> sequenceNode;
    std::shared_ptr<AudioCompositeBase> singleNode;
    bool isInit = false;
    std::map<AudioCompositeType, PlayHandler> playHandlers;
};

} // namespace Framework
