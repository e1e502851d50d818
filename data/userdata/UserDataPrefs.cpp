#include "data/userdata/UserDataPrefs.h"

#include "framework/log/CLog.h"
#include "data/files/FileCipher.h"
#include "data/files/FileManager.h"
#include "data/files/MD5Utils.h"
#include "data/json/Json.h"
#include "data/managers/DataManagerPool.h"
#include "data/reporting/DataReports.h"
#include "data/settings/GameConst.h"
#include "data/settings/GamePath.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataKey.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace Framework {

std::string UserDataPrefs::FilePath() { return GamePath::Instance().UserDataPath() + GameConst::UserDataFileName; }

void UserDataPrefs::OnInit() {
    if (isInit_) {
        CLog::GFDefaultLog("UserDataPrefs已经初始化");
        return;
    }
    isInit_ = true;
    variables_.clear();
    Load();
    // Until now there is no stored login; the folders follow it from here.
    GamePath::Instance().SetLoginUserSource(&GlobalData::LoginUserID);
}

void UserDataPrefs::Load() {
    const std::string path = FilePath();
    FileManager& files = FileManager::Instance();
    if (!files.IsFileExists(path)) {
        DataReports::Current().ClientError(1001, "文件不存在");
        return;
    }
    const std::string text = files.ReadFileText(path);
    std::optional<UserData> record;
    std::string problem = "数据解析失败";
    try {
        record = Tools::Json::ToObject<UserData>(text);
    } catch (const std::exception& error) {
        problem += std::string("：") + error.what();
    }
    if (!record) {
        FileCipher::KeepDamagedFile(path, "UserData.txt " + problem);
        DataReports::Current().ClientError(1001, "数据解析失败");
        return;
    }
    for (auto& variable : record->UserDataList) {
        if (!variable || variable->Key.empty()) continue;
        if (UserVariable* existing = Find(variable->Key)) *existing = std::move(*variable);
        else variables_.push_back(std::move(*variable));
    }
}

void UserDataPrefs::OnSave() {
    if (DataManagerPool::IsSaveDisabled()) {
        CLog::Warning("UserDataPrefs数据存储功能被禁用了");
        return;
    }
    if (!isInit_) return;
    UserData record;
    for (const auto& variable : variables_) record.UserDataList.emplace_back(variable);
    const std::string text = Tools::Json::ToJson(record);
    const std::string md5 = MD5Utils::MD5(text);
    if (!md5.empty() && md5 == lastDataMd5_) {
        CLog::Log("UserData数据没有发生变化，不存储");
        return;
    }
    // Remembered only once the text is on disk, so a failed write is retried.
    if (!FileManager::Instance().SaveFile(FilePath(), text)) return;
    lastDataMd5_ = md5;
    const UserVariable* login = Find(UserDataKey::LoginUserID);
    DataReports::Current().SaveUserData(!login                                 ? "空"
                                        : login->StrVar.value_or("").empty() ? "userId空"
                                                                               : *login->StrVar);
}

UserVariable* UserDataPrefs::Find(const std::string& key) {
    auto found = std::find_if(variables_.begin(), variables_.end(), [&](const UserVariable& v) { return v.Key == key; });
    return found == variables_.end() ? nullptr : &*found;
}

UserVariable* UserDataPrefs::FindOrAdd(const std::string& key) {
    if (!isInit_ || key.empty()) return nullptr;
    if (UserVariable* existing = Find(key)) return existing;
    variables_.push_back(UserVariable{key, std::nullopt, 0, 0});
    return &variables_.back();
}

void UserDataPrefs::SetInt(const std::string& key, int value) {
    if (UserVariable* variable = FindOrAdd(key)) variable->IntVar = value;
}

void UserDataPrefs::SetFloat(const std::string& key, float value) {
    if (UserVariable* variable = FindOrAdd(key)) variable->FloatVar = value;
}

void UserDataPrefs::SetString(const std::string& key, const std::string& value) {
    if (UserVariable* variable = FindOrAdd(key)) variable->StrVar = value;
}

int UserDataPrefs::GetInt(const std::string& key, int defaultValue) {
    const UserVariable* variable = isInit_ ? Find(key) : nullptr;
    return variable ? variable->IntVar : defaultValue;
}

float UserDataPrefs::GetFloat(const std::string& key, float defaultValue) {
    const UserVariable* variable = isInit_ ? Find(key) : nullptr;
    return variable ? variable->FloatVar : defaultValue;
}

std::string UserDataPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const UserVariable* variable = isInit_ ? Find(key) : nullptr;
    return variable && variable->StrVar ? *variable->StrVar : defaultValue;
}

bool UserDataPrefs::HasKey(const std::string& key) { return isInit_ && Find(key) != nullptr; }

void UserDataPrefs::DeleteKey(const std::string& key) {
    std::erase_if(variables_, [&](const UserVariable& v) { return v.Key == key; });
}

void UserDataPrefs::DeleteAll() { variables_.clear(); }

void UserDataPrefs::Release() {
    isInit_ = false;
    variables_.clear();
    lastDataMd5_.clear();
}

} // namespace Framework
