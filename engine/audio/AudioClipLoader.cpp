/*
 * Loads clips by address through one replaceable, process-wide source and reports each result
 * through a request object. LoadAsync passes the source a callback that completes the request. The
 * two factories stack: the folder source reads bytes, and the decoding source around it turns them
 * into clips.
 */
#include "engine/audio/AudioClipLoader.h"

#include "engine/core/Log.h"

#include <fstream>
#include <iterator>

namespace Kelvo {

namespace {
ClipSource& Source() {
    // Built on first use, so a source can be set even while other statics are still being
    // constructed.
    static ClipSource source;
    return source;
}
} // namespace

void AudioClipRequest::Complete(std::shared_ptr<AudioClip> clip) {
    if (isDone()) return;
    // The clip is stored before Finish, so code that sees the request done finds clip() already
    // set.
    clip_ = std::move(clip);
    SetProgress(1);
    Finish();
}

void AudioClipLoader::SetClipSource(ClipSource source) { Source() = std::move(source); }
bool AudioClipLoader::hasClipSource() { return static_cast<bool>(Source()); }

std::shared_ptr<AudioClipRequest> AudioClipLoader::LoadAsync(const std::string& address) {
    auto request = std::make_shared<AudioClipRequest>(address);
    if (!Source()) {
        Log::Warning("Audio: no clip source for '" + address + "'");
        request->Complete(nullptr);
        return request;
    }
    // The source keeps the request while it works: a source that drops the
    // callback drops the request with it.
    Source()(address, [request, address](std::shared_ptr<AudioClip> clip) {
        // A repeated answer stops here, before it could log a warning for a request that already
        // has its result.
        if (request->isDone()) return;
        // The game goes on without the sound.
        if (!clip) Log::Warning("Audio: no clip '" + address + "' (missing or unreadable); the sound is skipped");
        request->Complete(std::move(clip));
    });
    return request;
}

ClipSource DecodingClipSource(ClipBytesSource bytes) {
    return [bytes = std::move(bytes)](const std::string& address, ClipCallback done) {
        bytes(address, [address, done = std::move(done)](std::optional<ClipBytes> read) {
            done(read ? AudioClip::FromBytes(address, *read) : nullptr);
        });
    };
}

ClipSource FolderClipSource(std::filesystem::path folder) {
    return DecodingClipSource([folder = std::move(folder)](const std::string& address, ClipBytesCallback done) {
        std::filesystem::path relative(address);
        // An absolute path must be refused because joining it to folder would discard folder.
        // Every ".." part is refused too, so "a/../b.ogg" fails although it would end up inside.
        bool inside = !address.empty() && !relative.is_absolute();
        for (const auto& part : relative) {
            if (part == "..") inside = false;
        }
        if (!inside) {
            Log::Warning("Audio: refused clip address '" + address + "'");
            done(std::nullopt);
            return;
        }
        std::ifstream file(folder / relative, std::ios::binary);
        if (!file) {
            done(std::nullopt);
            return;
        }
        done(ClipBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    });
}

} // namespace Kelvo
