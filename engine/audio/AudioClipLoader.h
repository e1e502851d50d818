#pragma once
// Kelvo::AudioClipLoader — clips by address, loaded asynchronously. The bytes
// come from the clip source (a folder now, asset bundles later); they are
// decoded on the main thread when the source hands them over, which may be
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

using ClipBytes = std::vector<std::uint8_t>;
// Called once, on the main thread, with the bytes or nothing.
using ClipBytesCallback = std::function<void(std::optional<ClipBytes>)>;
// address -> bytes, delivered through the callback.
using ClipSource = std::function<void(const std::string& address, ClipBytesCallback done)>;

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

// Reads "<folder>/<address>" and refuses addresses that would leave the
// folder ("..", absolute paths). Answers at once.
ClipSource FolderClipSource(std::filesystem::path folder);

} // namespace Kelvo
