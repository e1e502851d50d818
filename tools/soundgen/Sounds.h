#pragma once
// Sounds — the game's clips 1001-1009, each rendered from notes.
#include "Synth.h"

#include <string>
#include <vector>

namespace SoundGen {

struct SoundFile {
    int id;
    std::string path; // below the audio folder, as the audio table names it (lower case)
    Buffer (*render)();
};

const std::vector<SoundFile>& GameSounds();

// The music loop: exactly this long, seamless.
inline constexpr double kMusicSeconds = 12.0;

} // namespace SoundGen
