#pragma once
// Kelvo::AudioClip — a sound decoded into the mixer's output format (WAV or
// OGG bytes in). Shared: sources hold it while they play, so it lives as long
// as its last user. Clips are made through AudioClipLoader.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct Mix_Chunk;

namespace Kelvo {

class AudioClip {
public:
    // Null (with a log line naming the clip) when the bytes do not decode or
    // the mixer cannot open.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::span<const std::uint8_t> bytes);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const;
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Sample frames.
    std::int64_t samples() const { return samples_; }

    // The decoded bytes, for sources that play a part of them.
    std::uint8_t* data() const;
    std::uint32_t byteLength() const;
    int frameBytes() const { return frameBytes_; }

    // Clips alive in the process; a leak check for tests and the debugger.
    static int liveCount() { return live_.load(); }

private:
    AudioClip(std::string name, Mix_Chunk* chunk);

    std::string name_;
    Mix_Chunk* chunk_ = nullptr; // owned
    int frequency_ = 0;
    int channels_ = 0;
    int frameBytes_ = 0;
    std::int64_t samples_ = 0;
    static inline std::atomic<int> live_{0};
};

} // namespace Kelvo
