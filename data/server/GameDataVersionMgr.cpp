/*
 * Keeps a version record per data key and decides from these records which keys to fetch and which
 * to send at a login. UserLogin loads the user's records and asks for the server's versions;
 * OnServerVersions compares the two and starts the transfers; OnDataUploaded and OnDataDownloaded
 * then shrink two lists until CheckSyncFinished finds both empty. Outside a login the same records
 * serve OnSave, which counts changed texts and queues them. unacked_ joins both paths: a key stays
 * in it until an upload answer matches its current text or a download replaces that text.
 */
#include "data/server/GameDataVersionMgr.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/files/FileCipher.h"
#include "data/files/MD5Utils.h"
#include "data/managers/DataManagerPool.h"
#include "data/server/HttpManager.h"
#include "data/server/LoginSyncReporter.h"
#include "data/settings/GamePath.h"
#include "data/userdata/GlobalData.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace Framework {

namespace {

void Console(const std::string& text) { Kelvo::Log::Info(text); }
void ConsoleWarning(const std::string& text) { Kelvo::Log::Warning(text); }

// Erases each occurrence, not just the first: CompareVersions can list a key twice, once for a
// forced transfer and once for the comparison, and a leftover copy would keep the sync from
// finishing.
void RemoveAll(std::vector<std::string>& list, const std::string& key) {
    list.erase(std::remove(list.begin(), list.end(), key), list.end());
}

} // namespace

GameDataVersionMgr& GameDataVersionMgr::Instance() {
    static GameDataVersionMgr manager;
    return manager;
}

// Starts with no upload pending or answered, so acknowledgements from before cannot match.
// LoadVersions also drops records of keys that no manager in the pool owns.
void GameDataVersionMgr::Install() {
    installed_ = true;
    unacked_.clear();
    answered_.clear();
    DataManagerPool::Instance().SetServerSync(this);
    LoadVersions(GlobalData::LoginUserID());
}

// HasInstance is asked first because Instance() would create the manager; a mere question must not
// do that.
bool GameDataVersionMgr::CanUpload() const {
    return online_ && HttpManager::HasInstance() && HttpManager::Instance().IsInit();
}

// ---- sync ---------------------------------------------------------------------

void GameDataVersionMgr::UserLogin(std::int64_t uid, bool forceDownload, bool newPlayer) {
    closed_ = false;
    LoginSyncReporter::ReportLoginStartSynData(uid, forceDownload, newPlayer);
    Console(std::string("GameData:开始数据同步：Uid=") + std::to_string(uid) + " IsNewPlayer=" +
            (newPlayer ? "True" : "False") + " IsFocusUpdate=" + (forceDownload ? "True" : "False"));
    forceDownload_ = forceDownload;
    const std::string uidText = std::to_string(uid);
    bool refresh = false;
    // Read before SetLoginUserID overwrites it; afterwards the comparison would find the same user
    // at each login.
    const std::string previous = GlobalData::LoginUserID();
    if (uidText == previous) {
        Console("GameData:和上次登陆ID一样 不用刷新内存数据");
    } else {
        LoginSyncReporter::ReportLoginSynDataChangeUser(previous);
        Console("GameData:上次登陆的UserID:" + previous);
        refresh = true;
    }
    GlobalData::SetLoginUserID(uidText);
    if (forceDownload) {
        LoginSyncReporter::ReportLoginFocusUpdate();
        ConsoleWarning("GameData:强制下载数据");
        refresh = true;
    }
    GamePath::Instance().ReshDodeZazuDataPath();
    forcedUpload_ = false;
    Console("GameData:IsSynLocalData：" + std::to_string(GlobalData::IsSynLocalData()));
    // A new player whose local data is not yet bound to an account keeps what is in memory, even
    // after a change of user: that data is what gets uploaded. In the other cases a changed user
    // or a forced download reloads the managers.
    if (GlobalData::IsSynLocalData() == 0 && newPlayer) {
        LoginSyncReporter::ReportLoginFocusUpload();
        forcedUpload_ = true;
        ConsoleWarning("GameData:强制上传数据");
    } else if (refresh) {
        Console("GameData:刷新一下内存数据");
        DataManagerPool::Instance().ReloadServerSyncManagers();
    }
    // local_ must hold this user's records before the versions reply arrives, since
    // CompareVersions reads them.
    LoadVersions(uidText);
    // OnServerVersions only adds to server_ or overwrites entries, so keys from an earlier login
    // would otherwise be compared again.
    server_.clear();
    HttpManager::Instance().RequestDataVersions();
}

