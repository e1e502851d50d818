#pragma once
// BaseHttpNetTransmitter — sends the protocol requests of one server: its
// own base address, one address and one response action per protocol id.
// A reply reaches the action as its raw text, also when its code is not 0
// (that code is broadcast as "GF_HttpServerErrorCode" first); a transport
// failure or a reply that is not a JSON object is broadcast as
// "GF_HttpWebRequestError" and reaches no action.
//
// Owned by shared pointers: a reply still in flight after the transmitter is
// gone is dropped, never delivered to freed memory.
#include "data/server/ServerRecords.h"
#include "data/web/WebRequestEventArgs.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Framework {

class BaseHttpNetTransmitter : public std::enable_shared_from_this<BaseHttpNetTransmitter> {
public:
    using ResponseAction = std::function<void(const std::string& reply)>;
    using Body = std::optional<nlohmann::ordered_json>;

    virtual ~BaseHttpNetTransmitter() = default;

    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }
    void SetBaseUrl(const std::string& url) { m_baseUrl = url; }
    const std::string& BaseUrl() const { return m_baseUrl; }
    bool IsDisposed() const { return disposed_; }

    // ---- in slot order ---------------------------------------------------
    virtual void Dispose();
    virtual void Update() {}
    virtual void ClearProtocols();
    virtual void InitProtocol() {}

    // Keeps the first address and action of an id.
    void AddHttpProtocol(int id, const std::string& url, ResponseAction action);
    // A record is posted as JSON; none makes a GET without a body.
    void Send(int id, const IRequesData* record);

protected:
    // A request that may be a repeat of a failed one.
    void SendBody(int id, Body body, int attempt);
    // Hooks for the subclass, after the common handling.
    virtual void OnRequestFailed(int id, const Body& body, int attempt, int code) {}
    // Hands a reply to its action; a subclass may tell the action which
    // request the reply answers.
    virtual void RunAction(int id, const Body& body, const ResponseAction& action, const std::string& text) {
        action(text);
    }
    virtual void OnRequestAnswered(int id) {}

    std::string m_baseUrl;

private:
    void OnWebRequestEvent(int kind, const WebRequestBaseEventArgs& args, const Body& body, int attempt);

    int id_ = 0;
    std::map<int, std::string> urls_;
    std::map<int, ResponseAction> actions_;
    bool disposed_ = false;
};

} // namespace Framework
