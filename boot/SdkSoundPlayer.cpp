#include "boot/SdkSoundPlayer.h"

#include "sdk/bridge/SDKSoundEffects.h"
#include "sdk/bridge/SDKToolManager.h"

namespace Framework {
namespace {

using ZelSDK::SDKSoundEffects;

// The audio system may outlive the SDK layer (its sounds end at shutdown):
// without the layer there is no phone to ask, and the engine plays.
bool SdkUp() { return ZelSDK::SDKToolManager::Instance() != nullptr; }

} // namespace

void SdkSoundPlayer::PreloadEffect(const std::string& paths) {
    if (SdkUp()) SDKSoundEffects::PreloadEffect(paths);
}

int SdkSoundPlayer::PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain) {
    return SdkUp() ? SDKSoundEffects::PlayEffect(path, isLoop, pitch, pan, gain) : 0;
}

void SdkSoundPlayer::StopEffect(int soundId) {
    if (SdkUp()) SDKSoundEffects::StopEffect(soundId);
}

void SdkSoundPlayer::SetEffectsVolume(float volume) {
    if (SdkUp()) SDKSoundEffects::SetEffectsVolume(volume);
}

void SdkSoundPlayer::End() {
    if (SdkUp()) SDKSoundEffects::End();
}

} // namespace Framework
