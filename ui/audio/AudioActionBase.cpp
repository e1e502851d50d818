/*
 * Carries one sound through its phases: Play finds the row and requests the clip, OnClipArrived
 * builds and starts the source, and Finish or a bare Dispose tears it down. Play, OnClipArrived
 * and OnFrame test phase_ first, so calls that come too late do nothing. The frame handler, volume
 * listener and load callback hold weak pointers and do not keep the action alive. It must already
 * be owned by a shared_ptr when Awake or Play is called. Derived kinds supply looping, start
 * volume, per-frame work and the way to stop.
 */
#include "ui/audio/AudioActionBase.h"

#include "framework/event/GlobalEventType.h"
#include "framework/update/UpdateManager.h"
#include "data/userdata/GlobalData.h"
#include "ui/audio/AudioHelper.h"
#include "ui/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace Framework {

namespace {
// std::clamp would let NaN through, so anything not finite becomes 0 first; 1.7 gives 1, but
// infinity gives silence.
float Unit(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

// Null for any other held type, which makes OnGlobalVolumeChange drop the event.
std::optional<int> IntArg(const AnyValue& value) {
    if (auto* v = value.TryGet<int>()) return *v;
    if (auto* v = value.TryGet<VoiceType>()) return static_cast<int>(*v);
    if (auto* v = value.TryGet<long long>()) return static_cast<int>(*v);
    return std::nullopt;
}

std::optional<float> FloatArg(const AnyValue& value) {
    if (auto* v = value.TryGet<float>()) return *v;
    if (auto* v = value.TryGet<double>()) return static_cast<float>(*v);
    if (auto* v = value.TryGet<int>()) return static_cast<float>(*v);
    return std::nullopt;
}
} // namespace

// The counter is raised before use, so the first action gets 1 and 0 never names an action.
AudioActionBase::AudioActionBase(Kelvo::SceneObject* root, int id, AudioCallback startCall, AudioCallback endCall)
    : s_AudioId(id), s_AudioGuid(++lastGuid_), s_AudioRoot(root), s_StartCall(std::move(startCall)),
      s_EndCall(std::move(endCall)) {}

// The derived part is already gone here, so OnDispose reaches only this class's empty version; a
// kind relying on its override needs Dispose called earlier.
AudioActionBase::~AudioActionBase() { Dispose(); }

void AudioActionBase::Awake() {
    // A second call must not register twice, and a disposed action must not register again, as
    // Dispose would not run its cleanup a second time.
    if (s_UpdateId != 0 || disposed_) return;
    std::weak_ptr<AudioActionBase> weak = weak_from_this();
    s_UpdateId = UpdateManager::AddHandle([weak] {
        if (auto self = weak.lock()) self->OnFrame();
    });
    // Kept as a member because Dispose needs the same handler to remove it.
    volumeListener_ = MsgDispatcher::EventHandler([weak](const EventArgs* args) {
        if (auto self = weak.lock()) self->OnGlobalVolumeChange(args);
    });
    MsgDispatcher::AddEventListener(GlobalEventType::GlobalVolumeChange, volumeListener_);
}

// ---- control ----------------------------------------------------------------

void AudioActionBase::Play() {
    if (phase_ != Phase::Idle) return;
    auto keep = shared_from_this();
    const AudioData* row = AudioManager::Instance().GetAudioData(s_AudioId);
    if (!row || !s_AudioRoot || s_AudioRoot->destroyRequested()) {
        Finish();
        return;
    }
    // A filled s_AudioData also tells Dispose to unload the clip path; the early exit above leaves
    // it empty.
    s_AudioData = *row;
    s_Vol = row->RowVolume();
    s_VoiceType = row->VoiceType;
    // Set before the request, so a clip delivered during the LoadAudioClip call itself is still
    // accepted.
    phase_ = Phase::Loading;
    OnBeforeLoad(*s_AudioData);
    std::weak_ptr<AudioActionBase> weak = keep;
    AudioHelper::LoadAudioClip(s_AudioData->ResPath, [weak](std::shared_ptr<Kelvo::AudioClip> clip) {
        // An action gone or ended meanwhile lets the clip drop here.
        if (auto self = weak.lock()) self->OnClipArrived(std::move(clip));
    });
}

void AudioActionBase::OnClipArrived(std::shared_ptr<Kelvo::AudioClip> clip) {
    if (phase_ != Phase::Loading) return;
    float settingVolume = heardVolume_.value_or(GetSettingVolume());
    OnClipLoaded(s_Vol, settingVolume);
    // The node may have gone during the load; then there is nowhere to play.
    if (!clip || !s_AudioRoot || s_AudioRoot->destroyRequested()) {
        Finish();
        return;
    }
    Kelvo::AudioSource* source =
        AudioHelper::CreateAudioSource(s_AudioRoot.get(), SourcePrefix() + std::to_string(s_AudioGuid));
    const AudioData& row = *s_AudioData;
    source->setSpatialBlend(row.Atype == static_cast<int>(AudioMode::A2D) ? 0.0f : 1.0f);
    if (row.Atype == static_cast<int>(AudioMode::A3D)) source->setDopplerLevel(0);
    source->setClip(clip);
    source->setLoop(Loops());
    source->setTime(static_cast<float>(row.StartTime));
    source->setVolume(Unit(StartVolume(s_Vol, settingVolume)));
    source->setMute(muted_);
    source->Play();
    // A pause asked for during the load is applied after Play, so a later UnPause can resume the
    // sound.
    if (paused_) source->Pause();
    clip_ = std::move(clip);
    s_audioSource = source;
    phase_ = Phase::Playing;
    auto keep = shared_from_this();
    OnSourceStarted(s_Vol, settingVolume);
    // The hook may have ended the action; the start callback must not follow the end callback.
    if (phase_ == Phase::Playing) OnStartCall();
}

void AudioActionBase::Pause(bool pause) {
    paused_ = pause;
    if (Kelvo::AudioSource* source = s_audioSource.get()) {
        if (pause) source->Pause();
        else source->UnPause();
    }
    OnPause(pause);
}

bool AudioActionBase::IsPlaying() const { return s_audioSource && s_audioSource->isPlaying(); }

void AudioActionBase::Mute(bool mute) {
    muted_ = mute;
    if (Kelvo::AudioSource* source = s_audioSource.get()) source->setMute(mute);
}

void AudioActionBase::Stop() {
    if (phase_ == Phase::Playing) OnStop();
    else Finish();
}

void AudioActionBase::Halt() { Finish(); }

void AudioActionBase::Finish() {
    if (phase_ == Phase::Ended) return;
    // The end callback may drop the last owner, so this reference keeps the action alive until it
    // returns. The phase changes first, so a Finish called from within Dispose or the callback
    // returns at once.
    auto keep = shared_from_this();
    phase_ = Phase::Ended;
    Dispose();
    if (s_EndCall) s_EndCall(s_AudioGuid);
}

void AudioActionBase::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (phase_ != Phase::Ended) phase_ = Phase::Ended; // dropped without an end
    if (s_UpdateId != 0) {
        UpdateManager::RemoveHandleById(s_UpdateId);
        s_UpdateId = 0;
    }
    if (volumeListener_) MsgDispatcher::RemoveEventListener(GlobalEventType::GlobalVolumeChange, volumeListener_);
    // Runs before the source is destroyed, so a kind can still reach it.
    OnDispose();
    AudioHelper::DestroyAudioSource(s_audioSource.get());
    s_audioSource.reset();
    clip_.reset();
    if (s_AudioData) {
        AudioHelper::UnLoadAudioClip(s_AudioData->ResPath);
        s_AudioData.reset();
    }
}