// Replies that arrive after this are dropped by OnServerVersions, OnDataUploaded and
// OnDataDownloaded until the next UserLogin clears closed_. unacked_ is kept, so OnSave still
// knows which texts the server has not confirmed.
void GameDataVersionMgr::CloseSynData() {
    closed_ = true;
    syncing_ = false;
    downloadList_.clear();
    uploadList_.clear();
    forceDownload_ = false;
    forcedUpload_ = false;
}

// Counts one local save and writes the versions file at once. A key without a record starts at -1,
// so its first save gives version 0. The synced version is left alone, and that gap is what marks
// the key as changed here.
void GameDataVersionMgr::AddGameVer(const std::string& key) {
    if (key.empty()) return CLog::Error("GameData:AddGameVer时，DataKey为空");
    GameDataVersionRecord& record = local_[key];
    if (record.dataKey.empty()) {
        record.dataKey = key;
        record.versionNumber = -1;
    }
    ++record.versionNumber;
    SaveVersions();
}

void GameDataVersionMgr::RequestPlayerData(const std::vector<std::string>& keys) {
    HttpManager::Instance().RequestPlayerData(keys);
}

// -1 means no record or no counted save; the two cannot be told apart here.
std::int32_t GameDataVersionMgr::LocalVersion(const std::string& key) const {
    const auto found = local_.find(key);
    return found == local_.end() ? -1 : found->second.versionNumber;
}

std::int32_t GameDataVersionMgr::SyncedVersion(const std::string& key) const {
    const auto found = local_.find(key);
    return found == local_.end() ? -1 : found->second.synced;
}

// Must run before OnDataUploaded handles the same answer. The map is replaced as a whole, so a key
// missing from this upload has no hash and its text counts as unconfirmed.
void GameDataVersionMgr::SetAnsweredUpload(const std::map<std::string, std::string>& datas) {
    answered_.clear();
    for (const auto& [key, text] : datas) answered_[key] = MD5Utils::MD5(text);
}

// ---- versions file ------------------------------------------------------------------

void GameDataVersionMgr::LoadVersions(const std::string& userId) {
    if (!userId.empty()) GamePath::Instance().CreateUserFolder(userId);
    const std::string text = FileCipher::ReadDataFile(SaveKey, true);
    local_.clear();
    if (text.empty()) {
        CLog::Warning("Login:用户[" + userId + "] 本地为拥有版本文件");
    } else {
        // Parsing without exceptions yields a discarded value on bad text, which is not an array
        // and so takes the damaged-file branch below.
        const nlohmann::json records = nlohmann::json::parse(text, nullptr, false);
        if (!records.is_array()) {
            // Kept aside: the versions start over and the next sync compares afresh.
            FileCipher::KeepDamagedFile(FileCipher::DataFilePath(SaveKey, true), "版本文件无法读取");
        } else {
            for (const nlohmann::json& entry : records) {
                // An entry without a string key is skipped alone; the rest of the file still
                // loads. If a key occurs twice, the later entry wins.
                if (!entry.is_object() || !entry.value("dataKey", nlohmann::json()).is_string()) continue;
                GameDataVersionRecord record;
                record.dataKey = entry["dataKey"].get<std::string>();
                if (const auto v = entry.find("versionNumber"); v != entry.end() && v->is_number_integer())
                    record.versionNumber = v->get<std::int32_t>();
                if (const auto m = entry.find("md5"); m != entry.end() && m->is_string()) record.md5 = m->get<std::string>();
                // A file from before the server chose versions: they were the
                // same on both ends, so the plain comparison holds.
                record.synced = record.versionNumber;
                if (const auto v = entry.find("synced"); v != entry.end() && v->is_number_integer())
                    record.synced = v->get<std::int32_t>();
                local_[record.dataKey] = record;
            }
        }
    }
    ReconcileVersions();
}

// Makes local_ hold exactly the keys of the pool's managers. A new key starts at -1 for both
// versions, so CompareVersions downloads it if the server has it at 0 or above and uploads it if
// the server lacks it.
void GameDataVersionMgr::ReconcileVersions() {
    const std::vector<std::string> keys = DataManagerPool::Instance().ServerSyncKeys();
    for (const std::string& key : keys)
        if (!local_.count(key)) local_[key] = GameDataVersionRecord{key, -1, {}, -1};
    // erase returns the next iterator, so the loop must not advance again after removing a record.
    for (auto it = local_.begin(); it != local_.end();)
        it = std::find(keys.begin(), keys.end(), it->first) == keys.end() ? local_.erase(it) : std::next(it);
    SaveVersions();
}

