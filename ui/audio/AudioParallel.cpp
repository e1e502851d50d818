/*
 * Runs actions side by side in a map keyed by GUID. An action enters the map before it plays and
 * leaves it in OnAudioEnd, so stops only ask the actions to end. After StopAndRelease, the end
 * that empties the map also destroys the node and gives its id back.
 */
#include "ui/audio/AudioParallel.h"

namespace Framework {

int AudioParallel::PlayOneAudio(int id) {
    auto action = NewAudio(getAudioType(id), id, StartCallback(), EndCallback());
    if (!action) return 0;
    int guid = action->GetAudioGuid();
    audioActions[guid] = action; // before Play: it may end at once
    action->Play();
    return guid;
}

std::vector<int> AudioParallel::Play(const std::vector<int>& ids) {
    std::vector<int> guids;
    guids.reserve(ids.size());
    // An id that yields no action adds 0, so the result lines up with ids.
    for (int id : ids) guids.push_back(PlayOneAudio(id));
    return guids;
}

std::vector<int> AudioParallel::Play(Kelvo::SceneObject* root, const std::vector<int>& ids) {
    if (!root) return {};
    s_AudioRoot = root;
    return Play(ids);
}

void AudioParallel::StopByGUID(int guid) {
    auto found = audioActions.find(guid);
    if (found == audioActions.end()) return;
    auto action = found->second; // the end callback erases the entry
    action->Stop();
}

void AudioParallel::Stop(int voiceType) {
    // Collected first, because a Stop that ends an action at once erases its entry, which would
    // break the loop over the map.
    std::vector<std::shared_ptr<AudioActionBase>> matching;
    for (const auto& [guid, action] : audioActions) {
        if (voiceType == 0 || static_cast<int>(action->S_VoiceType()) == voiceType) matching.push_back(action);
    }
    // Fading actions keep their entry until their fade-out ends.
    for (auto& action : matching) action->Stop();
}

void AudioParallel::StopAndRelease() {
    auto keep = shared_from_this();
    releasing_ = true;
    Stop(0);
    ReleaseIfDone();
}

void AudioParallel::ReleaseIfDone() {
    // Stop(0) may already have released the node through OnAudioEnd; IsDestroyed then keeps
    // StopAndRelease from doing it twice.
    if (!releasing_ || !audioActions.empty() || IsDestroyed()) return;
    auto keep = shared_from_this();
    Destroy();
    ReleaseId();
}

void AudioParallel::Pause(bool pause) {
    for (const auto& [guid, action] : audioActions) action->Pause(pause);
}

void AudioParallel::Destroy() {
    auto keep = shared_from_this();
    // Moved out, so ends caused by Halt do not erase from the map being walked.
    auto actions = std::move(audioActions);
    audioActions.clear();
    for (auto& [guid, action] : actions) action->Halt();
    DestroyObject();
}

void AudioParallel::OnAudioEnd(int guid) {
    audioActions.erase(guid);
    AudioCompositeBase::OnAudioEnd(guid);
    ReleaseIfDone();
}

} // namespace Framework
