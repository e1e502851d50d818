#include "engine/audio/AudioClipLoader.h"

#include "engine/core/Log.h"

#include <fstream>
#include <iterator>

namespace Kelvo {

namespace {
ClipSource& Source() {
    static ClipSource source;
    return source;
}
} // namespace

void AudioClipRequest::Complete(std::shared_ptr<AudioClip> clip) {
    if (isDone()) return;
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
    Source()(address, [request, address](std::optional<ClipBytes> bytes) {
        if (request->isDone()) return;
        if (!bytes) {
            Log::Warning("Audio: clip '" + address + "' not found");
            request->Complete(nullptr);
            return;
        }
        request->Complete(AudioClip::FromBytes(address, *bytes));
    });
    return request;
}

ClipSource FolderClipSource(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& address, ClipBytesCallback done) {
        std::filesystem::path relative(address);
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
    };
}

} // namespace Kelvo
