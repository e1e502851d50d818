/*
 * Makes the managers of the current game from the declared catalog, keeps them in one list and
 * runs saving, release and server updates over that list. A class must be declared before OnInit
 * to be made by it; OnRelease makes the last save and empties the list. Two static flags share the
 * saving state: one blocks SaveData, the other marks a wipe, which keeps the block in place
 * through the release.
 */
#include "data/managers/DataManagerPool.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/text/LogRedaction.h"
#include "engine/loop/Engine.h"

#include <algorithm>
#include <exception>

namespace Framework {

namespace {

// The data version file shares the save folder and the save routines.
constexpr const char* kVersionFileKey = "GameDataVer";

} // namespace

DataManagerPool& DataManagerPool::Instance() {
    static DataManagerPool pool;
    return pool;
}

void DataManagerPool::Declare(Declared declared) {
    for (Declared& existing : catalog_) {
        if (existing.type == declared.type) {
            existing = std::move(declared);
            return;
        }
    }
    catalog_.push_back(std::move(declared));
}

void DataManagerPool::OnInit() {
    isSaveDisabled_ = false;
    wipedThisRun_ = false;
    managers_.clear();
    if (IsAutoRegister) {
        for (const Declared& declared : catalog_) {
            if (!declared.attribute || declared.attribute->GameName != AppSetting::DodeZazuName()) continue;
            std::unique_ptr<DataManagerBase> manager = declared.make();
            // Set before OnInit, since file access and the sync checks in DataManagerBase read
            // this flag.
            manager->AutoSyn = declared.attribute->AutoSyn;
            // The list was just cleared and catalog types are unique, so a match was added during
            // an earlier manager's OnInit; the declared one takes its place.
            const auto existing = std::find_if(managers_.begin(), managers_.end(),
                                               [&](const Entry& e) { return e.type == declared.type; });
            if (existing != managers_.end()) managers_.erase(existing);
            if (const std::string refusal = RefusalOf(declared.type, *manager); !refusal.empty()) {
                CLog::Error(refusal);
                continue;
            }
            // Listed before OnInit so the manager can be found while it starts. The reference is
            // to the heap object, so it holds even if OnInit adds managers and the vector
            // reallocates.
            DataManagerBase& added = *managers_.emplace_back(Entry{declared.type, std::move(manager)}).manager;
            added.OnInit();
        }
    }
    CLog::GameModelLog("初始化DataManagerPool完成");
}

// Returns the reason for refusal, empty when the key is free. An entry of the same class is passed
// over here; Add rejects that case itself.
std::string DataManagerPool::RefusalOf(std::type_index type, const DataManagerBase& manager) const {
    const std::string key = manager.DataKey();
    if (key == kVersionFileKey) return "数据管理器的Key与版本文件重名，拒绝注册:" + key;
    for (const Entry& entry : managers_)
        if (entry.type != type && entry.manager->DataKey() == key) return "数据管理器的Key重复，拒绝注册:" + key;
    return {};
}

DataManagerBase* DataManagerPool::Add(std::type_index type, std::unique_ptr<DataManagerBase> manager, bool init) {
    if (!manager) return nullptr;
    for (Entry& entry : managers_) {
        if (entry.type == type) {
            CLog::Error("已添加过数据管理器:" + manager->DataKey());
            return nullptr;
        }
    }
    if (const std::string refusal = RefusalOf(type, *manager); !refusal.empty()) {
        CLog::Error(refusal);
        return nullptr;
    }
    // A declared attribute overrides the AutoSyn the manager came with; without one its own value
    // stands. GameName is not checked here.
    const auto declared = std::find_if(catalog_.begin(), catalog_.end(),
                                       [&](const Declared& d) { return d.type == type && d.attribute; });
    if (declared != catalog_.end()) manager->AutoSyn = declared->attribute->AutoSyn;
    DataManagerBase& added = *managers_.emplace_back(Entry{type, std::move(manager)}).manager;
    if (init) added.OnInit();
    return &added;
}

DataManagerBase* DataManagerPool::Find(std::type_index type, const char* name) {
    for (Entry& entry : managers_)
        if (entry.type == type) return entry.manager.get();
    CLog::Warning(std::string("未找到[") + name + "]数据管理器");
    return nullptr;
}

void DataManagerPool::SaveData() {
    if (isSaveDisabled_) {
        CLog::Warning("数据存储功能被禁用了");
        return;
    }
    for (Entry& entry : managers_) {
        // Caught per manager, so one failing save does not keep the rest from being saved.
        try {
            entry.manager->OnSave();
        } catch (const std::exception& error) {
            CLog::Error("保存数据[" + entry.manager->DataKey() + "]时发生异常=" + error.what());
        }
    }
    savedAtQuit_ = Kelvo::Engine::quitRequested();
}

void DataManagerPool::OnRelease() {
    // A save held off by a login still goes out; wiped data must not come back.
    isSaveDisabled_ = wipedThisRun_;
    if (!savedAtQuit_) SaveData();
    savedAtQuit_ = false;
    isSaveDisabled_ = wipedThisRun_ = false;
    // Each is released while the whole list still exists, so OnRelease may look up other managers.
    for (Entry& entry : managers_) entry.manager->OnRelease();
    managers_.clear();
}

void DataManagerPool::SetSaveDisabled(bool disabled) {
    CLog::Warning(disabled ? "禁用数据全局存储" : "激活数据全局存储");
    isSaveDisabled_ = disabled;
    if (!disabled) wipedThisRun_ = false;
}

// SetSaveDisabled alone is lifted by OnRelease, which then saves; the second flag holds that save
// back too.
void DataManagerPool::DisableSavingForTheRun() {
    SetSaveDisabled(true);
    wipedThisRun_ = true;
}

void DataManagerPool::ApplyServerData(const std::string& key, const std::string& text) {
    CLog::GameModelLog("接收到服务器回传数据Key[" + key + "] Info[" + LogRedaction::Redact(text) + "]");
    for (Entry& entry : managers_) {
        if (entry.manager->DataKey() != key) continue;
        // The local file was not read in this run: reading it keeps one that
        // does not decipher aside before the server's text replaces it.
        entry.manager->DataManagerBase::ReadLocalData();
        // Parsed before the write: if the callback throws, the write below is not reached.
        entry.manager->UpdateDataCallBack(text);
        // Unlike SaveLocalData, this does not offer the text back to the server. It also sets
        // LastDataMd5, so an equal save later can be skipped.
        entry.manager->WriteLocalFile(text);
    }
}

void DataManagerPool::ResaveForUpload(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        const auto found = std::find_if(managers_.begin(), managers_.end(),
                                        [&](const Entry& e) { return e.manager->DataKey() == key; });
        if (found == managers_.end()) continue;
        CLog::GameModelLog("Login:账号数据同步 ------需要上传数据[" + key + "]");
        DataManagerBase& manager = *found->manager;
        manager.IsWriteLocal = false;
        try {
            manager.OnSave();
        } catch (const std::exception& error) {
            CLog::Error("保存数据[" + key + "]时发生异常=" + error.what());
        }
        // Reached after a caught exception too; left false, the flag would stop the manager's
        // later local saves.
        manager.IsWriteLocal = true;
    }
}

std::vector<std::string> DataManagerPool::ServerSyncKeys() const {
    std::vector<std::string> keys;
    for (const Entry& entry : managers_)
        if (entry.manager->AutoSyn) keys.push_back(entry.manager->DataKey());
    return keys;
}

// False makes UpdataData read the local file even with the sync active.
void DataManagerPool::ReloadServerSyncManagers() {
    for (Entry& entry : managers_)
        if (entry.manager->AutoSyn) entry.manager->UpdataData(false);
}

void DataManagerPool::SynServerTime(std::int64_t serverTime) {
    for (Entry& entry : managers_) entry.manager->NotifyServerTime(serverTime);
}

} // namespace Framework
