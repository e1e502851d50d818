#pragma once
// IWebRequestAgentHelper — performs one request at a time for its agent and
// reports the end through the two handlers, from its own frame update.
#include "data/files/Bytes.h"
#include "data/web/WebRequestEventArgs.h"
#include "data/web/WebRequestTask.h"

#include <functional>
#include <string>

namespace Framework {

class IWebRequestAgentHelper {
public:
    using CompleteHandler = std::function<void(const WebRequestAgentHelperCompleteEventArgs&)>;
    using ErrorHandler = std::function<void(const WebRequestAgentHelperErrorEventArgs&)>;

    virtual ~IWebRequestAgentHelper() = default;

    virtual void SetWebRequestAgentHelperComplete(CompleteHandler handler) = 0;
    virtual void SetWebRequestAgentHelperError(ErrorHandler handler) = 0;
    virtual void Request(const std::string& uri, const WebRequestHeaders* headers) = 0;
    virtual void Request(const std::string& uri, const Bytes& postData, const WebRequestHeaders* headers) = 0;
    virtual void Reset() = 0;
    virtual void Shutdown() = 0;
};

} // namespace Framework
