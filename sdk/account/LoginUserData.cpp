/*
 * Converts a user record between three forms: the Java side's map text, JSON, and the struct. All
 * three conversions walk kFields, so a field missing from that table is neither read nor written.
 * LoginUserFile puts the stored form on disk through SdkFiles and reads it back through FromJson.
 * The two readers return nullopt when there is no usable record, so callers must check before
 * using the result.
 */
#include "sdk/account/LoginUserData.h"

#include "framework/log/CLog.h"
#include "data/settings/GamePath.h"
#include "engine/core/Log.h"
#include "sdk/bridge/SdkFiles.h"
#include "sdk/purchase/IapFiles.h"

#include <array>
#include <map>
#include <utility>

namespace ZelSDK {
namespace {

using Field = std::string LoginUserData::*;

// The fields in their order, under their own names.
const std::array<std::pair<const char*, Field>, 24> kFields = {{
    {"userId", &LoginUserData::userId},       {"userName", &LoginUserData::userName},
    {"password", &LoginUserData::password},   {"nickName", &LoginUserData::nickName},
    {"icon", &LoginUserData::icon},           {"phone", &LoginUserData::phone},
    {"age", &LoginUserData::age},             {"gender", &LoginUserData::gender},
    {"email", &LoginUserData::email},         {"type", &LoginUserData::type},
    {"openId", &LoginUserData::openId},       {"unionId", &LoginUserData::unionId},
    {"qq_vipLevel", &LoginUserData::qq_vipLevel}, {"qq_yellowVipLevel", &LoginUserData::qq_yellowVipLevel},
    {"city", &LoginUserData::city},           {"province", &LoginUserData::province},
    {"country", &LoginUserData::country},     {"lon", &LoginUserData::lon},
    {"lat", &LoginUserData::lat},             {"app_version", &LoginUserData::app_version},
    {"app_name", &LoginUserData::app_name},   {"plat", &LoginUserData::plat},
    {"ext", &LoginUserData::ext},             {"deviceId", &LoginUserData::deviceId},
}};

std::string Trim(const std::string& text) {
    // The early return for blank text matters: substr throws when its start is npos.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// "{a=1, b=2}": the Java side's map text, no escaping; a first key wins.
std::map<std::string, std::string> DataParseUserInfo(const std::string& data) {
    // For "{a=1, b=2}" the body becomes "a=1, b=2", which splits into "a=1" and " b=2". Trimming
    // the key turns " b" into "b" so that it matches kFields, while the value is kept exactly as
    // it came.
    std::string body = data;
    while (!body.empty() && body.front() == '{') body.erase(0, 1);
    while (!body.empty() && body.back() == '{') body.pop_back();
    while (!body.empty() && body.front() == '}') body.erase(0, 1);
    while (!body.empty() && body.back() == '}') body.pop_back();
    std::map<std::string, std::string> table;
    size_t start = 0;
    // The last piece has no comma after it, so min ends it at the body's size; start then becomes
    // size + 1 and the loop stops. An empty body gives a single empty piece and so an empty table.
    while (start <= body.size()) {
        const size_t comma = std::min(body.find(',', start), body.size());
        const std::string piece = body.substr(start, comma - start);
        // Only the first '=' splits, so "ext=a=b" stores "a=b" under "ext". A piece without '='
        // adds nothing.
        if (const auto equals = piece.find('='); equals != std::string::npos)
            table.emplace(Trim(piece.substr(0, equals)), piece.substr(equals + 1));
        start = comma + 1;
    }
    return table;
}

} // namespace

LoginUserData LoginUserData::FromJson(const nlohmann::json& json) {
    LoginUserData user;
    if (!json.is_object()) return user;
    for (const auto& [key, field] : kFields) {
        const auto found = json.find(key);
        // The type check comes before get, which would throw on a number or null.
        if (found != json.end() && found->is_string()) user.*field = found->get<std::string>();
    }
    return user;
}

nlohmann::json LoginUserData::ToStoredJson() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, field] : kFields) {
        // Empty fields are written as well, so the stored object has the same keys for every user.
        if (field != &LoginUserData::password) json[key] = this->*field;
    }
    return json;
}

std::string LoginUserFile::Path() { return Framework::GamePath::Instance().UserDataPath() + SaveFileName; }

std::optional<LoginUserData> LoginUserFile::ResolveUserInfo(const std::string& userStr) {
    if (userStr.empty()) {
        Framework::CLog::Log("Login:用户数据解析失败，用户数据为空");
        return std::nullopt;
    }
    const auto table = DataParseUserInfo(userStr);
    // "{}" ends here. Text whose keys are all unknown still passes and yields a record with every
    // field empty.
    if (table.empty()) {
        Framework::CLog::Log("Login:用户数据解析失败，DataParseUserInfo返回的集合为空！");
        return std::nullopt;
    }
    LoginUserData user;
    for (const auto& [key, field] : kFields) {
        if (const auto found = table.find(key); found != table.end()) user.*field = found->second;
    }
    return user;
}

std::optional<LoginUserData> LoginUserFile::ReadLoginUserInfo() {
    const auto document = SdkFiles::ReadEnciphered(Path());
    if (!document || !document->is_object()) return std::nullopt;
    LoginUserData user = LoginUserData::FromJson(*document);
    // A password kept by an older version is read, then dropped at the next save.
    if (!user.password.empty()) Kelvo::Log::Info("Login: 本地登录文件含旧版密码字段，下次保存时去除");
    return user;
}

void LoginUserFile::SaveLoginUserInfo(const LoginUserData& user) { SdkFiles::WriteEnciphered(Path(), user.ToStoredJson()); }

void LoginUserFile::DeleteLoginInfo() { SdkFiles::Delete(Path()); }

void LoginUserFile::DeleteSDKCashInfo() {
    IapFiles::DeleteCommodityInfo();
    DeleteLoginInfo();
}

} // namespace ZelSDK
