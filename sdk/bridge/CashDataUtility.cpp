/*
 * Holds the two SDK records in memory and moves them between there and their files. LoadCashData
 * belongs at the start, since a save before it would write default records over the stored ones.
 * Callers then change the records through the returned references, and nothing reaches the disk
 * until the matching save method is called.
 */
#include "sdk/bridge/CashDataUtility.h"

#include "framework/log/CLog.h"
#include "framework/time/TimeHelper.h"
#include "data/files/FileCipher.h"
#include "data/files/FileManager.h"
#include "data/settings/AppSetting.h"
#include "data/settings/GamePath.h"
#include "data/text/LogRedaction.h"
#include "engine/io/SecureRandom.h"

#include <cstdio>

namespace ZelSDK {

using Framework::CLog;

namespace {

CashData& cash() {
    // Built on first use, so it exists even if another static object asks for it during start-up.
    static CashData data;
    return data;
}

GlobalCashData& globalCash() {
    static GlobalCashData data;
    return data;
}

// A random GUID as 32 lower-case hex digits, then the local time in ms.
std::string NewDeviceId() {
    unsigned char bytes[16];
    Kelvo::SecureRandom::Fill(bytes, sizeof bytes);
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4
    // Sets the two top bits to 10, the GUID variant: 0xFF becomes 0xBF, so this byte's first digit
    // is 8, 9, a or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string id;
    char hex[3];
    for (unsigned char byte : bytes) {
        std::snprintf(hex, sizeof hex, "%02x", byte);
        id += hex;
    }
    return id + std::to_string(Framework::TimeHelper::ToTimestampLong(Framework::TimeHelper::Now()));
}

// Reads one file into target. A missing file is the normal first run and changes nothing; a text
// that cannot be parsed also leaves target as it was. The damaged text serves both as the log
// prefix and as the label given to KeepDamagedFile.
template <class Record>
void LoadOne(const std::string& path, Record& target, const char* damaged, const char* loaded) {
    Framework::FileManager& files = Framework::FileManager::Instance();
    if (!files.IsFileExists(path)) return;
    const std::string text = files.ReadFileText(path);
    bool odd = false;
    auto parsed = Record::FromJson(text, &odd);
    if (parsed) target = std::move(*parsed);
    if (!parsed || odd) {
        // Kept aside before the next save can write over what it held; of a
        // record with an odd member the rest is read all the same.
        CLog::SDKLog(damaged + Framework::LogRedaction::Redact(text));
        Framework::FileCipher::KeepDamagedFile(path, damaged);
    }
    CLog::SDKLog(loaded + Framework::LogRedaction::Redact(text));
}

} // namespace

CashData& CashDataUtility::SDKCashData() { return cash(); }
GlobalCashData& CashDataUtility::SDKGlobalCashData() { return globalCash(); }

std::string CashDataUtility::CashDataPath() {
    // The game name is part of the path, so loading and saving must happen under the same name to
    // meet the same file.
    return Framework::GamePath::Instance().UserDataPath() + Framework::AppSetting::DodeZazuName() + CashDataFileName;
}

std::string CashDataUtility::GlobalCashDataPath() {
    return Framework::GamePath::Instance().UserDataPath() + GlobalCashDataFileName;
}

void CashDataUtility::LoadCashData() {
    LoadOne(CashDataPath(), cash(), "CashData数据异常：", "读取SDK数据:");
    LoadOne(GlobalCashDataPath(), globalCash(), "GlobalCashData数据异常：", "读取SDK全局数据:");
    // Runs after the load so that a stored id wins. A new one stays in memory until
    // SaveGlobalCashData writes it.
    if (globalCash().dev_id.empty()) globalCash().dev_id = NewDeviceId();
    // Registered for masking because SaveGlobalCashData logs the whole record, id included,
    // through Redact.
    Framework::LogRedaction::MaskValue(globalCash().dev_id);
}

void CashDataUtility::SaveCashData() {
    const std::string text = cash().ToJson().dump();
    CLog::SDKLog("缓存SDK数据:" + Framework::LogRedaction::Redact(text));
    Framework::FileManager::Instance().SaveFile(CashDataPath(), text);
}

void CashDataUtility::SaveGlobalCashData() {
    const std::string text = globalCash().ToJson().dump();
    CLog::SDKLog("缓存SDK全局数据:" + Framework::LogRedaction::Redact(text));
    Framework::FileManager::Instance().SaveFile(GlobalCashDataPath(), text);
}

void CashDataUtility::Reset() {
    // Assigned in place, so references handed out earlier remain valid. The files are not touched.
    cash() = CashData{};
    globalCash() = GlobalCashData{};
}

} // namespace ZelSDK
