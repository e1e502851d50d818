// SDKToolManager: the game information table "GADConfig" (which games of
// the app come as store asset packs) and the packs' downloads.
#include "sdk/bridge/SDKToolManager.h"

#include "framework/log/CLog.h"
#include "data/userdata/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/net/WebRequest.h"
#include "sdk/bridge/JsonFields.h"
#include "sdk/bridge/SDKToolAndroid.h"
#include "sdk/bridge/Util.h"
#include "sdk/bridge/ZelSDKManager.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace ZelSDK {

using Framework::CLog;

namespace {

// Accepts the text only if all of it is one number that fits T: "12" gives 12, while "", "12a", "
// 12" and, for a 32-bit int, "3000000000" give the fallback.
template <class T> T NumberOr(const std::string& text, T fallback) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

// The rows of the table; a row that is no object or holds a member of
// another type (a pack type as text), or a text that is no array, reads as
// none.
std::optional<std::vector<GameInfo>> ReadRows(const std::string& text) {
    // With exceptions switched off, malformed text yields a discarded value, which is no array and
    // so leaves by the next line.
    const nlohmann::json rows = nlohmann::json::parse(text, nullptr, false);
    if (!rows.is_array()) return std::nullopt;
    std::vector<GameInfo> read;
    for (const nlohmann::json& json : rows) {
        // One bad row rejects the whole table instead of being skipped. An empty array is
        // different: it reads as a valid table without rows.
        if (!json.is_object()) return std::nullopt;
        const JsonFields row(json, "GADConfig");
        GameInfo info;
        info.GameIndex = row.Get("GameIndex", 0);
        info.GameName = row.Get("GameName", std::string());
        const int type = row.Get("GPAssetPackType", 0);
        // A number outside 0 to 3, say 7, turns only this row into Disable and keeps the table.
        // The range test has to precede the cast, as the type is later compared with the
        // enumerators.
        info.GPAssetPackType = type >= 0 && type <= 3 ? static_cast<GPAssetPackType>(type) : GPAssetPackType::Disable;
        info.GPAssetPackName = row.Get("GPAssetPackName", std::string());
        // Checked after the last Get, so that a wrong type in any of the four members is counted.
        if (row.WrongTypes() > 0) return std::nullopt;
        read.push_back(std::move(info));
    }
    return read;
}

} // namespace

// Takes effect only if called before LoadGameInfo starts, which reads the address once.
void SDKToolManager::SetGameInfoAddress(std::string address) { gameInfoAddress_ = std::move(address); }

// The flag is static and stays set, so a wait begun after the load ends at once. Without a
// LoadGameInfo run it does not end.
Kelvo::Routine SDKToolManager::AwaitLoadGameInfo() { co_await Kelvo::WaitUntil([] { return m_gameInfoReadOver; }); }

Kelvo::Routine SDKToolManager::LoadGameInfo() {
    // One table for the whole app, at the top of its packaged files.
    std::string address = gameInfoAddress_.empty() ? Kelvo::Paths::packagedDataPath() + "/GADConfig" : gameInfoAddress_;
    if (address.find("://") == std::string::npos) address = "file://" + address;
    const std::unique_ptr<Kelvo::WebRequest> request = Kelvo::WebRequest::Get(address);
    request->Send();
    // Each check also drives the pending requests through PollAll. The raw pointer stays valid
    // because the routine keeps owning the request across the wait.
    co_await Kelvo::WaitUntil([pending = request.get()] {
        Kelvo::WebRequest::PollAll();
        return pending->isDone();
    });
    if (!request->isNetworkError() && !request->isHttpError()) {
        const std::string text = request->text();
        if (const auto rows = ReadRows(text)) {
            std::map<std::string, GameInfo> table;
            for (const GameInfo& row : *rows) {
                // emplace does not overwrite, so the first row with a given GameName wins and
                // later ones only cause the warning.
                if (!table.emplace(row.GameName, row).second)
                    CLog::Warning("多玩法信息表中有重复的GameName=[" + row.GameName + "]");
            }
            dicGameInfo_ = std::move(table);
            if (!Framework::GlobalData::IsReleaseVersion()) ShowToast("警告：，请确认是否开启谷歌资源分包");
            CLog::GFDefaultLog("加载多玩法信息配置表成功" + text);
        } else {
            // A table that does not read counts as missing: no game is split.
            Kelvo::Log::Error("GADConfig is not a JSON array of game rows; every game ships in the app");
        }
    }
    // Set after a failed request or an unreadable table too, otherwise AwaitLoadGameInfo would
    // keep its callers waiting.
    m_gameInfoReadOver = true;
    CLog::GFDefaultLog("加载玩法信息文件完成");
}

GPAssetPackType SDKToolManager::GetGameAssetType(const std::string& GameName) const {
    // No table and an unknown name both count as Disable, meaning the game is treated as shipped
    // in the app.
    if (!dicGameInfo_) return GPAssetPackType::Disable;
    const auto found = dicGameInfo_->find(GameName);
    return found == dicGameInfo_->end() ? GPAssetPackType::Disable : found->second.GPAssetPackType;
}

std::string SDKToolManager::GetGoogleAssetPath(const std::string& moduleName) {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetGoogleAssetPath(moduleName); },
                                                [&] { return SDKToolAndroid::GetGoogleAssetPath(moduleName); });
}

