#pragma once
// Framework::SdkSoundPlayer — the audio system's platform player on the SDK
// bridge's effect player. The simulated phone plays no sound itself (its
// answer is sound id 0), so every sound still plays through the engine.
#include "ui/audio/AudioPlatformPlayer.h"

namespace Framework {

class SdkSoundPlayer final : public AudioPlatformPlayer {
public:
    void PreloadEffect(const std::string& paths) override;
    int PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain) override;
    void StopEffect(int soundId) override;
    void SetEffectsVolume(float volume) override;
    void End() override;
};

} // namespace Framework
