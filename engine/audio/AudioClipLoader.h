#pragma once
// Kelvo::AudioClipLoader — clips by address, loaded asynchronously. The clip
// source hands a playable clip over (the game's loads sounds from its
// bundles; a folder of files serves tests and tools), on the main thread,
// at once or on a later frame.
#include "engine/audio/AudioClip.h"
#include "engine/core/AsyncOperation.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kelvo {

// Called once, on the main thread, with the clip or null when there is none.
using ClipCallback = std::function<void(std::shared_ptr<AudioClip>)>;
// address -> clip, delivered through the callback.
using ClipSource = std::function<void(const std::string& address, ClipCallback done)>;

using ClipBytes = std::vector<std::uint8_t>;
// Called once, on the main thread, with the file's bytes or nothing.
using ClipBytesCallback = std::function<void(std::optional<ClipBytes>)>;
using ClipBytesSource = std::function<void(const std::string& address, ClipBytesCallback done)>;

// One clip load: done with clip() set, or done with clip() null on failure.
class AudioClipRequest : public AsyncOperation {
public:
    explicit AudioClipRequest(std::string address) : address_(std::move(address)) {}
    const std::string& address() const { return address_; }
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Hands the clip over and lets go of it: a request kept by its caller
    // then holds no clip.
    std::shared_ptr<AudioClip> TakeClip() { return std::move(clip_); }

    // ---- Producer side ----
    void Complete(std::shared_ptr<AudioClip> clip);

private:
    std::string address_;
    std::shared_ptr<AudioClip> clip_;
};

class AudioClipLoader {
public:
    static void SetClipSource(ClipSource source);
    static bool hasClipSource();
    // Without a source the request fails at once (logged).
    static std::shared_ptr<AudioClipRequest> LoadAsync(const std::string& address);
};

// A clip source over a source of encoded bytes: decodes what it gives.
ClipSource DecodingClipSource(ClipBytesSource bytes);
// Reads "<folder>/<address>" and refuses addresses that would leave the
// folder ("..", absolute paths). Answers at once.
ClipSource FolderClipSource(std::filesystem::path folder);

} // namespace Kelvo
