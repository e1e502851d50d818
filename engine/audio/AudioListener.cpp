/*
 * Keeps the current listener and the master volume as shared state; the volume stays when
 * listeners come and go.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace Kelvo {

namespace {
AudioListener* current_ = nullptr;
float volume_ = 1;
} // namespace

AudioListener::~AudioListener() {
    if (current_ == this) current_ = nullptr;
}

AudioListener* AudioListener::current() { return current_; }
float AudioListener::volume() { return volume_; }
void AudioListener::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioListener::OnEnable() { current_ = this; }

void AudioListener::OnDisable() {
    // With A enabled and then B, disabling A leaves B current; disabling B leaves none.
    if (current_ == this) current_ = nullptr;
}

} // namespace Kelvo
