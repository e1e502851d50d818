#pragma once
// In-memory WAV files for audio tests: 16-bit stereo at 44.1 kHz, the
// mixer's own format, so decoding needs no conversion. A quiet sawtooth of
// the given length.
#include <cstdint>
#include <cstring>
#include <vector>

namespace Kelvo::Testing {

inline std::vector<std::uint8_t> WavBytes(double seconds) {
    constexpr std::uint32_t kRate = 44100;
    constexpr std::uint16_t kChannels = 2;
    auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::uint32_t dataBytes = frames * kChannels * 2;
    std::vector<std::uint8_t> out(44 + dataBytes);
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&out[at], &v, 4); };
    auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&out[at], &v, 2); };
    std::memcpy(&out[0], "RIFF", 4);
    put32(4, 36 + dataBytes);
    std::memcpy(&out[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, kChannels);
    put32(24, kRate);
    put32(28, kRate * kChannels * 2);
    put16(32, kChannels * 2);
    put16(34, 16);
    std::memcpy(&out[36], "data", 4);
    put32(40, dataBytes);
    for (std::uint32_t i = 0; i < frames * kChannels; ++i) {
        auto sample = static_cast<std::int16_t>((static_cast<int>(i % 200) - 100) * 10);
        put16(44 + i * 2, static_cast<std::uint16_t>(sample));
    }
    return out;
}

} // namespace Kelvo::Testing
