#pragma once
// ZelSDK::SDKSoundEffects — the platform's native sound-effect player, as
// the SDK tool manager offers it: every operation follows the dispatch rule
// (nothing, and sound id 0, while the SDK is ignored). A sound id of 0 means
// the platform did not start the sound and the game plays it itself.
#include <string>

namespace ZelSDK {

class SDKSoundEffects {
public:
    // Every path followed by a comma, in one call.
    static void PreloadEffect(const std::string& path);
    static int PlayEffect(const std::string& path, bool isLoop);
    static int PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain);
    static void PauseEffect(int soundId);
    static void ResumeEffect(int soundId);
    static void StopEffect(int soundId);
    static float GetEffectsVolume();
    static void SetEffectsVolume(float volume);
    static void UnloadEffect(const std::string& path);
    static void PauseAllEffects();
    static void ResumeAllEffects();
    static void StopAllEffects();
    static void SetAudioFocus(bool isAudioFocus);
    static void End();
};

} // namespace ZelSDK
