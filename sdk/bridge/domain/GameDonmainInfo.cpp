#include "sdk/bridge/domain/GameDonmainInfo.h"

#include "engine/core/Log.h"

#include <iterator>

#include <nlohmann/json.hpp>

namespace ZelSDK {
namespace {

using nlohmann::json;

// A member of the wanted type, else the target keeps its value.
template <class T> void Take(const json& object, const char* key, T& target) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if constexpr (std::is_same_v<T, int>) {
        if (found->is_number_integer()) target = found->get<int>();
    } else {
        if (found->is_string()) target = found->get<std::string>();
    }
}

const json& ObjectOr(const json& parent, const char* key) {
    static const json empty = json::object();
    const auto found = parent.find(key);
    return found != parent.end() && found->is_object() ? *found : empty;
}

} // namespace

const char* XYXSDKBizName(XYXSDKBiz biz) {
    static const char* const names[] = {"adscfg", "Event", "remotecfg", "pay", "rn", "feedback", "codeman",
                                        "keenword", "bvcfg", "datatrack", "announcement", "utils", "utils4", "adsreport"};
    const auto index = static_cast<size_t>(biz);
    return index < std::size(names) ? names[index] : "";
}

std::optional<GameDonmainInfo> GameDonmainInfo::Parse(const std::string& text) {
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    GameDonmainInfo info;
    Take(document, "group", info.group);
    const json& publish = ObjectOr(document, "publish");
    Take(publish, "keyword", info.publish.keyword);
    Take(publish, "name", info.publish.name);
    Take(publish, "domain", info.publish.domain);
    if (const auto games = document.find("game"); games != document.end() && games->is_array()) {
        for (const json& entry : *games) {
            if (!entry.is_object()) continue;
            Game game;
            Take(entry, "game_key", game.game_key);
            if (const auto domains = entry.find("domains"); domains != entry.end() && domains->is_array()) {
                for (const json& d : *domains) {
                    if (!d.is_object()) continue;
                    Game::Domains domain;
                    Take(d, "biz", domain.biz);
                    Take(d, "domain", domain.domain);
                    Take(d, "port", domain.port);
                    Take(d, "protocol", domain.protocol);
                    game.domains.push_back(std::move(domain));
                }
            }
            info.game.push_back(std::move(game));
        }
    }
    for (const auto& [key, entry] : ObjectOr(document, "sdk").items()) {
        SdkDomain domain;
        Take(entry, "biz", domain.biz);
        Take(entry, "domain", domain.domain);
        Take(entry, "accelerate", domain.accelerate);
        Take(entry, "ip", domain.ip);
        info.sdk.emplace(key, std::move(domain));
    }
    for (const auto& [key, entry] : ObjectOr(document, "cdn").items()) {
        CDNDomain domain;
        Take(entry, "cdn_key", domain.cdn_key);
        Take(entry, "domain", domain.domain);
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
