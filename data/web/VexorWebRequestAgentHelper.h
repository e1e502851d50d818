#pragma once
// VexorWebRequestAgentHelper — runs one request on the engine's web request
// and reports its end, with the network statistics, on the frame it is done.
#include "data/web/WebRequestAgentHelperBase.h"
#include "engine/net/WebRequest.h"

#include <memory>

namespace Framework {

class VexorWebRequestAgentHelper : public WebRequestAgentHelperBase {
public:
    void SetWebRequestAgentHelperComplete(CompleteHandler handler) override { complete_ = std::move(handler); }
    void SetWebRequestAgentHelperError(ErrorHandler handler) override { error_ = std::move(handler); }
    void Request(const std::string& uri, const WebRequestHeaders* headers) override;
    void Request(const std::string& uri, const Bytes& postData, const WebRequestHeaders* headers) override;
    void Reset() override { request_.reset(); }
    // Ends the request and destroys the helper's scene object.
    void Shutdown() override;

protected:
    // One frame's look at the request in flight.
    void Update() override;

private:
    bool HasHandlers() const;
    void Send(std::unique_ptr<Kelvo::WebRequest> request, const WebRequestHeaders* headers);

    std::unique_ptr<Kelvo::WebRequest> request_;
    CompleteHandler complete_;
    ErrorHandler error_;
    double sendTime_ = 0;
};

} // namespace Framework
