#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>

namespace Kelvo {

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::span<const std::uint8_t> bytes) {
    if (!AudioDevice::Open()) return nullptr;
    if (bytes.empty()) {
        Log::Warning("Audio: clip '" + name + "' has no bytes");
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Closed here: the mixer does not close the stream of a format it does not know.
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!chunk) {
        Log::Warning("Audio: clip '" + name + "' does not decode: " + Mix_GetError());
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), chunk));
}

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk)
    : name_(std::move(name)), chunk_(chunk), frequency_(AudioDevice::frequency()),
      channels_(AudioDevice::channelCount()), frameBytes_(AudioDevice::frameBytes()) {
    samples_ = frameBytes_ > 0 ? chunk_->alen / frameBytes_ : 0;
    ++live_;
}

AudioClip::~AudioClip() {
    // Sources halt their channels before they let a clip go. After the mixer
    // has closed only the memory is left to free.
    if (AudioDevice::isOpen()) {
        Mix_FreeChunk(chunk_);
    } else {
        if (chunk_->allocated) SDL_free(chunk_->abuf);
        SDL_free(chunk_);
    }
    --live_;
}

float AudioClip::length() const {
    return frequency_ > 0 ? static_cast<float>(static_cast<double>(samples_) / frequency_) : 0.0f;
}

std::uint8_t* AudioClip::data() const { return chunk_->abuf; }
std::uint32_t AudioClip::byteLength() const { return chunk_->alen; }

} // namespace Kelvo
