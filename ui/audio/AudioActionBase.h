#pragma once
// AudioActionBase — plays one audio number from the load of its clip to the
// removal of its source, following the global volume of its voice type.
//
// Life of an action:   Idle --Play--> Loading --clip--> Playing --> Ended
// Every action reports its end exactly once, whatever happens: no row, a clip
// that does not load, a stop while loading (the sound then never starts), a
// stop during a fade-out, a node that went away. The start callback comes at
// most once, before the end, and only when a source plays. Stops, pauses,
// mutes and volume changes that arrive while the clip loads are applied when
// it arrives. An action dropped without an end (its node torn down) still
// frees its source and clip, but reports nothing.
//
// GUIDs come from one counter for the whole run, so they never repeat.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/AnyValue.h"
#include "framework/event/MsgDispatcher.h"
#include "ui/audio/AudioData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Framework {

class AudioActionBase : public std::enable_shared_from_this<AudioActionBase> {
public:
    using AudioCallback = std::function<void(int guid)>;

    AudioActionBase(Kelvo::SceneObject* root, int id, AudioCallback startCall, AudioCallback endCall);
    virtual ~AudioActionBase();
    AudioActionBase(const AudioActionBase&) = delete;
    AudioActionBase& operator=(const AudioActionBase&) = delete;

    // Registers for frames and for "GlobalVolumeChange"; the node calls it
    // right after making the action (it needs the action's shared owner).
    void Awake();

    // ---- control ----------------------------------------------------------
    // Starts the load; only the first call does anything.
    void Play();
    void Pause(bool pause);
    bool IsPlaying() const;
    void Mute(bool mute);
    // Ends the action the kind's way (fading kinds fade out first).
    void Stop();
    // Ends the action now, fade or not.
    void Halt();
    // Frees handler, listener, source and clip; reports nothing.
    void Dispose();

    // ---- state ------------------------------------------------------------
    int GetAudioGuid() const { return s_AudioGuid; }
    Kelvo::AudioSource* GetAudioSource() const { return s_audioSource.get(); }
    VoiceType S_VoiceType() const { return s_VoiceType; }
    int AudioId() const { return s_AudioId; }
    bool IsEnded() const { return phase_ == Phase::Ended; }
    // The latest GUID handed out (0 before the first action).
    static int LastAudioGuid() { return lastGuid_; }

protected:
    enum class Phase { Idle, Loading, Playing, Ended };

    // ---- what the kinds add -------------------------------------------------
    virtual const char* SourcePrefix() const = 0;
    virtual bool Loops() const = 0;
    // Before the load, with the row.
    virtual void OnBeforeLoad(const AudioData& row) {}
    // When the load is over, whether or not a clip came.
    virtual void OnClipLoaded(float rowVolume, float settingVolume) {}
    // Source volume at the start.
    virtual float StartVolume(float rowVolume, float settingVolume) const = 0;
    // Right after the source has started.
    virtual void OnSourceStarted(float rowVolume, float settingVolume) {}
    virtual void OnPause(bool pause) {}
    // A stop while the source plays.
    virtual void OnStop() = 0;
    // Each frame while the source plays (or is paused).
    virtual void OnUpdate() = 0;
    virtual void OnDispose() {}
    virtual void RefreshAudioVolume(VoiceType type, float volume);

    // The stored global volume of the action's voice type, 0..1.
    float GetSettingVolume() const;
    // Stops the source, frees everything, then the end callback.
    void Finish();
    void OnStartCall();
    Phase phase() const { return phase_; }

    int s_UpdateId = 0;
    int s_AudioId = 0;
    int s_AudioGuid = 0;
    float s_Vol = 1;
    VoiceType s_VoiceType = static_cast<VoiceType>(0);
    Kelvo::ObjectRef<Kelvo::SceneObject> s_AudioRoot;
    std::optional<AudioData> s_AudioData;
    Kelvo::ObjectRef<Kelvo::AudioSource> s_audioSource;
    AudioCallback s_StartCall;
    AudioCallback s_EndCall;

private:
    void OnClipArrived(std::shared_ptr<Kelvo::AudioClip> clip);
    void OnFrame();
    void OnGlobalVolumeChange(const EventArgs* args);

    Phase phase_ = Phase::Idle;
    bool disposed_ = false;
    bool paused_ = false;
    bool muted_ = false;
    // A volume event heard while loading wins over the stored setting.
    std::optional<float> heardVolume_;
    std::shared_ptr<Kelvo::AudioClip> clip_;
    MsgDispatcher::EventHandler volumeListener_;
    static inline int lastGuid_ = 0;
};

} // namespace Framework
