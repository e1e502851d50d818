/*
 * Starts one sound per call through UIAudioManager and hands back its handle, which StopAudio
 * takes to end that sound.
 */
#include "game/services/AudioCtrl.h"

#include "game/services/AudioDefine.h"
#include "sdk/bridge/SDKToolManager.h"
#include "ui/audio/UIAudioManager.h"

namespace Proj_vemt {

AudioCtrl& AudioCtrl::Instance() {
    static AudioCtrl instance;
    return instance;
}

int AudioCtrl::PLayClip(int id) {
    const int handle = PlayMusic(id);
    // The vibration depends on the id alone, so it runs even when the sound did not start.
    if (id == AudioDefine::btnSound) PlayVibrative();
    return handle;
}

int AudioCtrl::PlayMusic(int id) {
    const auto handles = Framework::UIAudioManager::Instance().Play(Framework::AudioCompositeType::Parallel, {id});
    return handles.empty() ? NoPlayHandle : handles.front();
}

void AudioCtrl::StopAudio(int playHandle) {
    // Lets a caller pass back the result of a failed play unchecked.
    if (playHandle == NoPlayHandle) return;
    Framework::UIAudioManager::Instance().StopParallelAudioByGUID(playHandle);
}

void AudioCtrl::PlayVibrative() {
    if (auto* tools = ZelSDK::SDKToolManager::Instance()) tools->VibrateStatic_Override(0, 0);
}

} // namespace Proj_vemt
