#include "resources/download/DownloadEventArgs.h"

#include "framework/core/FrameworkException.h"

namespace Framework::Download {

DownloadAgentHelperUpdateBytesEventArgs DownloadAgentHelperUpdateBytesEventArgs::Create(const std::uint8_t* bytes,
                                                                                        std::int32_t byteCount,
                                                                                        std::int32_t offset,
                                                                                        std::int32_t length) {
    if (!bytes) throw FrameworkException("Create DownloadAgentHelperUpdateBytesEventArgs: Bytes is invalid.");
    if (offset < 0 || offset >= byteCount)
        throw FrameworkException("Create DownloadAgentHelperUpdateBytesEventArgs: Offset is invalid.");
    if (length < 1 || offset + length > byteCount)
        throw FrameworkException("Create DownloadAgentHelperUpdateBytesEventArgs: Length is invalid.");
    return {bytes, offset, length, false};
}

DownloadAgentHelperUpdateLengthEventArgs DownloadAgentHelperUpdateLengthEventArgs::Create(std::int32_t deltaLength) {
    if (deltaLength <= 0) throw FrameworkException("Create DownloadAgentHelperUpdateLengthEventArgs: Delta length is invalid.");
    return {deltaLength};
}

DownloadAgentHelperCompleteEventArgs DownloadAgentHelperCompleteEventArgs::Create(std::int64_t length) {
    if (length < 0) throw FrameworkException("DownloadAgentHelperCompleteEventArgs下载的长度是无效的");
    return {length};
}

} // namespace Framework::Download
