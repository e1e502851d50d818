#pragma once
// The request and reply records of the login and data server. A request
// writes its members in declaration order (an unset text is null); a reply
// reads the members it knows, keeps its defaults for those the reply lacks
// or that have another type, and ignores the rest.
//
// Index: requests · replies · reading
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

using OptionalText = std::optional<std::string>;

// ---- requests -------------------------------------------------------------

// Marker of the request records; each writes itself as one JSON object.
struct IRequesData {
    virtual ~IRequesData() = default;
    virtual nlohmann::ordered_json ToJson() const = 0;
    virtual const char* TypeName() const = 0;
};

struct RequestLogin : IRequesData {
    OptionalText userId, userCategory, userExt, phone, channel, env, packVersion, deviceID, packId, os;
    nlohmann::ordered_json ToJson() const override;
    const char* TypeName() const override { return "RequestLogin"; }
};

struct RequestForcedBind : IRequesData {
    OptionalText userId, guestUserId;
    nlohmann::ordered_json ToJson() const override;
    const char* TypeName() const override { return "RequestForcedBind"; }
};

struct RequestList : IRequesData {
    std::vector<std::string> keys;
    nlohmann::ordered_json ToJson() const override;
    const char* TypeName() const override { return "RequestList"; }
};

struct RequestOtherList : IRequesData {
    std::int64_t uid = 0;
    std::vector<std::string> keys;
    nlohmann::ordered_json ToJson() const override;
    const char* TypeName() const override { return "RequestOtherList"; }
};

struct RequestSendGameData : IRequesData {
    std::map<std::string, std::string> Datas;
    nlohmann::ordered_json ToJson() const override;
    const char* TypeName() const override { return "RequestSendGameData"; }
};

struct CutoverLoginData : IRequesData {
    OptionalText userId, guestUserId;
    std::int64_t guestUid = 0;
    bool keepGuestUserId = false;
    OptionalText attachment;
    nlohmann::ordered_json ToJson() const override;
    const char* TypeName() const override { return "CutoverLoginData"; }
};

struct LoginOutData : IRequesData {
    std::int32_t mode = 0;
    OptionalText userId;
    nlohmann::ordered_json ToJson() const override;
    const char* TypeName() const override { return "LoginOutData"; }
};

struct UploadUserExtData : IRequesData {
    OptionalText userExt;
    nlohmann::ordered_json ToJson() const override;
    const char* TypeName() const override { return "UploadUserExtData"; }
};

// ---- replies --------------------------------------------------------------

struct IResponseData {
    std::string msg;
    std::int32_t code = 0;
};

struct ServerTimeData { std::int64_t nowTime = 0; };
struct LoginInfoData {
    std::int64_t uid = 0;
    std::string shortId;
    bool isNewPlayer = false, isDataUploaded = false, isNewDevice = false;
    std::string userId, attachment, token, userExt, openId;
    std::int32_t lobby = 0;
    std::vector<std::int32_t> haroute;
    std::string lobbyHost, param;
};
struct BindLoginData { std::int64_t uid = 0; std::string userId, token; };
struct PlayerData {
    std::map<std::string, std::string> data;
    std::map<std::string, std::int32_t> version;
};
struct OtherPlayerData { std::int64_t uid = 0; std::map<std::string, std::string> data; };
struct GameDataVersionData {
    std::map<std::string, std::int32_t> version;
};
struct LoginOutReplyData { std::int64_t timeUnReg = 0, uid = 0; std::int32_t state = 0; std::string userId; };
struct UserAttachmentInfo { std::string attachment, userId; };
struct GetAttachementData { std::vector<UserAttachmentInfo> list; };
// Replies of the protocol that no action reads yet.
struct DataVersionListData { std::map<std::string, std::int32_t> version; };
struct UserExistsData { std::int64_t uid = 0; bool exists = false; };
struct DataKeysData { std::vector<std::string> Keys; };
struct DeviceIdData { std::string deviceId; };

template <class Data>
struct ResponseOf : IResponseData {
    Data data;
};
using ResponseServerTime = ResponseOf<ServerTimeData>;
using ResponseLoginInfo = ResponseOf<LoginInfoData>;
using ResponseBindLogin = ResponseOf<BindLoginData>;
using ResponsePlayerData = ResponseOf<PlayerData>;
using ResponseOtherPlayerData = ResponseOf<OtherPlayerData>;
using ResponseGameDataVersion = ResponseOf<GameDataVersionData>;
using ResponseLoginOut = ResponseOf<LoginOutReplyData>;
using ResponseGetAttachement = ResponseOf<GetAttachementData>;
using ResponseDataVersionList = ResponseOf<DataVersionListData>;
using ResponseUserExists = ResponseOf<UserExistsData>;
using ResponseDataKeys = ResponseOf<DataKeysData>;
using ResponseDeviceId = ResponseOf<DeviceIdData>;

// ---- reading --------------------------------------------------------------

namespace ServerReply {

// The reply text as a JSON object; none when it is not one.
std::optional<nlohmann::json> Parse(const std::string& text);
// The common members; none when the text is not a JSON object.
std::optional<IResponseData> ReadBase(const std::string& text);

void Read(const nlohmann::json& data, ServerTimeData& out);
void Read(const nlohmann::json& data, LoginInfoData& out);
void Read(const nlohmann::json& data, BindLoginData& out);
void Read(const nlohmann::json& data, PlayerData& out);
void Read(const nlohmann::json& data, OtherPlayerData& out);
void Read(const nlohmann::json& data, GameDataVersionData& out);
void Read(const nlohmann::json& data, LoginOutReplyData& out);
void Read(const nlohmann::json& data, GetAttachementData& out);
void Read(const nlohmann::json& data, DataVersionListData& out);
void Read(const nlohmann::json& data, UserExistsData& out);
void Read(const nlohmann::json& data, DataKeysData& out);
void Read(const nlohmann::json& data, DeviceIdData& out);

// The whole reply; an unreadable text gives the defaults with code -1.
template <class Data>
ResponseOf<Data> ReadReply(const std::string& text) {
    ResponseOf<Data> reply;
    const auto json = Parse(text);
    if (!json) {
        reply.code = -1;
        return reply;
    }
    if (const auto base = ReadBase(text)) static_cast<IResponseData&>(reply) = *base;
    if (const auto data = json->find("data"); data != json->end() && data->is_object()) Read(*data, reply.data);
    return reply;
}

} // namespace ServerReply

} // namespace Framework
