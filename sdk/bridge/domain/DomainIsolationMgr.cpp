/*
 * Loads the domain text into one table shared by the whole process and answers lookups from it.
 * LoadDomainCongfig has to run first: it sets IsUse from the mode, reads the text through source_
 * and keeps the parsed result. The SDK and publisher lookups test IsUse and then the table, while
 * the game lookup tests the table alone.
 */
#include "sdk/bridge/domain/DomainIsolationMgr.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace ZelSDK {

using Framework::CLog;

namespace {

constexpr const char* kNotHere = "当前渠道不支持框架控制域名隔离";

} // namespace

void DomainIsolationMgr::SetSource(Kelvo::TextSource text) { source_ = std::move(text); }

// The text source is kept, so a load after a reset reads from the same place as before.
void DomainIsolationMgr::Reset() {
    IsUse = false;
    m_DonmainInfo.reset();
}

void DomainIsolationMgr::LoadDomainCongfig() {
    IsUse = Framework::AppSetting::IsVOVNativeMode();
    if (!IsUse) return;
    CLog::Log("加载域名隔离文件");
    // The packaged folder is filled in only when no source was set, and then stays for later
    // loads.
    if (!source_) source_ = Kelvo::FolderSource(Kelvo::Paths::packagedDataPath() + "/Resources", ".json");
    const std::optional<std::string> text = source_(DomainDefine::DomainFileName);
    if (!text) {
        Kelvo::Log::Error(std::string("域名文件加载异常:") + "the resource " + DomainDefine::DomainFileName + " is missing");
        return;
    }
    Kelvo::Log::Info(*text);
    CLog::Log("完成加载域名隔离文件：" + *text);
    // Parsed into a local first, so a text that fails leaves the table of an earlier load in
    // place. IsUse is already true by then; after a failed first load the lookups find no table
    // and log that.
    auto parsed = GameDonmainInfo::Parse(*text);
    if (!parsed) {
        Kelvo::Log::Error("域名文件加载异常:the text is no JSON object");
        return;
    }
    m_DonmainInfo = std::move(parsed);
    m_DonmainInfo->Log(1);
}

std::string DomainIsolationMgr::GetGameDonmain(const std::string& gameKey, const std::string& bizKey) {
    const std::string biz = bizKey.empty() ? DomainDefine::DefaultBiz : bizKey;
    if (!m_DonmainInfo) {
        CLog::Error("获取域名失败：域名信为空");
        return {};
    }
    for (const Game& game : m_DonmainInfo->game) {
        if (game.game_key != gameKey) continue;
        // When an entry lacks the business, the outer loop goes on, so a later entry with the same
        // game key can still answer.
        for (const Game::Domains& domain : game.domains)
            if (domain.biz == biz) return domain.domain;
    }
    CLog::Error("未找到[" + gameKey + "]游戏对应[" + biz + "]业务的游戏域名");
    return {};
}

std::optional<std::vector<std::string>> DomainIsolationMgr::GetSDKDomain(const std::vector<std::string>& sdkBiz) {
    if (!IsUse) {
        Kelvo::Log::Info(kNotHere);
        return std::nullopt;
    }
    if (!m_DonmainInfo) {
        CLog::Error("获取SDK公共域名失败：域名信为空");
        return std::nullopt;
    }
    std::vector<std::string> domains;
    for (const std::string& key : sdkBiz) {
        const auto found = m_DonmainInfo->sdk.find(key);
        if (found == m_DonmainInfo->sdk.end()) CLog::Error("未找到[" + key + "]公共SDK对应域名");
        // A key that is not listed still adds an element, which keeps answers and keys aligned by
        // index: {"pay", "x"} with only "pay" listed gives {pay's domain, ""}.
        domains.push_back(found == m_DonmainInfo->sdk.end() ? std::string() : found->second.domain);
    }
    return domains;
}

std::optional<std::vector<std::string>> DomainIsolationMgr::GetSDKDomain(const std::vector<XYXSDKBiz>& sdkBizes) {
    if (!IsUse) {
        Kelvo::Log::Info(kNotHere);
        return std::nullopt;
    }
    std::vector<std::string> keys;
    // Order is kept, so the answers line up with sdkBizes too.
    for (XYXSDKBiz biz : sdkBizes) keys.emplace_back(XYXSDKBizName(biz));
    return GetSDKDomain(keys);
}

std::optional<std::string> DomainIsolationMgr::GetPubliish() {
    if (!IsUse) {
        Kelvo::Log::Info(kNotHere);
        return std::nullopt;
    }
    if (!m_DonmainInfo) {
        CLog::Error("获取主体隐私域名失败：域名信为空");
        return std::nullopt;
    }
    CLog::Log("获取[" + m_DonmainInfo->publish.keyword + "]主体隐私域名[" + m_DonmainInfo->publish.domain + "]");
    return m_DonmainInfo->publish.domain;
}

} // namespace ZelSDK
