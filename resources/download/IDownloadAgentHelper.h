#pragma once
// IDownloadAgentHelper — performs one download for an agent and tells it,
// chunk by chunk, what arrived: bytes (written by the owner at once), the
// length delta, then either the completion or the error. Bytes may come
// from inside the transport's poll; length, completion and error come only
// from Update, so an owner's listeners never run inside the transport.
#include "resources/download/DownloadEventArgs.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Framework::Download {

class IDownloadAgentHelper {
public:
    using BytesHandler = std::function<void(const DownloadAgentHelperUpdateBytesEventArgs&)>;
    using LengthHandler = std::function<void(const DownloadAgentHelperUpdateLengthEventArgs&)>;
    using CompleteHandler = std::function<void(const DownloadAgentHelperCompleteEventArgs&)>;
    using ErrorHandler = std::function<void(const DownloadAgentHelperErrorEventArgs&)>;

    virtual ~IDownloadAgentHelper() = default;

    // One handler of each kind; an empty one unsubscribes.
    virtual void SetDownloadAgentHelperUpdateBytes(BytesHandler handler) = 0;
    virtual void SetDownloadAgentHelperUpdateLength(LengthHandler handler) = 0;
    virtual void SetDownloadAgentHelperComplete(CompleteHandler handler) = 0;
    virtual void SetDownloadAgentHelperError(ErrorHandler handler) = 0;

    virtual void Download(const std::string& uri, const AnyValue& userData) = 0;
    // From a byte position to the end (a resumed download).
    virtual void Download(const std::string& uri, std::int64_t fromPosition, const AnyValue& userData) = 0;
    virtual void Download(const std::string& uri, std::int64_t fromPosition, std::int64_t toPosition,
                          const AnyValue& userData) = 0;
    // Ends the request in flight; no notification follows.
    virtual void Reset() = 0;
    virtual void Shutdown() = 0;
};

} // namespace Framework::Download
