/*
 * Runs one HTTP GET at a time and passes its body and outcome to four handlers. The Download
 * overloads differ just in the Range value they give Send, which drops the previous request and
 * starts a new one. During the poll, OnChunk hands out bytes and adds them to pendingLength_;
 * Update then turns that sum into one length event and reports the end. All four handlers must be
 * set before Download.
 */
#include "resources/download/VexorWebRequestDownloadAgentHelper.h"

#include "framework/log/CLog.h"

#include <algorithm>

namespace Framework::Download {

VexorWebRequestDownloadAgentHelper::~VexorWebRequestDownloadAgentHelper() = default;

bool VexorWebRequestDownloadAgentHelper::HasHandlers() const {
    if (bytes_ && length_ && complete_ && error_) return true;
    CLog::Error("Download agent helper handler is invalid.");
    return false;
}

void VexorWebRequestDownloadAgentHelper::Download(const std::string& uri, const AnyValue&) {
    // With a handler missing, nothing is sent and a request already under way is left as it is.
    if (HasHandlers()) Send(uri, {});
}

void VexorWebRequestDownloadAgentHelper::Download(const std::string& uri, std::int64_t fromPosition, const AnyValue&) {
    // An open-ended range: position 500 gives "bytes=500-".
    if (HasHandlers()) Send(uri, "bytes=" + std::to_string(fromPosition) + "-");
}

void VexorWebRequestDownloadAgentHelper::Download(const std::string& uri, std::int64_t fromPosition,
                                                  std::int64_t toPosition, const AnyValue&) {
    // HTTP ranges include both ends, so 0 and 499 ask for 500 bytes.
    if (HasHandlers()) Send(uri, "bytes=" + std::to_string(fromPosition) + "-" + std::to_string(toPosition));
}

void VexorWebRequestDownloadAgentHelper::Send(const std::string& uri, const std::string& range) {
    // Must come before ranged_ is set, because Reset clears that flag.
    Reset();
    request_ = Kelvo::WebRequest::Get(uri);
    ranged_ = !range.empty();
    if (ranged_) request_->SetRequestHeader("Range", range);
    request_->SetChunkHandler([this](const std::uint8_t* data, std::size_t length) { OnChunk(data, length); });
    request_->Send();
}

void VexorWebRequestDownloadAgentHelper::OnChunk(const std::uint8_t* data, std::size_t length) {
    // An empty chunk leaves firstChunk_ set, so it does not count as content when Update checks a
    // ranged answer.
    if (!request_ || length == 0) return;
    // A server that ignores the range sends the whole file with 200.
    const bool fromStart = firstChunk_ && ranged_ && request_->responseCode() == 200;
    firstChunk_ = false;
    while (length > 0) {
        // A chunk of 10000 bytes goes out as pieces of 4096, 4096 and 1808. The buffer is
        // overwritten by the next piece, so a handler has to use or copy the bytes before it
        // returns.
        const auto piece = std::min<std::size_t>(length, cachedBytes_.size());
        std::copy_n(data, piece, cachedBytes_.begin());
        auto args = DownloadAgentHelperUpdateBytesEventArgs::Create(cachedBytes_.data(), CachedBytesLength, 0,
                                                                   static_cast<std::int32_t>(piece));
        // pendingLength_ is still 0 only for the first piece, so a chunk cut into several pieces
        // carries the mark once.
        args.FromStart = fromStart && pendingLength_ == 0;
        bytes_(args);
        pendingLength_ += static_cast<std::int64_t>(piece);
        data += piece;
        length -= piece;
    }
}

void VexorWebRequestDownloadAgentHelper::Update() {
    // Polling first lets bytes that arrive in this call be counted before the end is looked at.
    Kelvo::WebRequest::PollAll();
    if (!request_) return;
    if (pendingLength_ > 0) {
        const auto delta = static_cast<std::int32_t>(pendingLength_);
        // Zeroed before the handler runs, since the handler may end this download or start another
        // one that uses the same counter.
        pendingLength_ = 0;
        length_(DownloadAgentHelperUpdateLengthEventArgs::Create(delta));
        if (!request_) return; // the owner ended it
    }
    if (!request_->isDone()) return;
    if (request_->isNetworkError() || request_->isHttpError()) {
        // The flag is true here only for the range-not-satisfiable code; other failures pass
        // false. The request stays in place after the end is told, so the owner has to call Reset
        // or start a new download to stop further reports.
        error_({request_->responseCode() == RangeNotSatisfiableErrorCode, request_->error()});
        return;
    }
    // A resumed download must get the rest of the file; an answer without it
    // would pass the kept part off as the whole file.
    if (ranged_ && firstChunk_) {
        error_({true, "No content for the range asked (HTTP " + std::to_string(request_->responseCode()) + ")"});
        return;
    }
    complete_(DownloadAgentHelperCompleteEventArgs::Create(static_cast<std::int64_t>(request_->downloadedBytes())));
}

// Without a request, OnChunk and Update do nothing more, which is what keeps an ended download
// silent.
void VexorWebRequestDownloadAgentHelper::Reset() {
    request_.reset();
    ranged_ = false;
    firstChunk_ = true;
    pendingLength_ = 0;
    cachedBytes_.fill(0);
}

void VexorWebRequestDownloadAgentHelper::Shutdown() {
    Reset();
    bytes_ = nullptr;
    length_ = nullptr;
    complete_ = nullptr;
    error_ = nullptr;
    Kelvo::Object::Destroy(sceneObject());
}

} // namespace Framework::Download
