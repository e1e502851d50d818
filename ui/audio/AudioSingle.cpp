/*
 * Holds a current action and at most one waiting for it. Play fills the waiting slot and stops the
 * current action, whose end reaches OnAudioEnd and moves the waiting one up.
 */
#include "ui/audio/AudioSingle.h"

namespace Framework {

std::vector<int> AudioSingle::Play(const std::vector<int>& ids) {
    // Only the first id counts; an empty list becomes id 0.
    int id = ids.empty() ? 0 : ids.front();
    auto keep = shared_from_this();
    auto action = NewAudio(getAudioType(id), id, StartCallback(), EndCallback());
    if (!action) return {};
    if (!curAction) {
        curAction = action;
        action->Play();
        return {};
    }
    // The new action takes the slot before the old one halts, so the old GUID no longer matches in
    // OnAudioEnd and the new action stays.
    if (auto replaced = std::exchange(nextAction, action)) replaced->Halt();
    // A current action already fading out is cut short, so it still ends.
    auto current = curAction;
    // Comes after nextAction is set, since an immediate end starts that action from within this
    // call.
    current->Stop();
    return {};
}

void AudioSingle::OnAudioEnd(int guid) {
    if (curAction && curAction->GetAudioGuid() == guid) {
        curAction.reset();
        AudioCompositeBase::OnAudioEnd(guid);
        if (nextAction) {
            curAction = std::exchange(nextAction, nullptr);
            auto starting = curAction;
            starting->Play();
        }
        return;
    }
    if (nextAction && nextAction->GetAudioGuid() == guid) nextAction.reset();
    AudioCompositeBase::OnAudioEnd(guid);
}

void AudioSingle::Stop(int voiceType) {
    auto keep = shared_from_this();
    Destroy();
    ReleaseId();
}

void AudioSingle::Pause(bool pause) {
    if (curAction) curAction->Pause(pause);
}

void AudioSingle::Destroy() {
    auto keep = shared_from_this();
    // The waiting one goes first, so the current one's end starts nothing.
    if (auto waiting = std::exchange(nextAction, nullptr)) waiting->Halt();
    if (auto current = std::exchange(curAction, nullptr)) current->Halt();
    DestroyObject();
}

} // namespace Framework
