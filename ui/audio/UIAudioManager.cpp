#include "ui/audio/UIAudioManager.h"

#include "framework/log/CLog.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioParallel.h"

namespace Framework {

namespace {
std::unique_ptr<UIAudioManager>& Holder() {
    static auto* holder = new std::unique_ptr<UIAudioManager>(); // never destroyed, as AudioManager
    return *holder;
}
} // namespace

UIAudioManager& UIAudioManager::Instance() {
    if (!Holder()) Holder() = std::make_unique<UIAudioManager>();
    return *Holder();
}

void UIAudioManager::Destroy() {
    // Its nodes live in the audio manager: stopped here, or a loop plays on.
    if (Holder()) Holder()->StopAll();
    Holder().reset();
}

void UIAudioManager::InitHandlers() {
    isInit = true;
    playHandlers[AudioCompositeType::Parallel] = [this](const std::vector<int>& ids) {
        AudioCompositeBase* node = Node(parallelNode, AudioCompositeType::Parallel);
        return node ? node->Play(ids) : std::vector<int>{};
    };
    playHandlers[AudioCompositeType::Sequence] = [this](const std::vector<int>& ids) {
        AudioCompositeBase* node = Node(sequenceNode, AudioCompositeType::Sequence);
        return node ? node->Play(ids) : std::vector<int>{};
    };
    playHandlers[AudioCompositeType::Single] = [this](const std::vector<int>& ids) { return PlaySingle(ids); };
}

AudioCompositeBase* UIAudioManager::Node(std::shared_ptr<AudioCompositeBase>& node, AudioCompositeType type) {
    if (!node || node->IsDestroyed()) node = AudioManager::Instance().CreateNode(type, nullptr);
    return node.get();
}

std::vector<int> UIAudioManager::PlaySingle(const std::vector<int>& ids) {
    AudioCompositeBase* node = Node(singleNode, AudioCompositeType::Single);
    return node ? node->Play(ids) : std::vector<int>{};
}

std::vector<int> UIAudioManager::Play(AudioCompositeType type, const std::vector<int>& ids) {
    if (!isInit) InitHandlers();
    auto handler = playHandlers.find(type);
    if (handler == playHandlers.end() || !handler->second) return {};
    return handler->second(ids);
}

void UIAudioManager::StopParallelAudioByGUID(int guid) {
    if (parallelNode) parallelNode->StopByGUID(guid);
}

void UIAudioManager::StopParallelNode(int voiceType) {
    CLog::AudioLog("StopParallelNode==StopParallelNode[" + std::to_string(voiceType) + "]");
    if (parallelNode) parallelNode->Stop(voiceType);
}

void UIAudioManager::StopSingleNode(bool stop) {
    if (!singleNode) return;
    if (stop) {
        singleNode->Stop(0);
        singleNode.reset();
        return;
    }
    playHandlers[AudioCompositeType::Single] = [this](const std::vector<int>& ids) { return PlaySingle(ids); };
}

void UIAudioManager::StopAll() {
    // The nodes are taken first: a listener of the stops may destroy the
    // audio managers, this one included, so nothing of it is read after.
    const auto parallel = std::move(parallelNode);
    const auto sequence = std::move(sequenceNode);
    const auto single = std::move(singleNode);
    parallelNode.reset();
    sequenceNode.reset();
    singleNode.reset();
    // A Fade action of the Parallel node still fades out over its second;
    // the node gives its id back after that. The next play makes new nodes.
    if (auto* node = dynamic_cast<AudioParallel*>(parallel.get()); node && !node->IsDestroyed()) node->StopAndRelease();
    for (const auto& node : {sequence, single})
        if (node && !node->IsDestroyed()) node->Stop(0);
}

void UIAudioManager::PauseAll(bool pause) {
    for (auto* node : {parallelNode.get(), sequenceNode.get(), singleNode.get()}) {
        if (node) node->Pause(pause);
    }
}

void UIAudioManager::PauseParallerNode(bool pause) {
    if (parallelNode) parallelNode->Pause(pause);
}

} // namespace Framework
