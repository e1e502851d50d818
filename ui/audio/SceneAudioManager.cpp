/*
 * Plays sounds under a scene object through one Parallel node, made when needed. The first Play
 * also registers the handler and moves the listener to 3D; a type other than Parallel finds no
 * handler and does nothing.
 */
#include "ui/audio/SceneAudioManager.h"

#include "ui/audio/AudioManager.h"

namespace Framework {

SceneAudioManager& SceneAudioManager::Instance() {
    static auto* instance = new SceneAudioManager(); // never destroyed, as AudioManager
    return *instance;
}

void SceneAudioManager::Play(AudioCompositeType type, Kelvo::SceneObject* target, const std::vector<int>& ids) {
    if (!isInit) {
        isInit = true;
        playHandlers[AudioCompositeType::Parallel] = [this](Kelvo::SceneObject* root, const std::vector<int>& list) {
            // A node destroyed elsewhere is still held by this pointer, so a null test alone would
            // keep playing on a dead node.
            if (!parallelNode || parallelNode->IsDestroyed())
                parallelNode = AudioManager::Instance().CreateNode(AudioCompositeType::Parallel, nullptr);
            // A null root starts nothing, as AudioParallel returns an empty list for it.
            if (parallelNode) parallelNode->Play(root, list);
        };
        AudioManager::Instance().MoveAudioListen(AudioMode::A3D);
    }
    auto handler = playHandlers.find(type);
    if (handler != playHandlers.end()) handler->second(target, ids);
}

void SceneAudioManager::StopAll() {
    if (!parallelNode) return;
    parallelNode->Stop(0);
    parallelNode.reset();
}

void SceneAudioManager::PauseAll(bool pause) { PauseParallerNode(pause); }

void SceneAudioManager::PauseParallerNode(bool pause) {
    if (parallelNode) parallelNode->Pause(pause);
}

void SceneAudioManager::Destroy() {
    if (!parallelNode) return;
    AudioManager::Instance().DestroyNode(parallelNode->GetNodeId());
    parallelNode.reset();
}

} // namespace Framework
