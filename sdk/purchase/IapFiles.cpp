#include "sdk/purchase/IapFiles.h"

#include "app/framework/log/CLog.h"
#include "data/files/CipherKeys.h"
#include "data/files/FileManager.h"
#include "data/files/XXTEAHelper.h"
#include "data/settings/AppSetting.h"
#include "data/settings/GamePath.h"

#include <optional>

namespace ZelSDK {
namespace {

using Framework::CLog;
using nlohmann::json;

std::optional<json> ReadEnciphered(const std::string& path) {
    auto& files = Framework::FileManager::Instance();
    if (!files.IsFileExists(path)) return std::nullopt;
    const auto bytes = files.ReadFileBytes(path);
    std::optional<Framework::Bytes> plain;
    if (bytes) plain = Framework::XXTEAHelper::Decrypt(*bytes, Framework::CipherKeys::Current().assetFileKey);
    if (plain && plain->empty()) return std::nullopt;
    if (plain) {
        auto parsed = json::parse(Framework::ToText(*plain), nullptr, false);
        if (!parsed.is_discarded()) return parsed;
    }
    CLog::Error("IAP: 本地文件无法读取, 已移到一旁: " + path);
    files.MoveFile(path, path + ".unreadable");
    return std::nullopt;
}

bool WriteEnciphered(const std::string& path, const json& document) {
    auto& files = Framework::FileManager::Instance();
    files.CheckFileSavePath(path, false);
    const auto bytes = Framework::XXTEAHelper::Encrypt(Framework::ToBytes(document.dump()), Framework::CipherKeys::Current().assetFileKey);
    const bool written = files.WriteBytes(path, bytes);
    if (!written) CLog::Error("IAP: 本地文件写入失败: " + path);
    return written;
}

std::string GamePathOf(const char* fileName) {
    return Framework::GamePath::Instance().UserDataPath() + Framework::AppSetting::DodeZazuName() + fileName;
}

} // namespace

std::string IapFiles::CommodityPath() { return GamePathOf(CommoditySaveFileName); }

std::vector<Commodity> IapFiles::ReadCommodityInfo() {
    const auto document = ReadEnciphered(CommodityPath());
    std::vector<Commodity> commodities;
    if (!document || !document->is_array()) return commodities;
    for (const auto& entry : *document) {
        if (!entry.is_object()) continue;
        try {
            commodities.push_back(entry.get<Commodity>());
        } catch (const json::exception& error) {
            CLog::Warning(std::string("IAP: 非消耗性道具记录无效: ") + error.what());
        }
    }
    return commodities;
}

bool IapFiles::SaveCommodityInfo(const std::vector<Commodity>& commodities) {
    return WriteEnciphered(CommodityPath(), json(commodities));
}

void IapFiles::DeleteCommodityInfo() {
    auto& files = Framework::FileManager::Instance();
    if (files.IsFileExists(CommodityPath())) files.DeleteFile(CommodityPath());
}

std::string IapFiles::HandledOrdersPath() { return GamePathOf(HandledOrdersFileName); }

std::map<std::string, std::string> IapFiles::ReadHandledOrders() {
    const auto document = ReadEnciphered(HandledOrdersPath());
    std::map<std::string, std::string> orders;
    if (!document || !document->is_object()) return orders;
    for (const auto& [id, state] : document->items())
        if (state.is_string()) orders[id] = state.get<std::string>();
    return orders;
}

bool IapFiles::SaveHandledOrders(const std::map<std::string, std::string>& orders) {
    return WriteEnciphered(HandledOrdersPath(), json(orders));
}

} // namespace ZelSDK
