#pragma once
// AudioCompositeBase — a play node: turns lists of audio numbers into sound
// actions and decides how they share time (Parallel, Sequence, Single).
// Every action's start and end are sent as "AudioPlayStart" / "AudioPlayEnd"
// with its GUID. A node holds its actions until they end, so each end is
// reported; Destroy ends whatever is left at once.
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "ui/audio/AudioActionBase.h"
#include "ui/audio/AudioTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Framework {

class AudioCompositeBase : public std::enable_shared_from_this<AudioCompositeBase> {
public:
    // Makes the node's object, named name, under parent.
    AudioCompositeBase(Kelvo::SceneObject* parent, int nodeId, const std::string& name);
    virtual ~AudioCompositeBase();
    AudioCompositeBase(const AudioCompositeBase&) = delete;
    AudioCompositeBase& operator=(const AudioCompositeBase&) = delete;

    int GetNodeId() const { return s_NodeId; }

    virtual void StopByGUID(int guid) {}
    // GUIDs of the started actions (Parallel); empty for the other kinds.
    virtual std::vector<int> Play(const std::vector<int>& ids) = 0;
    // Sources of this and later actions go under root (Parallel only).
    virtual std::vector<int> Play(Kelvo::SceneObject* root, const std::vector<int>& ids) { return {}; }
    // voiceType 0: every action. Sequence and Single ignore it and destroy
    // themselves.
    virtual void Stop(int voiceType) = 0;
    virtual void Pause(bool pause) = 0;
    // Ends the remaining actions at once and destroys the node's object.
    virtual void Destroy() = 0;

    // Destroy has run; the owner should make a new node.
    bool IsDestroyed() const { return destroyed_; }
    // Actions not yet ended that the node holds.
    virtual int ActionCount() const = 0;

    std::shared_ptr<AudioActionBase> NewAudio(AudioActionType type, int id, AudioActionBase::AudioCallback startCall,
                                              AudioActionBase::AudioCallback endCall);
    // Ptype of the number's row; Once without a row.
    static AudioActionType getAudioType(int id);

protected:
    // Start and end callbacks that reach this node while it lives.
    AudioActionBase::AudioCallback StartCallback();
    AudioActionBase::AudioCallback EndCallback();
    virtual void OnAudioStart(int guid);
    virtual void OnAudioEnd(int guid);
    // Destroys the node's own object (not a re-targeted parent).
    void DestroyObject();
    // A node that destroys itself hands its id back to the manager.
    void ReleaseId();

    int s_NodeId = 0;
    Kelvo::ObjectRef<Kelvo::SceneObject> s_AudioRoot;

private:
    Kelvo::ObjectRef<Kelvo::SceneObject> nodeObject_;
    bool destroyed_ = false;
};

} // namespace Framework
