#pragma once
// ServerSession — the game's road to the login and data server, when one is
// set (`--server URL` or VEMT_SERVER). Once the data managers exist it logs
// in through the game's login procedure (the phone's account: a visitor of
// the device, or the account `--account ID` signs the phone in to), then the
// version sync brings the saves and the server into line.
//
// Offline play: while the server is away, refusing or answering garbage the
// game plays on and saves locally (versions still count); the login is tried
// again every few seconds, and a failed sync starts over, so what was played
// offline goes up once the server is back. A login the server ends (its
// token missing, invalid or replaced) ends the server's use for the run: the
// saves stay local and go up at the next start. The saves made
// as the game quits are sent before it ends. The remote log goes to the
// same host.
#include "framework/core/AnyValue.h"
#include "engine/scene/Component.h"

#include <memory>

#include <string>
#include <vector>

namespace ZelSDK {
class AppInfoManager;
class ServerLoginProcedure;
}

namespace Framework {

class LoginTransmitter;

class ServerSession : public Kelvo::Component {
public:
    struct Options {
        std::string server;  // empty: no server, local saves only
        std::string account; // the phone's platform account; empty: a visitor of the device
    };
    // Takes "--server URL" and "--account ID" out of the arguments.
    static Options TakeOptions(std::vector<std::string>& arguments);
    // Starts the session on its own scene object; nothing without a server.
    static void Start(const Options& options);
    ~ServerSession() override;

    enum class State { WaitingForGame, LoggingIn, Online, Offline, LoginLost };
    State state() const { return state_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StartRemoteLog(ZelSDK::AppInfoManager* info);
    void Login();
    void RetryLater(const std::string& why);
    void OnLogin(const EventArgs* args);
    void OnRequestError(const EventArgs* args);
    void OnServerCode(const EventArgs* args);
    void OnSyncFailed(const EventArgs* args);
    void OnSyncOver(const EventArgs* args);
    void Listen(bool on);
    // Sends what the quit-time save queued, waiting a moment for it.
    void SendLastSaves();

    Options options_;
    State state_ = State::WaitingForGame;
    double retryAt_ = 0;
    double retryDelay_ = 0;
    // Kept for the end of the run, when the managers that hold them are gone.
    std::shared_ptr<LoginTransmitter> transmitter_;
    std::string token_;
    std::unique_ptr<ZelSDK::ServerLoginProcedure> procedure_;
    double loginDeadline_ = 0;
};

} // namespace Framework
