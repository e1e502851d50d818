/*
 * Plays a sound once, on the engine source and, for a number with a platform path, on the
 * platform's effect player too. OnClipLoaded keeps the platform's sound id, and StartVolume,
 * OnStop and RefreshAudioVolume branch on it, so it has to run before them.
 */
#include "ui/audio/AudioOnceAction.h"

#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioPlatformPlayer.h"

namespace Framework {

void AudioOnceAction::OnClipLoaded(float rowVolume, float settingVolume) {
    std::string path = AudioManager::Instance().GetAndroidAudioID(s_AudioId);
    AudioPlatformPlayer* platform = AudioManager::PlatformPlayer();
    // A result of 0 leaves the sound to the engine: with volumes 0.5 and 0.8, StartVolume then
    // gives 0.4 instead of 0.
    if (!path.empty() && platform) androidSoundId = platform->PlayEffect(path, false, 1, 0, rowVolume * settingVolume);
}

float AudioOnceAction::StartVolume(float rowVolume, float settingVolume) const {
    return androidSoundId != 0 ? 0.0f : rowVolume * settingVolume;
}

void AudioOnceAction::OnStop() {
    if (s_audioSource) {
        AudioPlatformPlayer* platform = AudioManager::PlatformPlayer();
        if (androidSoundId != 0 && platform) platform->StopEffect(androidSoundId);
        s_audioSource->Stop();
    }
    // Cleared so that a repeated stop does not reach the platform sound again.
    androidSoundId = 0;
    Finish();
}

void AudioOnceAction::OnUpdate() {
    Kelvo::AudioSource* source = s_audioSource.get();
    // An end time past the clip's end never comes: the clip's end counts too.
    bool reachedEnd = endTime > 0 && source->time() >= endTime;
    // isPause keeps a paused source from counting as ended.
    if (reachedEnd || (!source->isPlaying() && !isPause)) OnStop();
}

void AudioOnceAction::RefreshAudioVolume(VoiceType type, float volume) {
    if (androidSoundId == 0) {
        AudioActionBase::RefreshAudioVolume(type, volume);
        return;
    }
    AudioPlatformPlayer* platform = AudioManager::PlatformPlayer();
    if (type == s_VoiceType && platform) platform->SetEffectsVolume(s_Vol * volume);
}

} // namespace Framework