int SDKToolManager::GetGameAssetState(const std::string& GameName) {
    // Asked before the type, because GetGameAssetType would answer Disable without a table and the
    // state would come out as 1 instead of 0.
    if (!dicGameInfo_) {
        CLog::Warning("GameInfo集合未null");
        return 0;
    }
    if (GetGameAssetType(GameName) == GPAssetPackType::Disable) {
        CLog::GFDefaultLog("[" + GameName + "]不进行资源分包");
        return 1;
    }
    // A non-empty path is the sign that the pack is on the device. Without one, the mark left by
    // DownGameAsset decides between 2 and 0.
    if (GetGoogleAssetPath(GameName).empty()) return downingGameAssets.count(GameName) ? 2 : 0;
    // The success answer does not clear the mark; this query does, once the path exists. Until
    // then IsDownloading keeps answering true.
    downingGameAssets.erase(GameName);
    return 1;
}

void SDKToolManager::DownGameAsset(const std::string& GameName) {
    if (GetGameAssetType(GameName) == GPAssetPackType::Disable) {
        CLog::GFDefaultLog("[" + GameName + "]不进行资源分包,不触发下载");
        return;
    }
    if (!GetGoogleAssetPath(GameName).empty()) {
        CLog::GFDefaultLog("本地拥有[" + GameName + "]资源包,不进行重复下载");
        return;
    }
    CLog::GFDefaultLog("本地未拥有[" + GameName + "]资源包");
    // Read before the next line sets the mark, or every download would be logged as a repeat. An
    // existing mark does not hold the request back, so calling again asks the platform again.
    const bool again = downingGameAssets.count(GameName) > 0;
    downingGameAssets[GameName] = 2;
    CLog::GFDefaultLog(again ? "[" + GameName + "] 重新下载" : "开始下载[" + GameName + "]资源");
    DownloadGoogleAsset(GameName);
}

// Sends the request without the checks and the mark of DownGameAsset, so a pack requested directly
// here does not show up in IsDownloading.
void SDKToolManager::DownloadGoogleAsset(const std::string& moduleName) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.DownloadGoogleAsset(moduleName); },
                                  [&] { SDKToolAndroid::DownloadGoogleAsset(moduleName); });
}

std::int64_t SDKToolManager::GetGoogleAssetTotalSize(const std::string& moduleName) {
    return ZelSDKManager::Dispatch<std::int64_t>([&](ISDK& sdk) { return sdk.GetGoogleAssetTotalSize(moduleName); },
                                                 [&] { return SDKToolAndroid::GetGoogleAssetTotalSize(moduleName); });
}

std::int64_t SDKToolManager::GetGoogleAssetDownloadSize(const std::string& moduleName) {
    return ZelSDKManager::Dispatch<std::int64_t>([&](ISDK& sdk) { return sdk.GetGoogleAssetDownloadSize(moduleName); },
                                                 [&] { return SDKToolAndroid::GetGoogleAssetDownloadSize(moduleName); });
}

int SDKToolManager::AddDownloadGoogleAssetResultCallBack(AssetResult receiver) {
    // Both receiver lists draw from one counter that starts at 1: a result receiver may get 1 and
    // the next progress receiver 2. An id therefore belongs to one list, and passing it to the
    // other list's remove does nothing.
    m_downloadGoogleAssetResultCallBack[++nextAssetReceiver_] = std::move(receiver);
    return nextAssetReceiver_;
}
void SDKToolManager::RemoveDownloadGoogleAssetResultCallBack(int id) { m_downloadGoogleAssetResultCallBack.erase(id); }
int SDKToolManager::AddDownloadGoogleAssetProgressEvent(AssetProgress receiver) {
    m_downloadGoogleAssetProgressCallBack[++nextAssetReceiver_] = std::move(receiver);
    return nextAssetReceiver_;
}
void SDKToolManager::RemoveDownloadGoogleAssetProgressEvent(int id) { m_downloadGoogleAssetProgressCallBack.erase(id); }

// ---- platform answers --------------------------------------------------------------------

void SDKToolManager::downloadGoogleAssetSuccessCallBack(const std::string& data) {
    CLog::SDKLog("downloadGoogleAssetSuccessCallBack回调" + data);
    const auto table = Util::DataParse(data);
    if (!table) return;
    // Iterates over a copy, so a receiver may add or remove receivers while it is being called.
    // One removed during the round is still called in that round, so what it captured must live
    // that long.
    const auto receivers = m_downloadGoogleAssetResultCallBack;
    // Code 0 tells the shared result receivers that the download succeeded.
    for (const auto& [id, receiver] : receivers) receiver(table->Get("moduleName"), 0);
}

void SDKToolManager::downloadGoogleAssetFailCallBack(const std::string& data) {
    CLog::SDKLog(data);
    const auto table = Util::DataParse(data);
    if (!table) return;
    // A missing or non-numeric errorCode is reported as 2, which keeps it apart from the 0 of a
    // success.
    const int code = NumberOr(table->Get("errorCode"), 2);
    const auto receivers = m_downloadGoogleAssetResultCallBack;
    for (const auto& [id, receiver] : receivers) receiver(table->Get("moduleName"), code);
}

void SDKToolManager::downloadGoogleAssetScheduleCallBack(const std::string& data) {
    CLog::SDKLog(data);
    const auto table = Util::DataParse(data);
    if (!table) return;
    // Sizes that do not parse become 0, so a receiver working out a percentage must allow for a
    // total of 0.
    const std::int64_t total = NumberOr<std::int64_t>(table->Get("totalSize"), 0);
    const std::int64_t done = NumberOr<std::int64_t>(table->Get("downloadSize"), 0);
    const auto receivers = m_downloadGoogleAssetProgressCallBack;
    for (const auto& [id, receiver] : receivers) receiver(table->Get("moduleName"), done, total);
}

} // namespace ZelSDK
