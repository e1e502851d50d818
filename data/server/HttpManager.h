#pragma once
// HttpManager — the client of the login and data server. Init makes the one
// login transmitter, through which the request builders send; Send sends any
// protocol through the static address table and the action registry.
//
//   HttpManager::Instance().Init("http://127.0.0.1:8765", nullptr);
//   HttpManager::Instance().LoginTransmitter()->Send(3, &loginRequest);
//
// A component on its own scene object "HttpManager", which survives scene
// loads; once per frame it updates every transmitter of its table.
#include "data/server/LoginTransmitter.h"
#include "data/server/ServerRecords.h"
#include "data/web/WebRequestEventArgs.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Framework {

// Lets the application accept requests the built-in rule refuses.
class IProtocolVerify {
public:
    virtual ~IProtocolVerify() = default;
    virtual bool VerifyProtocolByRequestData(int id, const IRequesData* record) = 0;
};

class HttpManager : public Kelvo::Component {
public:
    static HttpManager& Instance();
    // Whether an instance exists (without making one).
    static bool HasInstance() { return instance_ != nullptr; }

    // ---- lifecycle ---------------------------------------------------------
    void Init(const std::string& baseUrl, IProtocolVerify* verify);
    // Sends what the upload queue holds, then forgets the transmitters.
    void Dispose();
    bool IsInit() const { return initialised_; }

    // ---- transmitters --------------------------------------------------------
    template <class T>
    std::shared_ptr<T> CreateTransmotter(const std::string& baseUrl) {
        auto transmitter = std::make_shared<T>();
        transmitter->SetId(NextTransmitterId());
        transmitter->SetBaseUrl(baseUrl);
        transmitters_[transmitter->Id()] = transmitter;
        return transmitter;
    }
    std::shared_ptr<BaseHttpNetTransmitter> GetTransmotter(int id) const;
    const std::shared_ptr<Framework::LoginTransmitter>& LoginTransmitter() const { return login_; }

    // ---- sending -------------------------------------------------------------
    void Send(int id, const IRequesData* record);
    void RequestServerTime();
    void RequestUserExists();
    void RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId, std::int64_t guestUid);
    void UploadUserExtNet(const std::string& userExt);
    void QueueGameData(const std::string& key, const std::string& json);
    void UploadGameData(const std::map<std::string, std::string>& datas);
    void RequestPlayerData(const std::vector<std::string>& keys);
    void RequestDataVersions();
    static void SetLoginToken(const ResponseLoginInfo& reply);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    int NextTransmitterId() const;
    bool VerifyRequest(int id, const IRequesData* record) const;
    void OnWebRequestEvent(int kind, const WebRequestBaseEventArgs& args);

    std::shared_ptr<Framework::LoginTransmitter> login_;
    bool initialised_ = false;
    std::map<int, std::shared_ptr<BaseHttpNetTransmitter>> transmitters_;
    IProtocolVerify* verify_ = nullptr;
    static inline HttpManager* instance_ = nullptr;
};

} // namespace Framework
