// SDKToolManager: the CDN and business domains. No host name is built in:
// the platform answers them by key, the domain-isolation file in the native
// mini-game mode, and the framework's domain table in domain-table mode.
#include "sdk/bridge/SDKToolManager.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/userdata/GlobalData.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/ReportHooks.h"
#include "sdk/bridge/SDKToolAndroid.h"
#include "sdk/bridge/ZelSDKManager.h"
#include "sdk/bridge/domain/DomainIsolationMgr.h"

namespace ZelSDK {

using Framework::CLog;

namespace {

// Team3 has no case of its own: it takes the default, as does any value outside the enum. The
// result becomes one path segment in GetGameNewCDNDomainByTeam, so changing a string here moves
// the address of that team's content.
const char* TeamFolder(TeamType team) {
    switch (team) {
    case TeamType::Team4: return "tarvolen";
    case TeamType::Team5: return "daz-id";
    default: return "dev-3";
    }
}

} // namespace

// Replaces both handlers at once. It has to come before InitConfig for load to run there, while
// value is looked up anew on each domain request.
void SDKToolManager::SetDomainTable(DomainTable table) { domainTable_ = std::move(table); }

void SDKToolManager::InitConfig() {
    AppInfoManager* info = AppInfoManager::Instance();
    const std::string mode = info ? info->GetOnlineConfigParams("NetDType") : std::string();
    // An absent parameter or "1" leaves the flag as it was, and anything else, such as "2", turns
    // it on. Nothing here turns it off again.
    if (!mode.empty() && mode != "1") IsActiveD = true;
    // Only a toast and a report: the mode stays on and the load below still follows.
    if (!IsDebugVer && IsActiveD) {
        ShowToast("错误!，非法的域名获取模式");
        ReportHooks::ReportGetDType();
    }
    if (!IsActiveD) return;
    CLog::SDKLog("准备加载域名配置");
    if (domainTable_.load) domainTable_.load();
}

std::string SDKToolManager::GetGameCDNDomainStatic(const std::string& key) {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetGameCDNDomainStatic(key); },
                                                [&] { return SDKToolAndroid::GetGameCDNDomainStatic(key); });
}

std::string SDKToolManager::GetGameCDNDomainStatic_Override(CdnType cdnType) {
    AppInfoManager* info = AppInfoManager::Instance();
    // The CDN type counts only for country code 100. With another code, or without an
    // AppInfoManager, both types get the "cdn-xjp" host.
    if (!info || info->GetLocaleCountryCode() != 100) return GetGameCDNDomainStatic("cdn-xjp");
    switch (cdnType) {
    case CdnType::Old: return GetGameCDNDomainStatic(OldCdnKey);
    case CdnType::New: return GetGameCDNDomainStatic("cdn-hz");
    }
    return {};
}

std::string SDKToolManager::GetGameNewCDNDomainByTeam(TeamType teamType) {
    // For Team5 in a release version this gives host/daz-id/Release/game/platform. The host still
    // depends on the country code, as New is only a request.
    const std::string address = GetGameCDNDomainStatic_Override(CdnType::New) + "/" + TeamFolder(teamType) + "/" +
                                (Framework::GlobalData::IsReleaseVersion() ? "Release" : "Test") + "/" +
                                Framework::AppSetting::DodeZazuName() + "/" + Framework::AppSetting::PlatformName();
    CLog::SDKLog("获取的CDN地址：" + address);
    return address;
}

std::string SDKToolManager::GetGameBizDomainStatic(const std::string& gamename, const std::string& businessName) {
    return ZelSDKManager::Dispatch<std::string>(
        [&](ISDK& sdk) { return sdk.GetGameBizDomainStatic(gamename, businessName); },
        [&] { return SDKToolAndroid::GetGameBizDomainStatic(gamename, businessName); });
}

std::string SDKToolManager::GetGameBizIpStatic(const std::string& gamename, const std::string& businessName) {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetGameBizIpStatic(gamename, businessName); },
                                                [&] { return SDKToolAndroid::GetGameBizIpStatic(gamename, businessName); });
}

std::string SDKToolManager::GetGameBizDomainStatic_Override(const std::string& gamename, DType dType,
                                                            const std::string& businessName) {
    // RD never touches the domain table, so it works whether or not IsActiveD is set. TD and RTD
    // need that flag and get an empty string without it.
    if (dType == DType::RD) {
        if (Framework::AppSetting::IsVOVNativeMode()) return DomainIsolationMgr::GetGameDonmain(gamename, businessName);
        return GetGameBizDomainStatic(gamename, businessName);
    }
    if (!IsActiveD) {
        CLog::SDKLog("要获取测试域名，请打开[NetDType]在线参数");
        return {};
    }
    // Without a value handler the answer is also empty, so a caller has to be ready for an empty
    // domain.
    return domainTable_.value ? domainTable_.value(gamename, dType, businessName) : std::string();
}

std::string SDKToolManager::GetGameNetGroup() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetGameNetGroup(); },
                                                [&] { return SDKToolAndroid::GetGameNetGroup(); });
}

} // namespace ZelSDK
