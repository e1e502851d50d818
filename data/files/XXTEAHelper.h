#pragma once
// XXTEAHelper — corrected block TEA over little-endian words. The plain length
// travels in one extra word, so L bytes encipher to 4 * (ceil(L / 4) + 1).
// Files hold the raw enciphered bytes; no text encoding on top.
#include "data/files/Bytes.h"

#include <optional>
#include <string_view>

namespace Framework {

class XXTEAHelper {
public:
    static Bytes Encrypt(const Bytes& data, const Bytes& key);
    // nullopt when the length word does not fit the data: a damaged input or
    // a wrong key. An empty input comes back empty.
    static std::optional<Bytes> Decrypt(const Bytes& data, const Bytes& key);

    // Key texts are taken as UTF-16 little-endian bytes.
    static Bytes Encrypt(const Bytes& data, std::string_view key);
    static std::optional<Bytes> Decrypt(const Bytes& data, std::string_view key);

    static Bytes KeyBytes(std::string_view key);
};

} // namespace Framework
