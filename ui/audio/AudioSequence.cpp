/*
 * Plays queued actions in turn, the playing one at the front. PlayOneAudio starts an action only
 * when the queue was empty; after that, OnAudioEnd removes what ended and starts the new front.
 * Destroy sets isStopping, so the ends it causes start nothing.
 */
#include "ui/audio/AudioSequence.h"

#include <algorithm>

namespace Framework {

void AudioSequence::PlayOneAudio(int id) {
    AudioActionType type = getAudioType(id);
    if (type == AudioActionType::Loop) type = AudioActionType::Once;
    if (type == AudioActionType::LoopFade) type = AudioActionType::Fade;
    auto action = NewAudio(type, id, StartCallback(), EndCallback());
    if (!action) return;
    bool first = audioQueue.empty();
    audioQueue.push_back(action);
    if (first) action->Play();
}

std::vector<int> AudioSequence::Play(const std::vector<int>& ids) {
    for (int id : ids) PlayOneAudio(id);
    return {};
}

void AudioSequence::OnAudioEnd(int guid) {
    if (isStopping) {
        AudioCompositeBase::OnAudioEnd(guid);
        return;
    }
    auto found = std::find_if(audioQueue.begin(), audioQueue.end(),
                              [guid](const auto& action) { return action->GetAudioGuid() == guid; });
    // Compared before the erase, which invalidates found. A waiting action that ends must not
    // start the front one, which is already playing.
    bool wasHead = found == audioQueue.begin();
    std::shared_ptr<AudioActionBase> ended;
    if (found != audioQueue.end()) {
        ended = *found;
        audioQueue.erase(found);
    }
    AudioCompositeBase::OnAudioEnd(guid);
    // With an empty queue begin equals end and wasHead is true, so the second test protects
    // front().
    if (wasHead && !audioQueue.empty()) audioQueue.front()->Play();
}

void AudioSequence::Stop(int voiceType) {
    // ReleaseId still needs the node after Destroy, even if an end callback dropped its last other
    // owner.
    auto keep = shared_from_this();
    Destroy();
    ReleaseId();
}

void AudioSequence::Pause(bool pause) {
    for (const auto& action : audioQueue) action->Pause(pause);
}

void AudioSequence::Destroy() {
    auto keep = shared_from_this();
    isStopping = true;
    auto queue = std::move(audioQueue);
    audioQueue.clear();
    // Waiting actions end too, so every number of the sequence reports once.
    for (auto& action : queue) action->Halt();
    isStopping = false;
    DestroyObject();
}

} // namespace Framework
