#pragma once
// ZelSDK::ServerLoginProcedure — the game's login procedure: the phone's
// account login carried on to the login and data server.
//
//   procedure.Init(serverUrl, "");
//   procedure.Begin();          // the phone's server login, then "/auth/login"
//   ...                         // "GF_ReceiveLogin" from the client, then:
//   procedure.ServerAccepted(reply);
//
// A visitor of the phone logs in under its device id (the server names the
// guest's account); a signed-in platform account logs in under its user id. The record of the
// user goes to the login file once the server has taken it. A cancelled
// account is unregistered on the server before the local data goes.
//
// Saving is never held off while the server is asked: with the server away
// the game plays on and its quit-time save must still reach the disk.
#include "sdk/account/ILoginProcedure.h"

#include <functional>
#include <optional>
#include <string>

namespace Framework {
struct LoginInfoData;
}

namespace ZelSDK {

class ServerLoginProcedure final : public ILoginProcedure {
public:
    ~ServerLoginProcedure() override;

    // first: the server's address, only for the log; the second is not read.
    void Init(const std::string& first, const std::string& second) override;
    // Asks the phone for its account (the answer comes back through the
    // account manager); without the account manager, logs in as the guest
    // of this device at once.
    void Begin();
    // The server took the login: the account mode and the login file follow.
    void ServerAccepted(const Framework::LoginInfoData& reply);
    // A login that cannot go on (why, for the log); the caller tries again later.
    std::function<void(const std::string& why)> OnFailed;

    const std::optional<LoginUserData>& user() const { return user_; }

    // ---- answers of the account manager -------------------------------------------
    void loginCallback(int code, const std::string& data) override;
    void loginCallback3p0(int code, const std::optional<LoginUserData>& user) override;
    void SdkLinginOutCallBack() override;
    void LoginInvalid(int code) override;

    // A visitor: the phone's type "0", or no user id at all.
    static bool IsVisitor(const LoginUserData& user);

private:
    void SendLogin(const LoginUserData& user);
    void Fail(const std::string& why);

    std::string server_;
    std::optional<LoginUserData> user_;   // the user of the login under way or held
    bool accepted_ = false;               // the server took user_
    std::string serverUserId_;            // the account's name on the server
};

} // namespace ZelSDK
