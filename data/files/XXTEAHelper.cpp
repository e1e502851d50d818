#include "data/files/XXTEAHelper.h"

#include "data/text/StringTools.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Framework {

namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;

using Words = std::vector<std::uint32_t>;

Words ToWords(const Bytes& bytes, bool appendLength) {
    Words words((bytes.size() + 3) / 4 + (appendLength ? 1 : 0), 0);
    for (std::size_t k = 0; k < bytes.size(); ++k)
        words[k / 4] |= static_cast<std::uint32_t>(bytes[k]) << (8 * (k % 4));
    if (appendLength) words.back() = static_cast<std::uint32_t>(bytes.size());
    return words;
}

Bytes ToBytes(const Words& words, std::size_t count) {
    Bytes bytes(count);
    for (std::size_t k = 0; k < count; ++k) bytes[k] = static_cast<std::uint8_t>(words[k / 4] >> (8 * (k % 4)));
    return bytes;
}

std::array<std::uint32_t, 4> KeyWords(const Bytes& key) {
    std::array<std::uint32_t, 4> k{};
    for (std::size_t i = 0; i < key.size() && i < 16; ++i) k[i / 4] |= static_cast<std::uint32_t>(key[i]) << (8 * (i % 4));
    return k;
}

inline std::uint32_t Mix(std::uint32_t y, std::uint32_t z, std::uint32_t sum, std::uint32_t p, std::uint32_t e,
                         const std::array<std::uint32_t, 4>& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void EncipherWords(Words& v, const std::array<std::uint32_t, 4>& k) {
    const std::uint32_t n = static_cast<std::uint32_t>(v.size());
    if (n < 2) return;
    std::uint32_t rounds = 6 + 52 / n, sum = 0, z = v[n - 1], y = 0;
    while (rounds-- > 0) {
        sum += kDelta;
        const std::uint32_t e = (sum >> 2) & 3;
        std::uint32_t p = 0;
        for (; p < n - 1; ++p) {
            y = v[p + 1];
            z = v[p] += Mix(y, z, sum, p, e, k);
        }
        y = v[0];
        z = v[n - 1] += Mix(y, z, sum, p, e, k);
    }
}

void DecipherWords(Words& v, const std::array<std::uint32_t, 4>& k) {
    const std::uint32_t n = static_cast<std::uint32_t>(v.size());
    if (n < 2) return;
    std::uint32_t rounds = 6 + 52 / n, sum = rounds * kDelta, y = v[0], z = 0;
    while (rounds-- > 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        std::uint32_t p = n - 1;
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= Mix(y, z, sum, p, e, k);
        }
        z = v[n - 1];
        y = v[0] -= Mix(y, z, sum, p, e, k);
        sum -= kDelta;
    }
}

} // namespace

Bytes XXTEAHelper::KeyBytes(std::string_view key) {
    Bytes bytes;
    for (char16_t unit : StringTools::ToUtf16(key)) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

Bytes XXTEAHelper::Encrypt(const Bytes& data, const Bytes& key) {
    if (data.empty()) return data;
    Words words = ToWords(data, true);
    EncipherWords(words, KeyWords(key));
    return ToBytes(words, words.size() * 4);
}

std::optional<Bytes> XXTEAHelper::Decrypt(const Bytes& data, const Bytes& key) {
    if (data.empty()) return data;
    Words words = ToWords(data, false);
    DecipherWords(words, KeyWords(key));
    // The length word must point into the last data word; anything else is a
    // wrong key or a damaged file, and must never read past the data.
    const std::size_t room = 4 * (words.size() - 1);
    const std::size_t length = words.back();
    if (words.size() < 2 || length > room || length + 3 < room) return std::nullopt;
    return ToBytes(words, length);
}

Bytes XXTEAHelper::Encrypt(const Bytes& data, std::string_view key) { return Encrypt(data, KeyBytes(key)); }

std::optional<Bytes> XXTEAHelper::Decrypt(const Bytes& data, std::string_view key) {
    return Decrypt(data, KeyBytes(key));
}

} // namespace Framework
