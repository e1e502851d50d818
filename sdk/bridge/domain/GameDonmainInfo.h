#pragma once
// ZelSDK::GameDonmainInfo — the packaged domain-isolation file ("Domain"):
// the domain group in force, the publisher's privacy domain, each game's
// business domains, the public SDK services and the cloud-storage CDNs.
// Read by field name; a field the file lacks keeps its empty default.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ZelSDK {

struct DomainDefine {
    static constexpr const char* DomainFileName = "Domain";
    static constexpr const char* DefaultBiz = "default";
};

// The public SDK services whose names key the "sdk" table.
enum class XYXSDKBiz {
    adscfg = 0, Event = 1, remotecfg = 2, pay = 3, rn = 4, feedback = 5, codeman = 6,
    keenword = 7, bvcfg = 8, datatrack = 9, announcement = 10, utils = 11, utils4 = 12, adsreport = 13,
};
const char* XYXSDKBizName(XYXSDKBiz biz);

struct Publish {
    std::string keyword, name, domain;
};

struct Game {
    struct Domains {
        std::string biz, domain;
        int port = 0;
        std::string protocol;
    };
    std::string game_key;
    std::vector<Domains> domains;
};

struct SdkDomain {
    std::string biz, domain, accelerate, ip;
};

struct CDNDomain {
    std::string cdn_key, domain;
};

struct GameDonmainInfo {
    std::string group;
    Publish publish;
    std::vector<Game> game;
    std::map<std::string, SdkDomain> sdk;
    std::map<std::string, CDNDomain> cdn;

    // None when the text is no JSON object.
    static std::optional<GameDonmainInfo> Parse(const std::string& text);
    // Writes the file to the engine log; the SDK and CDN tables only at a level of 0 or less.
    void Log(int logLv) const;
};

} // namespace ZelSDK
