// xxtea_tool — enciphers or deciphers a file with one of the game's named
// keys, so a save file can be looked at (and put back) by hand.
//
//   xxtea_tool decrypt gamedata LevelManager.txt            plain text to stdout
//   xxtea_tool encrypt gamedata level.json LevelManager.txt
//
// Key names: gamedata (data managers' save files), asset (enciphered asset
// and text files), config (configuration bundles). The key texts themselves
// are never printed.
#include "data/files/CipherKeys.h"
#include "data/files/XXTEAHelper.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

namespace {

int Usage() {
    std::cerr << "usage: xxtea_tool encrypt|decrypt gamedata|asset|config <input> [output]\n"
                 "  without an output file the result goes to standard output\n";
    return 2;
}

std::optional<std::string> KeyNamed(const std::string& name) {
    const Framework::CipherKeys& keys = Framework::CipherKeys::Current();
    if (name == "gamedata") return keys.gameDataKey;
    if (name == "asset") return keys.assetFileKey;
    if (name == "config") return keys.configBundleKey;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) return Usage();
    const std::string mode = argv[1];
    if (mode != "encrypt" && mode != "decrypt") return Usage();
    const auto key = KeyNamed(argv[2]);
    if (!key) {
        std::cerr << "xxtea_tool: unknown key name '" << argv[2] << "'\n";
        return Usage();
    }
    std::ifstream in(argv[3], std::ios::binary);
    if (!in) {
        std::cerr << "xxtea_tool: cannot read " << argv[3] << "\n";
        return 1;
    }
    const Framework::Bytes input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    Framework::Bytes output;
    if (mode == "encrypt") {
        output = Framework::XXTEAHelper::Encrypt(input, *key);
    } else {
        auto plain = Framework::XXTEAHelper::Decrypt(input, *key);
        if (!plain) {
            std::cerr << "xxtea_tool: " << argv[3] << " does not decipher with the " << argv[2]
                      << " key (damaged file or another key)\n";
            return 1;
        }
        output = std::move(*plain);
    }

    if (argc == 5) {
        std::ofstream out(argv[4], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(output.data()), static_cast<std::streamsize>(output.size()));
        if (!out) {
            std::cerr << "xxtea_tool: cannot write " << argv[4] << "\n";
            return 1;
        }
    } else {
        std::fwrite(output.data(), 1, output.size(), stdout);
    }
    return 0;
}
