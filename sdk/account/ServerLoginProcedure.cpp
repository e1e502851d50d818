/*
 * Carries a login from the phone's account to the login server and keeps track of how far it got.
 * Begin asks the account manager, whose answer arrives in one of the two login callbacks and goes
 * on to SendLogin, which stores the user in user_ and sends the request. ServerAccepted has to
 * follow with the server's reply; it sets accepted_, which the later cancel needs. Fail is the
 * common exit for refused answers and a missing transmitter.
 */
#include "sdk/account/ServerLoginProcedure.h"

#include "framework/log/CLog.h"
#include "data/server/HttpManager.h"
#include "data/server/HttpProtocol.h"
#include "data/server/LoginTransmitter.h"
#include "data/server/ServerRecords.h"
#include "engine/core/Log.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/bridge/AppInfoManager.h"

namespace ZelSDK {

using Framework::CLog;

ServerLoginProcedure::~ServerLoginProcedure() {
    AppUserManager* users = AppUserManager::Instance();
    // Only a pointer to this object is cleared, so a procedure registered later stays in place.
    if (users && users->LoginProcedure == this) users->LoginProcedure = nullptr;
    Framework::AccountState::Current().hasLoginProcedure = false;
}

void ServerLoginProcedure::Init(const std::string& first, const std::string&) {
    server_ = first;
    Framework::AccountState::Current().hasLoginProcedure = true;
    if (AppUserManager* users = AppUserManager::Instance()) users->LoginProcedure = this;
}

// Type "0" wins even when a user id is present, and an empty id makes a visitor of any other type.
bool ServerLoginProcedure::IsVisitor(const LoginUserData& user) { return user.type == "0" || user.userId.empty(); }

namespace {

// A visitor of this device: the device id is its user id.
LoginUserData DeviceGuest() {
    LoginUserData guest;
    guest.type = "0";
    // Without the info manager both ids stay empty, but type "0" still marks the user as a
    // visitor.
    if (AppInfoManager* info = AppInfoManager::Instance()) guest.deviceId = info->GetDeviceId();
    guest.userId = guest.deviceId;
    return guest;
}

} // namespace

void ServerLoginProcedure::Begin() {
    accepted_ = false;
    AppUserManager* users = AppUserManager::Instance();
    if (!users) {
        // No phone account to ask: the guest of this device.
        return SendLogin(DeviceGuest());
    }
    // Set again because Init skips this when the account manager does not exist yet; it must come
    // before the request, whose answer is delivered through this pointer.
    users->LoginProcedure = this;
    users->ServerLoginAppStatic();
}

void ServerLoginProcedure::loginCallback(int code, const std::string&) {
    // The older login answers only with a code: the device's guest on success.
    if (code != 1) return Fail("the phone's login failed (" + std::to_string(code) + ")");
    SendLogin(DeviceGuest());
}

void ServerLoginProcedure::loginCallback3p0(int code, const std::optional<LoginUserData>& user) {
    // Code 1 without a user also counts as a failure, so the dereference below has a value.
    if (code != 1 || !user) return Fail("the phone's account login failed (" + std::to_string(code) + ")");
    SendLogin(*user);
}

void ServerLoginProcedure::SendLogin(const LoginUserData& user) {
    user_ = user;
    Framework::RequestLogin request;
    const bool visitor = IsVisitor(user);
    request.userCategory = visitor ? "guest" : "account";
    AppInfoManager* info = AppInfoManager::Instance();
    // Filled before userId, which falls back to it: an empty user id with device id "d1" sends
    // "d1" in both fields.
    request.deviceID = !user.deviceId.empty() ? user.deviceId : info ? info->GetDeviceId() : std::string();
    // A visitor logs in under the device id.
    request.userId = !user.userId.empty() ? user.userId : *request.deviceID;
    if (info) request.packVersion = info->GetVersionName();
    request.os = "linux";
    CLog::NetLog(std::string("Login: ") + (visitor ? "guest of this device" : "platform account") + " to " + server_);
    const auto& transmitter = Framework::HttpManager::Instance().LoginTransmitter();
    if (!transmitter) return Fail("the server client is not set up");
    transmitter->Send(static_cast<int>(Framework::HttpProtocolType::Login), &request);
}

void ServerLoginProcedure::ServerAccepted(const Framework::LoginInfoData& reply) {
    // A reply with no login under way, for example after a cancel has reset user_, changes
    // nothing.
    if (!user_) return;
    accepted_ = true;
    serverUserId_ = reply.userId;
    accountType = IsVisitor(*user_) ? AccountType::Tourist : AccountType::Account;
    IsLoginInvalid = false;
    LoginUserFile::SaveLoginUserInfo(*user_);
}

void ServerLoginProcedure::SdkLinginOutCallBack() {
    // The account is gone: the server unregisters it, then the local data goes.
    if (accepted_ && user_) {
        if (const auto& transmitter = Framework::HttpManager::Instance().LoginTransmitter())
            transmitter->RequestLoginOut(1, serverUserId_);
    }
    Kelvo::Log::Warning("Login: the platform account was cancelled; the local saves are cleared");
    LoginUserFile::DeleteLoginInfo();
    accountType = AccountType::None;
    accepted_ = false;
    user_.reset();
}

void ServerLoginProcedure::LoginInvalid(int code) {
    // user_ and the login file stay, but a cancel from here on sends no unregister request until
    // the server accepts again.
    accepted_ = false;
    CLog::NetLog("Login: the server ended the login (" + std::to_string(code) + ")");
}

void ServerLoginProcedure::Fail(const std::string& why) {
    accepted_ = false;
    accountType = AccountType::None;
    // A set handler takes the place of the warning, so logging the reason is then up to it.
    if (OnFailed) OnFailed(why);
    else Kelvo::Log::Warning("Login: " + why);
}

} // namespace ZelSDK
