/*
 * Opens the mixer once, records the format it really runs at, and guards access to its channels.
 * Open fills the shared state that the getters and clips read. Play hands out a channel number,
 * and the later calls take that number together with its chunk and do nothing unless the pair
 * still matches.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace Kelvo {

namespace {
bool open_ = false;
int frequency_ = 0;
int channels_ = 0;
int frameBytes_ = 0;

bool TryOpen() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
} // namespace

bool AudioDevice::Open() {
    if (open_) return true;
    if (!TryOpen()) {
        Log::Warning(std::string("Audio: no output device (") + SDL_GetError() + "), playing silently");
        // SDL reads the driver hint when its audio subsystem starts. The failed TryOpen has left
        // that subsystem to be started again, so the second try picks the dummy driver.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!TryOpen()) {
            Log::Error(std::string("Audio: the mixer does not open: ") + Mix_GetError());
            return false;
        }
    }
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channels_);
    // The size comes from the format the mixer reports: 16-bit stereo gives 2 * 16 / 8 = 4 bytes.
    frameBytes_ = channels_ * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    Mix_AllocateChannels(kChannels);
    open_ = true;
    // Silence before the scenes go, so no channel plays from freed clips.
    static bool hooked = false;
    // Open can run again after Close, but the quit handler must be added just once.
    if (!hooked) {
        hooked = true;
        Engine::quitting().Add([] { Close(); });
    }
    return true;
}

bool AudioDevice::isOpen() { return open_; }

void AudioDevice::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

int AudioDevice::frequency() { return frequency_; }
int AudioDevice::channelCount() { return channels_; }
int AudioDevice::frameBytes() { return frameBytes_; }

int AudioDevice::Play(Mix_Chunk* chunk, int loops) {
    if (!open_ || !chunk) return -1;
    return Mix_PlayChannel(-1, chunk, loops);
}

bool AudioDevice::Owns(int channel, Mix_Chunk* chunk) {
    // The mixer still names a channel's last chunk after it has finished, so Mix_Playing is needed
    // as well. A paused channel counts as playing, which lets SetPaused resume it.
    return open_ && channel >= 0 && chunk && Mix_GetChunk(channel) == chunk && Mix_Playing(channel);
}

void AudioDevice::Halt(int channel, Mix_Chunk* chunk) {
    if (Owns(channel, chunk)) Mix_HaltChannel(channel);
}

void AudioDevice::SetPaused(int channel, Mix_Chunk* chunk, bool paused) {
    if (!Owns(channel, chunk)) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void AudioDevice::SetVolume(int channel, Mix_Chunk* chunk, float volume) {
    if (!Owns(channel, chunk)) return;
    // Scales to the mixer's range of 0 to 128, so 0.5 gives 64.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

} // namespace Kelvo
