// soundgen — writes the game's clips (audio ids 1001-1009) as Ogg Vorbis.
//   soundgen <audio folder>     e.g. soundgen content/audio
// The output depends only on this code, so running it again gives the same
// files.
#include "OggWriter.h"
#include "Sounds.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen <audio folder>\n";
        return 2;
    }
    std::filesystem::path root(argv[1]);
    for (const auto& sound : SoundGen::GameSounds()) {
        std::filesystem::path path = root / sound.path;
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        SoundGen::Buffer samples = sound.render();
        if (!SoundGen::WriteOgg(path, samples)) return 1;
        std::cout << sound.id << "  " << path.string() << "  "
                  << static_cast<double>(samples.size()) / SoundGen::kRate << " s\n";
    }
    return 0;
}