// ---- frames and volume ------------------------------------------------------

void AudioActionBase::OnFrame() {
    if (phase_ != Phase::Playing) return;
    if (!s_audioSource) {
        // Its object went with the node or the scene object it sat under.
        Finish();
        return;
    }
    // OnUpdate may finish the action and lose its last owner.
    auto keep = shared_from_this();
    OnUpdate();
}

void AudioActionBase::OnGlobalVolumeChange(const EventArgs* args) {
    if (!args || args->size() < 2) return;
    std::optional<int> type = IntArg((*args)[0]);
    std::optional<float> volume = FloatArg((*args)[1]);
    if (!type || !volume) return;
    float unit = Unit(*volume);
    // No source exists while loading, so the refresh below has nothing to set; the value is kept
    // for OnClipArrived.
    if (*type == static_cast<int>(s_VoiceType) && phase_ == Phase::Loading) heardVolume_ = unit;
    RefreshAudioVolume(static_cast<VoiceType>(*type), unit);
}

void AudioActionBase::RefreshAudioVolume(VoiceType type, float volume) {
    if (type != s_VoiceType) return;
    // Computed from the row volume each time, so changes do not pile up: row 0.8 at setting 0.5
    // gives 0.4, and back at 1 gives 0.8.
    if (Kelvo::AudioSource* source = s_audioSource.get()) source->setVolume(Unit(s_Vol * volume));
}

// Voice types other than Sound and Music have no stored setting here and play at the full row
// volume.
float AudioActionBase::GetSettingVolume() const {
    if (s_VoiceType == VoiceType::Sound) return Unit(GlobalData::SoundGameVolume());
    if (s_VoiceType == VoiceType::Music) return Unit(GlobalData::MusicGameVolume());
    return 1;
}

void AudioActionBase::OnStartCall() {
    if (s_StartCall) s_StartCall(s_AudioGuid);
}

} // namespace Framework
