#pragma once
// GameDataVersionMgr — a version number per data key, and the sync that
// brings the local saves and the server's copies into line at a login: keys
// newer on the server are downloaded, keys newer here uploaded; then
// "GF_LoginSynDataOver". A sync whose transfers keep failing ends with
// "GF_LoginSynDataFail" [protocol id] instead.
//
// What must stay true: the server chooses every version (it counts a key's
// stored uploads) and the client takes it. Beside its own count of local
// saves, each key remembers the server version this device last synced: at a
// login a key the server moved past that is downloaded (another device saved
// newer progress, however often this one saved offline), and a key only this
// device changed is uploaded. A save of an unchanged text keeps the version;
// a key is clean again only when the server's newest version of it holds
// this device's current text.
//
// It is also the data managers' server step (DataServerSync): installed, it
// counts versions from the first save, also while the server is away;
// uploads start once it is told the login holds (SetOnline).
#include "data/managers/DataServerSync.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Framework {

struct GameDataVersionRecord {
    std::string dataKey;
    std::int32_t versionNumber = -1;
    // MD5 of the text at this version; a save of the same text is no change.
    std::string md5;
    // The server's version of the key when this device last synced it (-1:
    // never); local saves since then raise `versionNumber` above it.
    std::int32_t synced = -1;
    bool IsChangedHere() const { return versionNumber > synced; }
};

struct GameDataUploadItem {
    std::string dataKey;
    std::string JsonData;
    std::int32_t versionNumber = -1;
};

class GameDataVersionMgr final : public DataServerSync {
public:
    static GameDataVersionMgr& Instance();
    static inline bool IsUseOldDataUpload = true;
    static constexpr const char* SaveKey = "GameDataVer";

    // ---- set-up ------------------------------------------------------------
    // Becomes the pool's server step and reads the stored user's versions.
    void Install();
    void SetOnline(bool online) { online_ = online; }
    bool IsOnline() const { return online_; }

    // ---- sync ----------------------------------------------------------------
    void UserLogin(std::int64_t uid, bool forceDownload, bool newPlayer);
    void CloseSynData();
    void AddGameVer(const std::string& key);
    void RequestPlayerData(const std::vector<std::string>& keys);
    bool IsSyncing() const { return syncing_; }

    // ---- replies -------------------------------------------------------------
    void OnServerVersions(const std::map<std::string, std::int32_t>& versions);
    void OnDataUploaded(const std::map<std::string, std::int32_t>& versions);
    void OnDataDownloaded(const std::vector<GameDataUploadItem>& items);
    // A transfer of this protocol was given up (retries spent or login lost).
    void OnTransferFailed(int protocolId);

    // The texts of the upload whose answer is being read (none: unknown).
    void SetAnsweredUpload(const std::map<std::string, std::string>& datas);
    std::int32_t LocalVersion(const std::string& key) const;
    std::int32_t SyncedVersion(const std::string& key) const;

    // ---- DataServerSync --------------------------------------------------------
    bool IsActive(const DataManagerBase& manager) const override { return installed_; }
    void OnSave(DataManagerBase& manager, const std::string& text, bool wroteLocal) override;
    void RequestData(DataManagerBase& manager) override;

private:
    GameDataVersionMgr() = default;
    void LoadVersions(const std::string& userId);
    void ReconcileVersions();
    void SaveVersions();
    void CompareVersions();
    void StartTransfers();
    void CheckSyncFinished();
    void FinishSync();
    void CopyToUserFolder(const std::string& key);
    bool CanUpload() const;

    std::map<std::string, GameDataVersionRecord> local_;
    std::map<std::string, GameDataVersionRecord> server_;
    bool syncing_ = false;
    bool forceDownload_ = false;
    std::vector<std::string> downloadList_;
    std::vector<std::string> uploadList_;
    bool forcedUpload_ = false;
    std::vector<GameDataVersionRecord> saveList_;
    bool closed_ = false;

    bool installed_ = false;
    bool online_ = false;
    // Keys whose current text the server has not acknowledged yet.
    std::set<std::string> unacked_;
    // Key → MD5 of the text the answer now read acknowledges.
    std::map<std::string, std::string> answered_;
};

} // namespace Framework