void GameDataVersionMgr::SaveVersions() {
    saveList_.clear();
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const auto& [key, record] : local_) {
        saveList_.push_back(record);
        records.push_back({{"dataKey", record.dataKey},
                           {"versionNumber", record.versionNumber},
                           {"md5", record.md5},
                           {"synced", record.synced}});
    }
    FileCipher::WriteDataFile(SaveKey, records.dump(), true);
}

// ---- comparing and transferring --------------------------------------------------------

void GameDataVersionMgr::OnServerVersions(const std::map<std::string, std::int32_t>& versions) {
    if (closed_) return CLog::Log("数据同步模块被关闭");
    for (const auto& [key, version] : versions) server_[key] = GameDataVersionRecord{key, version, {}, version};
    CompareVersions();
}

// Fills both lists from scratch. With a synced version of 5: server at 7 means download; server at
// 5 and local count 6 means upload; server at 5 and local count 5 means neither; server at 4 means
// upload. The forced flags add whole sides on top of that, so a key may be listed twice.
void GameDataVersionMgr::CompareVersions() {
    downloadList_.clear();
    uploadList_.clear();
    if (forceDownload_)
        for (const auto& [key, record] : server_) downloadList_.push_back(key);
    if (forcedUpload_)
        for (const auto& [key, record] : local_) {
            CLog::Warning("GameData:触发老用户数据绑定,强制上传本地数据");
            uploadList_.push_back(key);
        }
    // Against the version last synced here: a server that moved past it holds
    // another device's newer progress; one that did not holds this device's.
    for (const auto& [key, record] : server_) {
        const auto mine = local_.find(key);
        if (mine == local_.end() || mine->second.synced < record.versionNumber) downloadList_.push_back(key);
    }
    // A key the server moved past fails all three conditions, so newer local saves do not bring it
    // into this list.
    for (const auto& [key, record] : local_) {
        const auto theirs = server_.find(key);
        const bool upload = theirs == server_.end() || theirs->second.versionNumber < record.synced ||
                            (theirs->second.versionNumber == record.synced && record.IsChangedHere());
        if (upload) uploadList_.push_back(key);
    }
    StartTransfers();
}

void GameDataVersionMgr::StartTransfers() {
    syncing_ = true;
    // With nothing to transfer, this finishes the sync on the spot. FinishSync clears syncing_,
    // which the next line tests; syncing_ therefore has to be set before the call.
    CheckSyncFinished();
    if (!syncing_) return;
    if (!downloadList_.empty()) {
        for (const std::string& key : downloadList_) CLog::Log("需要下载的数据：" + key);
        LoginSyncReporter::ReportLoginSynDataNeedUpdateData(downloadList_);
        RequestPlayerData(downloadList_);
    }
    if (uploadList_.empty()) return;
    LoginSyncReporter::ReportLoginSynDataNeedUploadData(uploadList_);
    // Marked before the texts are saved or queued: OnSave drops an unchanged text unless its key
    // is in unacked_, and a key to upload may well have an unchanged text.
    for (const std::string& key : uploadList_) unacked_.insert(key);
    if (IsUseOldDataUpload) {
        DataManagerPool::Instance().ResaveForUpload(uploadList_);
        return;
    }
    for (const std::string& key : uploadList_) {
        CLog::Log("Login:需要上传数据[" + key + "]");
        HttpManager::Instance().QueueGameData(key, FileCipher::ReadDataFile(key, true));
    }
}

// Takes the server's version for each uploaded key. If the answered text is still the current one,
// both versions become equal and the key is clean; otherwise it stays marked as changed. An answer
// below the synced version leaves the record alone but still takes the key off the upload list.
void GameDataVersionMgr::OnDataUploaded(const std::map<std::string, std::int32_t>& versions) {
    if (closed_) return CLog::Log("数据同步模块被关闭");
    for (const auto& [key, version] : versions) {
        CLog::Log("GameData:数据上传成功" + key);
        const auto sent = answered_.find(key);
        const auto record = local_.find(key);
        // The highest version is the copy the server stored last; an answer
        // below it is for a copy already replaced there.
        if (record != local_.end() && version >= record->second.synced) {
            GameDataVersionRecord& mine = record->second;
            mine.synced = version;
            if (sent != answered_.end() && sent->second == mine.md5) {
                mine.versionNumber = version;
                unacked_.erase(key);
            } else {
                // Saved again since: the newer text still goes up.
                mine.versionNumber = std::max(mine.versionNumber, version + 1);
                unacked_.insert(key);
            }
        }
        if (!syncing_) continue;
        RemoveAll(uploadList_, key);
        CLog::Log("GameData:剩余同步数据个数" + std::to_string(uploadList_.size()));
        if (forcedUpload_ && local_.count(key)) CopyToUserFolder(key);
    }
    // During a sync the versions are written when it finishes or fails; outside one they have to
    // be written here.
    if (syncing_) CheckSyncFinished();
    else SaveVersions();
}

