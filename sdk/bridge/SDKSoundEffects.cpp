/*
 * Sends each sound-effect operation to whichever platform road ZelSDKManager::Dispatch selects, an
 * ISDK object or the Java calls of SDKToolAndroid. No sound state is kept here: the id returned by
 * PlayEffect is the handle that callers hand back to pause, resume or stop that sound.
 */
#include "sdk/bridge/SDKSoundEffects.h"

#include "framework/log/CLog.h"
#include "sdk/bridge/SDKToolAndroid.h"
#include "sdk/bridge/ZelSDKManager.h"

namespace ZelSDK {

// The same-named operation on both roads of the dispatch rule.
#define VEMT_EFFECT_DISPATCH(R, call) \
    ZelSDKManager::Dispatch<R>([&](ISDK& sdk) { return sdk.call; }, [&] { return SDKToolAndroid::call; })

// The macro pastes the same call text into both lambdas, so ISDK and SDKToolAndroid must both
// offer the operation with matching arguments.
void SDKSoundEffects::PreloadEffect(const std::string& path) { VEMT_EFFECT_DISPATCH(void, PreloadEffect(path)); }
int SDKSoundEffects::PlayEffect(const std::string& path, bool isLoop) { return VEMT_EFFECT_DISPATCH(int, PlayEffect(path, isLoop)); }
// Pitch, pan and gain are forwarded without clamping or defaults.
int SDKSoundEffects::PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain) {
    return VEMT_EFFECT_DISPATCH(int, PlayEffect(path, isLoop, pitch, pan, gain));
}
void SDKSoundEffects::PauseEffect(int soundId) { VEMT_EFFECT_DISPATCH(void, PauseEffect(soundId)); }
void SDKSoundEffects::ResumeEffect(int soundId) { VEMT_EFFECT_DISPATCH(void, ResumeEffect(soundId)); }
void SDKSoundEffects::StopEffect(int soundId) { VEMT_EFFECT_DISPATCH(void, StopEffect(soundId)); }

// The volume is held in a local so that the logged number and the returned one come from a single
// platform query; 0.5 is logged as 0.500000.
float SDKSoundEffects::GetEffectsVolume() {
    const float volume = VEMT_EFFECT_DISPATCH(float, GetEffectsVolume());
    Framework::CLog::SDKLog("调用代理层getEffectsVolume: 结果为:[" + std::to_string(volume) + "]");
    return volume;
}

void SDKSoundEffects::SetEffectsVolume(float volume) { VEMT_EFFECT_DISPATCH(void, SetEffectsVolume(volume)); }
void SDKSoundEffects::UnloadEffect(const std::string& path) { VEMT_EFFECT_DISPATCH(void, UnloadEffect(path)); }
void SDKSoundEffects::PauseAllEffects() { VEMT_EFFECT_DISPATCH(void, PauseAllEffects()); }
void SDKSoundEffects::ResumeAllEffects() { VEMT_EFFECT_DISPATCH(void, ResumeAllEffects()); }
void SDKSoundEffects::StopAllEffects() { VEMT_EFFECT_DISPATCH(void, StopAllEffects()); }
void SDKSoundEffects::SetAudioFocus(bool isAudioFocus) { VEMT_EFFECT_DISPATCH(void, SetAudioFocus(isAudioFocus)); }
void SDKSoundEffects::End() { VEMT_EFFECT_DISPATCH(void, End()); }

} // namespace ZelSDK
