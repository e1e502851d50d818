#pragma once
// ZelSDK::DomainIsolationMgr — the server domains of the native mini-game
// mode, read from the packaged domain-isolation file instead of asked of the
// Android SDK: a game's business domain, the public SDK services' domains
// and the publisher's privacy domain. Outside that mode a load switches the
// lookups off. Every failure is a log line and an empty (or no) answer.
#include "engine/io/TextSource.h"
#include "sdk/bridge/domain/GameDonmainInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace ZelSDK {

class DomainIsolationMgr {
public:
    static inline bool IsUse = false;

    // Where the packaged "Domain" text comes from; by default
    // "<packaged>/Resources/Domain.json".
    static void SetSource(Kelvo::TextSource source);
    static void LoadDomainCongfig();
    // Back to unloaded (tests).
    static void Reset();

    // The first domain of the game's business ("default" for an empty key); empty when none.
    static std::string GetGameDonmain(const std::string& gameKey, const std::string& bizKey);
    // One domain per key, empty for a key not listed; none while the lookups are off.
    static std::optional<std::vector<std::string>> GetSDKDomain(const std::vector<std::string>& sdkBiz);
    static std::optional<std::vector<std::string>> GetSDKDomain(const std::vector<XYXSDKBiz>& sdkBizes);
    static std::optional<std::string> GetPubliish();

    static const std::optional<GameDonmainInfo>& info() { return m_DonmainInfo; }

private:
    static inline std::optional<GameDonmainInfo> m_DonmainInfo;
    static inline Kelvo::TextSource source_;
};

} // namespace ZelSDK
