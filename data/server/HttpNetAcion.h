#pragma once
// HttpNetAcion — the response actions of the login and data server: each
// reads one protocol's reply text and turns it into broadcasts, the login
// token, the data managers' server time or a step of the game-data sync.
// Also the registry protocol id → actions that HttpManager::Send uses.
#include <map>
#include <string>
#include <vector>

namespace Framework {

class HttpNetAcion {
public:
    // Plain functions, so two registrations of one action compare equal.
    using NetAction = void (*)(const std::string& reply);

    // ---- registry ---------------------------------------------------------
    static void SetResponseActcion(int id, NetAction action);
    static void RemoveResponseActcion(int id, NetAction action);
    static void RegisterDefaultActions();
    static void ClearActions() { registry_.clear(); }
    // The id's actions, or none with a warning.
    static const std::vector<NetAction>* GetActions(int id);
    // The action of the id in the protocol table (HttpProtocol's ids), or none.
    static NetAction ActionOf(int id);

    // ---- the actions -------------------------------------------------------
    static void HeartNetAction(const std::string&) {}
    static void ServerTimeNetAction(const std::string& reply);
    static void LoginNetAction(const std::string& reply);
    static void UpLoadPlayerDataNetAction(const std::string& reply);
    static void GetAllPlayerDataNetAction(const std::string&) {}
    static void GetPlayerDataNetAction(const std::string& reply);
    static void DeletePlayerDataNetAction(const std::string&) {}
    static void GetOtherPlayerDataNetAction(const std::string& reply);
    static void UploadCommonDataNetAction(const std::string&) {}
    static void GetCommonDataNetAction(const std::string&) {}
    static void DeleteCommonDataNetAction(const std::string&) {}
    static void ReceiveGameDataVersion(const std::string& reply);
    static void ReceiveUserIsExists(const std::string&) {}
    static void ReceiveCutoverLoginData(const std::string& reply);
    static void LoginOutNetAction(const std::string& reply);
    static void UploadUserExtNetAction(const std::string&) {}
    static void ReceiveForcedBind(const std::string& reply);
    static void DataUploadedNetAction(const std::string& reply);
    static void ReceiveUserAttachment(const std::string& reply);
    static void HitRankNetAction(const std::string&) {}
    static void GetRankInfoNetAction(const std::string&) {}

private:
    static inline std::map<int, std::vector<NetAction>> registry_;
};

} // namespace Framework
