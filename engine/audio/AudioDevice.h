#pragma once
// Kelvo::AudioDevice — the one mixer output (SDL_mixer), opened on first use.
// When no real device can be opened it falls back to SDL's dummy driver, so
// headless runs and tests load and time clips exactly as a phone would, only
// silently. Main thread only.
#include <cstdint>

struct Mix_Chunk;

namespace Kelvo {

class AudioDevice {
public:
    // True when the mixer is open (opening it now if needed).
    static bool Open();
    static bool isOpen();
    // Halts every channel and closes the mixer (shutdown, tests).
    static void Close();

    // Output format, valid while open.
    static int frequency();
    static int channelCount();
    // Bytes of one sample frame (all channels).
    static int frameBytes();

    // Plays the chunk on a free channel; loops -1 repeats for ever. Returns
    // the channel, or -1 when every channel is busy (the caller then stays
    // silent but keeps its own clock).
    static int Play(Mix_Chunk* chunk, int loops);
    // Halts the channel when it still plays this chunk: a finished channel
    // may already belong to someone else.
    static void Halt(int channel, Mix_Chunk* chunk);
    static void SetPaused(int channel, Mix_Chunk* chunk, bool paused);
    static void SetVolume(int channel, Mix_Chunk* chunk, float volume);
    static bool Owns(int channel, Mix_Chunk* chunk);

    static constexpr int kChannels = 32;
};

} // namespace Kelvo
