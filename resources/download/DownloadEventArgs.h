#pragma once
// The records of the download module: what the manager hands its four
// event lists (start, update, success, failure) and what a helper tells
// its agent. Each lives only for the call that receives it.
#include "framework/core/AnyValue.h"

#include <cstdint>
#include <string>

namespace Framework::Download {

// ---- manager events ----------------------------------------------------------
struct DownloadBaseEventArgs {
    std::int32_t SerialId = 0;
    std::string DownloadPath;
    std::string DownloadUri;
    std::int64_t CurrentLength = 0;
    AnyValue UserData;
};
struct DownloadStartEventArgs : DownloadBaseEventArgs {};
struct DownloadUpdateEventArgs : DownloadBaseEventArgs {};
struct DownloadSuccessEventArgs : DownloadBaseEventArgs {};
struct DownloadFailureEventArgs : DownloadBaseEventArgs {
    std::string ErrorMessage;
};

// ---- helper to agent ----------------------------------------------------------
// Bytes lie in the helper's buffer, valid only during the notification.
// FromStart: a ranged request was answered with the whole file, so what the
// owner kept from before must be dropped.
struct DownloadAgentHelperUpdateBytesEventArgs {
    const std::uint8_t* Bytes = nullptr;
    std::int32_t Offset = 0;
    std::int32_t Length = 0;
    bool FromStart = false;
    // Throws FrameworkException for a missing buffer or a range outside it.
    static DownloadAgentHelperUpdateBytesEventArgs Create(const std::uint8_t* bytes, std::int32_t byteCount,
                                                          std::int32_t offset, std::int32_t length);
};
struct DownloadAgentHelperUpdateLengthEventArgs {
    std::int32_t DeltaLength = 0;
    static DownloadAgentHelperUpdateLengthEventArgs Create(std::int32_t deltaLength);
};
struct DownloadAgentHelperCompleteEventArgs {
    std::int64_t Length = 0;
    static DownloadAgentHelperCompleteEventArgs Create(std::int64_t length);
};
struct DownloadAgentHelperErrorEventArgs {
    bool DeleteDownloading = false;
    std::string ErrorMessage;
};

} // namespace Framework::Download
