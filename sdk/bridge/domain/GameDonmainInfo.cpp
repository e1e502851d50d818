/*
 * Turns the domain text into plain structs and writes them to the engine log. Parse reads the
 * group and the publisher, then the game list, then the two keyed tables, and gives no result only
 * when the root is not an object. ObjectOr lets an absent table count as an empty one, and
 * XYXSDKBizName supplies the names by which DomainIsolationMgr searches the SDK table.
 */
#include "sdk/bridge/domain/GameDonmainInfo.h"

#include "engine/core/Log.h"
#include "sdk/bridge/JsonFields.h"

#include <iterator>

#include <nlohmann/json.hpp>

namespace ZelSDK {
namespace {

using nlohmann::json;

// Returns a reference, either into `parent` or to the static empty object, so it must not be used
// after `parent` is gone. A missing key and a value of another type both give the empty object,
// and a loop over it runs zero times.
const json& ObjectOr(const json& parent, const char* key) {
    static const json empty = json::object();
    const auto found = parent.find(key);
    return found != parent.end() && found->is_object() ? *found : empty;
}

} // namespace

const char* XYXSDKBizName(XYXSDKBiz biz) {
    // The enum value is the index, so the names must stay in the enum's order: pay is 3 and
    // names[3] is "pay". A new service needs an entry in both places.
    static const char* const names[] = {"adscfg", "Event", "remotecfg", "pay", "rn", "feedback", "codeman",
                                        "keenword", "bvcfg", "datatrack", "announcement", "utils", "utils4", "adsreport"};
    // A negative value turns into a very large size_t here, so the single upper-bound test below
    // covers both ends and gives "".
    const auto index = static_cast<size_t>(biz);
    return index < std::size(names) ? names[index] : "";
}

std::optional<GameDonmainInfo> GameDonmainInfo::Parse(const std::string& text) {
    // The `false` turns parse exceptions off: malformed text becomes a discarded value, which is
    // no object. Broken syntax and a valid root such as [1] therefore both end at the next check.
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    const JsonFields root(document, "Domain");
    GameDonmainInfo info;
    info.group = root.Get<std::string>("group");
    const JsonFields publish = root.Object("publish");
    info.publish.keyword = publish.Get<std::string>("keyword");
    info.publish.name = publish.Get<std::string>("name");
    info.publish.domain = publish.Get<std::string>("domain");
    for (const JsonFields& entry : root.Objects("game")) {
        Game game;
        game.game_key = entry.Get<std::string>("game_key");
        for (const JsonFields& d : entry.Objects("domains")) {
            Game::Domains domain;
            domain.biz = d.Get<std::string>("biz");
            domain.domain = d.Get<std::string>("domain");
            domain.port = d.Get("port", 0);
            domain.protocol = d.Get<std::string>("protocol");
            game.domains.push_back(std::move(domain));
        }
        info.game.push_back(std::move(game));
    }
    // items() only refers to the table, which works because `document` and the static empty object
    // both outlive the loop.
    for (const auto& [key, value] : ObjectOr(document, "sdk").items()) {
        const JsonFields entry(value, "Domain.sdk");
        SdkDomain domain;
        domain.biz = entry.Get<std::string>("biz");
        domain.domain = entry.Get<std::string>("domain");
        domain.accelerate = entry.Get<std::string>("accelerate");
        domain.ip = entry.Get<std::string>("ip");
        // Filed under the JSON key, not the entry's own "biz" field; GetSDKDomain searches by this
        // key, while the log prints the field.
        info.sdk.emplace(key, std::move(domain));
    }
    for (const auto& [key, value] : ObjectOr(document, "cdn").items()) {
        const JsonFields entry(value, "Domain.cdn");
        CDNDomain domain;
        domain.cdn_key = entry.Get<std::string>("cdn_key");
        domain.domain = entry.Get<std::string>("domain");
        info.cdn.emplace(key, std::move(domain));
    }
    return info;
}

void GameDonmainInfo::Log(int logLv) const {
    auto line = [](const std::string& text) { Kelvo::Log::Info(text); };
    line("==========================当前游戏的域名信息=================================");
    line("当前域名组：" + group);
    line("隐私协议信息: 主体key[" + publish.keyword + "] 主体名称[" + publish.name + "] 域名[" + publish.domain + "]");
    for (const Game& entry : game) {
        line("游戏[" + entry.game_key + "]使用到如下[" + std::to_string(entry.domains.size()) + "]个域名:");
        for (const Game::Domains& d : entry.domains)
            line("游戏名称[" + entry.game_key + "] 业务名称[" + d.biz + "] 域名[" + d.domain + "] 端口[" +
                 std::to_string(d.port) + "] 协议类型[" + d.protocol + "]");
    }
    // The level picks sections, not severity, as every line goes out as info: 1 stops after the
    // games, 0 goes on with both tables.
    if (logLv <= 0) {
        line("游戏使用到如下[" + std::to_string(sdk.size()) + "]个公共SDK域名:");
        for (const auto& [key, d] : sdk)
            line("SDK业务名[" + d.biz + "] 域名[" + d.domain + "] 加速[" + d.accelerate + "] Ip[" + d.ip + "]");
        line("游戏使用到如下[" + std::to_string(cdn.size()) + "]个云存储CDN:");
        for (const auto& [key, d] : cdn) line("CDNKey[" + d.cdn_key + "] 域名[" + d.domain + "]");
    }
    line(std::string(77, '='));
}

} // namespace ZelSDK
