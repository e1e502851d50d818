#pragma once
// The records handed to a web request's result callback: code 0 with a
// start record, 1 with a success record, 2 with a failure record. They live
// only for the call; a callback must copy what it keeps.
#include "framework/core/AnyValue.h"
#include "data/files/Bytes.h"

#include <cstdint>
#include <string>

namespace Framework {

struct WebRequestBaseEventArgs {
    virtual ~WebRequestBaseEventArgs() = default;
    std::int32_t SerialId = 0;
    std::string WebRequestUri;
    AnyValue UserData;
};

struct WebRequestStartEventArgs : WebRequestBaseEventArgs {};

struct WebRequestSuccessEventArgs : WebRequestBaseEventArgs {
    Bytes WebResponseBytes;
    const Bytes& GetWebResponseBytes() const { return WebResponseBytes; }
};

struct WebRequestFailureEventArgs : WebRequestBaseEventArgs {
    std::string ErrorMessage;
};

// Helper to agent.
struct WebRequestAgentHelperCompleteEventArgs {
    Bytes WebResponseBytes;
};
struct WebRequestAgentHelperErrorEventArgs {
    std::string ErrorMessage;
};

} // namespace Framework
