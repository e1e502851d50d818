/*
 * Plays a clip by running its own clock and keeping a mixer channel in step with it. StartChannel
 * wraps the clip's bytes, from the wanted time on, in a small chunk called the view, and
 * ReleaseChannel halts and frees it. Update moves the clock, wraps or stops at the end, and renews
 * the volume.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace Kelvo {

namespace {
int live_ = 0;
} // namespace

AudioSource::AudioSource() { ++live_; }

AudioSource::~AudioSource() {
    ReleaseChannel();
    --live_;
}

int AudioSource::liveCount() { return live_; }

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Must come first: the view points into the old clip's bytes, which may be freed once clip_ is
    // replaced.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    if (time_ >= clip_->length()) time_ = 0;
    StartChannel(time_);
}

void AudioSource::Stop() {
    ReleaseChannel();
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    AudioDevice::SetPaused(channel_, view_, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioDevice::SetPaused(channel_, view_, false);
}

void AudioSource::setTime(float seconds) {
    float length = clip_ ? clip_->length() : 0.0f;
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
    if (playing_) {
        StartChannel(time_);
        // StartChannel always begins audibly, so a paused source has to pause its new channel
        // again.
        if (paused_) AudioDevice::SetPaused(channel_, view_, true);
    }
}

void AudioSource::setVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyVolume();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::setSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::Update() {
    if (!playing_ || paused_ || !clip_) return;
    float length = clip_->length();
    time_ += Time::unscaledDeltaTime();
    if (time_ < length) {
        // Repeated each frame so that a change of the listener's master volume reaches sounds
        // already playing.
        ApplyVolume();
        return;
    }
    if (!loop_ || length <= 0) {
        Stop();
        return;
    }
    // Keeps the overshoot: with a length of 2 s, a clock at 2.1 goes on from 0.1.
    time_ = std::fmod(time_, length);
    // A channel started mid-clip has played its part once; from here on the
    // mixer repeats the whole clip itself (the clock may lead it by less
    // than a frame).
    if (!viewLoops_) StartChannel(0);
    ApplyVolume();
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::StartChannel(float from) {
    ReleaseChannel();
    if (!clip_ || !AudioDevice::isOpen()) return;
    int frameBytes = std::max(1, clip_->frameBytes());
    // Rounding to a whole frame before turning it into bytes keeps the offset from splitting a
    // sample. At 44100 Hz with 4-byte frames, 0.5 s is frame 22050, byte 88200.
    auto frame = static_cast<std::uint32_t>(static_cast<double>(from) * clip_->frequency());
    std::uint32_t offset = std::min(frame * static_cast<std::uint32_t>(frameBytes), clip_->byteLength());
    std::uint32_t length = clip_->byteLength() - offset;
    if (length == 0) return;
    view_ = Mix_QuickLoad_RAW(clip_->data() + offset, length);
    // A view that starts mid-clip must not loop, as the mixer would repeat just the tail.
    viewLoops_ = loop_ && offset == 0;
    channel_ = AudioDevice::Play(view_, viewLoops_ ? -1 : 0);
    ApplyVolume();
}

void AudioSource::ReleaseChannel() {
    if (!view_) return;
    // The channel is halted before its chunk is freed. Freeing the view leaves the samples alone,
    // since they belong to the clip.
    AudioDevice::Halt(channel_, view_);
    if (AudioDevice::isOpen()) Mix_FreeChunk(view_);
    else SDL_free(view_);
    view_ = nullptr;
    channel_ = -1;
    viewLoops_ = false;
}

void AudioSource::ApplyVolume() {
    float gain = mute_ ? 0.0f : volume_ * AudioListener::volume();
    AudioDevice::SetVolume(channel_, view_, gain);
}

} // namespace Kelvo