// Used in a forced upload, once the server has confirmed a key, to place the offline file over the
// account's file. Equal paths or a missing source leave nothing to copy. Errors are logged and do
// not stop the sync.
void GameDataVersionMgr::CopyToUserFolder(const std::string& key) {
    std::error_code error;
    const std::filesystem::path from = FileCipher::DataFilePath(key, false);
    const std::filesystem::path to = FileCipher::DataFilePath(key, true);
    if (from == to || !std::filesystem::exists(from)) return;
    std::filesystem::create_directories(to.parent_path(), error);
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) CLog::Error("离线数据覆盖账号数据发生错误：" + error.message());
}

void GameDataVersionMgr::OnDataDownloaded(const std::vector<GameDataUploadItem>& items) {
    if (closed_) return CLog::Log("数据同步模块被关闭");
    for (const GameDataUploadItem& item : items) {
        DataManagerPool::Instance().ApplyServerData(item.dataKey, item.JsonData);
        if (syncing_) {
            RemoveAll(downloadList_, item.dataKey);
            CLog::Log("收到游戏数据：,还剩" + std::to_string(downloadList_.size()));
        }
        // The text has been applied, but without a usable version the old record and its unacked_
        // mark stay.
        if (item.versionNumber == -1) {
            CLog::Warning("GameData:数据[" + item.dataKey + "]版本号异常[-1]");
            continue;
        }
        // The copy here is now the server's own: same version, same text.
        GameDataVersionRecord& record = local_[item.dataKey];
        record = GameDataVersionRecord{item.dataKey, item.versionNumber, MD5Utils::MD5(item.JsonData), item.versionNumber};
        unacked_.erase(item.dataKey);
    }
    if (syncing_) CheckSyncFinished();
    else SaveVersions();
}

// Ends a running sync but keeps the records and unacked_, so a later OnSave sends an unconfirmed
// text again even if it is unchanged. The failure event goes out whether or not a sync was
// running.
void GameDataVersionMgr::OnTransferFailed(int protocolId) {
    CLog::Warning("GameData:数据同步失败，协议号" + std::to_string(protocolId));
    if (syncing_) {
        syncing_ = false;
        downloadList_.clear();
        uploadList_.clear();
        SaveVersions();
    }
    MsgDispatcher::SendMessage(Framework::GlobalEventType::LoginSynDataFail, EventArgs{protocolId});
}

void GameDataVersionMgr::CheckSyncFinished() {
    if (!downloadList_.empty() || !uploadList_.empty()) return;
    // The local data now belongs to this account. Setting the flag to 1 keeps a later login from
    // forcing the upload again.
    if (forcedUpload_) {
        Console("Login:账号数据同步 强制上传数据完成，把本地数据标识成无法再次绑定");
        GlobalData::SetIsSynLocalData(1);
    }
    FinishSync();
}

void GameDataVersionMgr::FinishSync() {
    LoginSyncReporter::ReportLoginSynDataActionSucess();
    // Cleared, and the versions saved, before the event goes out, so a listener already finds the
    // sync finished.
    syncing_ = false;
    SaveVersions();
    Console("Login:同步数据完成");
    MsgDispatcher::SendMessage(Framework::GlobalEventType::LoginSynDataOver);
}

// ---- the data managers' server step ------------------------------------------------------

void GameDataVersionMgr::OnSave(DataManagerBase& manager, const std::string& text, bool wroteLocal) {
    const std::string key = manager.DataKey();
    const std::string md5 = MD5Utils::MD5(text);
    const auto record = local_.find(key);
    const bool changed = record == local_.end() || record->second.md5 != md5;
    if (changed) {
        // The hash is stored before AddGameVer runs, because that call writes the file and must
        // save hash and version together.
        GameDataVersionRecord& mine = local_[key];
        mine.dataKey = key;
        mine.md5 = md5;
    }
    if (wroteLocal && changed) AddGameVer(key);
    if (!CanUpload() || (!changed && !unacked_.count(key))) return;
    unacked_.insert(key);
    HttpManager::Instance().QueueGameData(key, text);
}

// Online, this returns before any data is there; the text arrives later through OnDataDownloaded,
// which passes it to the pool.
void GameDataVersionMgr::RequestData(DataManagerBase& manager) {
    if (CanUpload()) return RequestPlayerData({manager.DataKey()});
    // Offline the manager reads its own file: it must never wait for a server that is away.
    manager.UpdateDataCallBack(manager.ReadLocalData());
}

} // namespace Framework
