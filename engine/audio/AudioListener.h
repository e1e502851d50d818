#pragma once
// Kelvo::AudioListener — the ears of the scene. One listener is current (the
// latest enabled); its volume scales every source. Sources play without a
// listener too: the game is flat, so nothing depends on where it sits.
#include "engine/scene/Component.h"

namespace Kelvo {

class AudioListener : public Component {
public:
    ~AudioListener() override;

    // The current listener, or null.
    static AudioListener* current();
    // Master volume 0..1 applied to every source.
    static float volume();
    static void setVolume(float volume);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Kelvo
