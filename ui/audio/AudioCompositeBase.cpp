/*
 * Common ground of the play nodes: gives each node a scene object, builds sound actions under it
 * and passes their starts and ends on as global messages. An action reports through callbacks that
 * hold the node weakly, so one that outlives its node reports to nobody.
 */
#include "ui/audio/AudioCompositeBase.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "data/helpers/Utils.h"
#include "ui/audio/AudioFadeAction.h"
#include "ui/audio/AudioLoopAction.h"
#include "ui/audio/AudioLoopFadeAction.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioOnceAction.h"

namespace Framework {

AudioCompositeBase::AudioCompositeBase(Kelvo::SceneObject* parent, int nodeId, const std::string& name)
    : s_NodeId(nodeId) {
    // Kept apart from s_AudioRoot, which may be pointed elsewhere; DestroyObject must still hit
    // this object.
    nodeObject_ = Utils::NewSceneObject(parent, name);
    s_AudioRoot = nodeObject_;
}

AudioCompositeBase::~AudioCompositeBase() = default;

std::shared_ptr<AudioActionBase> AudioCompositeBase::NewAudio(AudioActionType type, int id,
                                                              AudioActionBase::AudioCallback startCall,
                                                              AudioActionBase::AudioCallback endCall) {
    std::shared_ptr<AudioActionBase> action;
    Kelvo::SceneObject* root = s_AudioRoot.get();
    switch (type) {
    case AudioActionType::Once: action = std::make_shared<AudioOnceAction>(root, id, startCall, endCall); break;
    case AudioActionType::Loop: action = std::make_shared<AudioLoopAction>(root, id, startCall, endCall); break;
    case AudioActionType::Fade: action = std::make_shared<AudioFadeAction>(root, id, startCall, endCall); break;
    case AudioActionType::LoopFade:
        action = std::make_shared<AudioLoopFadeAction>(root, id, startCall, endCall);
        break;
    }
    // Awake waits until the shared_ptr owns the action: inside a constructor weak_from_this is
    // empty and virtual calls miss the derived class.
    if (action) action->Awake();
    return action;
}

AudioActionType AudioCompositeBase::getAudioType(int id) {
    const AudioData* row = AudioManager::Instance().GetAudioData(id);
    return row ? row->ActionType() : AudioActionType::Once;
}

// Weak, because the node holds its actions and a strong capture would keep both alive in a cycle.
// Don't call it from a constructor, where weak_from_this is still empty.
AudioActionBase::AudioCallback AudioCompositeBase::StartCallback() {
    std::weak_ptr<AudioCompositeBase> weak = weak_from_this();
    return [weak](int guid) {
        if (auto node = weak.lock()) node->OnAudioStart(guid);
    };
}

AudioActionBase::AudioCallback AudioCompositeBase::EndCallback() {
    std::weak_ptr<AudioCompositeBase> weak = weak_from_this();
    return [weak](int guid) {
        if (auto node = weak.lock()) node->OnAudioEnd(guid);
    };
}

void AudioCompositeBase::OnAudioStart(int guid) {
    MsgDispatcher::SendMessage(GlobalEventType::AudioPlayStart, EventArgs{AnyValue(guid)});
}

void AudioCompositeBase::OnAudioEnd(int guid) {
    MsgDispatcher::SendMessage(GlobalEventType::AudioPlayEnd, EventArgs{AnyValue(guid)});
}

void AudioCompositeBase::DestroyObject() {
    destroyed_ = true;
    Kelvo::Object::Destroy(nodeObject_.get());
}

// The manager's entry may be the last owner, so touch no member after this call unless the caller
// holds a shared_ptr.
void AudioCompositeBase::ReleaseId() { AudioManager::Instance().ReleaseNode(s_NodeId, this); }

} // namespace Framework
