#pragma once
// OggWriter — encodes a mono float buffer as Ogg Vorbis (quality ~0.4).
#include "Synth.h"

#include <filesystem>

namespace SoundGen {

// False (with a message on stderr) when the file cannot be written.
bool WriteOgg(const std::filesystem::path& path, const Buffer& samples);

} // namespace SoundGen
