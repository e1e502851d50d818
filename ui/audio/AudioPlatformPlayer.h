#pragma once
// AudioPlatformPlayer — the platform SDK's native sound-effect player, as the
// audio system uses it. The SDK bridge registers its implementation with
// AudioManager::SetPlatformPlayer; without one every once-sound plays through
// the engine, as when the SDK is switched off.
#include <string>

namespace Framework {

class AudioPlatformPlayer {
public:
    virtual ~AudioPlatformPlayer() = default;
    // Every path followed by ",", in one call.
    virtual void PreloadEffect(const std::string& paths) = 0;
    // The sound id, or 0 when the platform does not play it.
    virtual int PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain) = 0;
    virtual void StopEffect(int soundId) = 0;
    // One volume for all platform sounds.
    virtual void SetEffectsVolume(float volume) = 0;
    // Shuts the player down.
    virtual void End() = 0;
};

} // namespace Framework
