#include "data/server/ServerRecords.h"

namespace Framework {

namespace {

using ojson = nlohmann::ordered_json;
using nlohmann::json;

ojson Text(const OptionalText& text) { return text ? ojson(*text) : ojson(nullptr); }

// Member readers: a member of another type keeps the default.
void Get(const json& from, const char* name, std::string& out) {
    if (const auto it = from.find(name); it != from.end() && it->is_string()) out = it->get<std::string>();
}
template <class Int>
    requires std::is_integral_v<Int>
void Get(const json& from, const char* name, Int& out) {
    const auto it = from.find(name);
    if (it == from.end()) return;
    if constexpr (std::is_same_v<Int, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else if (it->is_number_integer()) {
        out = it->get<Int>();
    }
}
void Get(const json& from, const char* name, std::map<std::string, std::string>& out) {
    const auto it = from.find(name);
    if (it == from.end() || !it->is_object()) return;
    for (const auto& [key, value] : it->items())
        if (value.is_string()) out[key] = value.get<std::string>();
}
void Get(const json& from, const char* name, std::vector<std::string>& out) {
    const auto it = from.find(name);
    if (it == from.end() || !it->is_array()) return;
    for (const json& entry : *it)
        if (entry.is_string()) out.push_back(entry.get<std::string>());
}
void Get(const json& from, const char* name, std::map<std::string, std::int32_t>& out) {
    const auto it = from.find(name);
    if (it == from.end() || !it->is_object()) return;
    for (const auto& [key, value] : it->items())
        if (value.is_number_integer()) out[key] = value.get<std::int32_t>();
}

} // namespace

ojson RequestLogin::ToJson() const {
    return ojson{{"userId", Text(userId)},           {"userCategory", Text(userCategory)},
                 {"userExt", Text(userExt)},         {"phone", Text(phone)},
                 {"channel", Text(channel)},         {"env", Text(env)},
                 {"packVersion", Text(packVersion)}, {"deviceID", Text(deviceID)},
                 {"packId", Text(packId)},           {"os", Text(os)}};
}

ojson RequestForcedBind::ToJson() const { return ojson{{"userId", Text(userId)}, {"guestUserId", Text(guestUserId)}}; }

ojson RequestList::ToJson() const { return ojson{{"keys", keys}}; }

ojson RequestOtherList::ToJson() const { return ojson{{"uid", uid}, {"keys", keys}}; }

ojson RequestSendGameData::ToJson() const {
    ojson body{{"Datas", ojson::object()}};
    for (const auto& [key, text] : Datas) body["Datas"][key] = text;
    return body;
}

ojson CutoverLoginData::ToJson() const {
    return ojson{{"userId", Text(userId)},
                 {"guestUserId", Text(guestUserId)},
                 {"guestUid", guestUid},
                 {"keepGuestUserId", keepGuestUserId},
                 {"attachment", Text(attachment)}};
}

ojson LoginOutData::ToJson() const { return ojson{{"mode", mode}, {"userId", Text(userId)}}; }

ojson UploadUserExtData::ToJson() const { return ojson{{"userExt", Text(userExt)}}; }

namespace ServerReply {

std::optional<json> Parse(const std::string& text) {
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

std::optional<IResponseData> ReadBase(const std::string& text) {
    const auto parsed = Parse(text);
    if (!parsed) return std::nullopt;
    IResponseData base;
    Get(*parsed, "msg", base.msg);
    Get(*parsed, "code", base.code);
    return base;
}

void Read(const json& data, ServerTimeData& out) { Get(data, "nowTime", out.nowTime); }

void Read(const json& data, LoginInfoData& out) {
    Get(data, "uid", out.uid);
    Get(data, "shortId", out.shortId);
    Get(data, "isNewPlayer", out.isNewPlayer);
    Get(data, "isDataUploaded", out.isDataUploaded);
    Get(data, "isNewDevice", out.isNewDevice);
    Get(data, "userId", out.userId);
    Get(data, "attachment", out.attachment);
    Get(data, "token", out.token);
    Get(data, "userExt", out.userExt);
    Get(data, "openId", out.openId);
    Get(data, "lobby", out.lobby);
    if (const auto it = data.find("haroute"); it != data.end() && it->is_array())
        for (const json& route : *it)
            if (route.is_number_integer()) out.haroute.push_back(route.get<std::int32_t>());
    Get(data, "lobbyHost", out.lobbyHost);
    Get(data, "param", out.param);
}

void Read(const json& data, BindLoginData& out) {
    Get(data, "uid", out.uid);
    Get(data, "userId", out.userId);
    Get(data, "token", out.token);
}

void Read(const json& data, PlayerData& out) {
    Get(data, "data", out.data);
    Get(data, "version", out.version);
}

void Read(const json& data, OtherPlayerData& out) {
    Get(data, "uid", out.uid);
    Get(data, "data", out.data);
}

void Read(const json& data, GameDataVersionData& out) { Get(data, "version", out.version); }

void Read(const json& data, LoginOutReplyData& out) {
    Get(data, "timeUnReg", out.timeUnReg);
    Get(data, "uid", out.uid);
    Get(data, "state", out.state);
    Get(data, "userId", out.userId);
}

void Read(const json& data, GetAttachementData& out) {
    const auto it = data.find("list");
    if (it == data.end() || !it->is_array()) return;
    for (const json& entry : *it) {
        if (!entry.is_object()) continue;
        UserAttachmentInfo info;
        Get(entry, "attachment", info.attachment);
        Get(entry, "userId", info.userId);
        out.list.push_back(std::move(info));
    }
}

void Read(const json& data, DataVersionListData& out) { Get(data, "version", out.version); }

void Read(const json& data, UserExistsData& out) {
    Get(data, "uid", out.uid);
    Get(data, "exists", out.exists);
}

void Read(const json& data, DataKeysData& out) { Get(data, "Keys", out.Keys); }

void Read(const json& data, DeviceIdData& out) { Get(data, "deviceId", out.deviceId); }

} // namespace ServerReply

} // namespace Framework
