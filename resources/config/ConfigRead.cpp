/*
 * Fetches a table's text from whichever loader is active, trims it to where its data starts, and
 * splits the '^' separated tables into raw records. The templates in the header pass LoadText's
 * result through Cut before parsing, while readConfigB works on the uncut text. The started and
 * finished counters tie counted reads to waitLoadComplete.
 */
#include "resources/config/ConfigRead.h"

#include "data/settings/AppSetting.h"
#include "resources/patch/BundleNames.h"

namespace Framework {

std::string ConfigKeyText(const ConfigKey& key) {
    if (const auto* number = std::get_if<std::int64_t>(&key)) return std::to_string(*number);
    return std::get<std::string>(key);
}

std::optional<std::string> ConfigRead::LoadText(const std::string& tableName, bool checkHandle, bool quiet) {
    // Only logs; the read goes on and ends with no text, which is logged again below unless quiet.
    if (checkHandle && !configRes && !AppSetting::UseNewRes) CLog::Error("ResourcesInfo为NULL");
    std::optional<std::string> text;
    if (AppSetting::UseNewRes) {
        if (newResTextLoader) text = newResTextLoader(tableName);
    } else if (configRes) {
        if (auto asset = configRes->LoadAsset<Kelvo::TextAsset>(tableName)) text = asset->text();
    }
    if (!text && !quiet) CLog::Error("配置文件不存在" + tableName);
    return text;
}

std::optional<std::string> ConfigRead::Cut(const std::string& text, char from, const std::string& tableName) {
    if (from == 0) return text;
    const auto start = text.find(from);
    if (start == std::string::npos) {
        CLog::Error("配置文件" + tableName + "格式不正确");
        return std::nullopt;
    }
    // Drops what precedes the data: with '[' the text "x=[1]" becomes "[1]". Anything after the
    // data stays.
    return text.substr(start);
}

std::optional<std::map<std::string, std::string>> ConfigRead::readConfigB(const std::string& tableName) {
    ++readsStarted_;
    const auto text = LoadText(tableName, true, false);
    if (!text) {
        // A failed read counts as finished too; otherwise LoadComplete would stay false and its
        // waiters would never resume.
        ++readsFinished_;
        return std::nullopt;
    }
    std::map<std::string, std::string> records;
    auto pieces = BundleNames::SplitFields(*text, '^');
    pieces.pop_back(); // what follows the last '^'
    for (const auto& record : pieces) {
        if (record.empty()) continue;
        const auto colon = record.find(':');
        const auto comma = record.find(',');
        std::string key;
        // In {"id":7,"name":"x"} the colon is at 5 and the comma at 7, so one character from 6
        // gives the key 7. A record without a comma after its first colon leaves the key empty and
        // is skipped below.
        if (colon != std::string::npos && comma != std::string::npos && comma > colon) key = record.substr(colon + 1, comma - colon - 1);
        while (!key.empty() && key.front() == '"') key.erase(key.begin());
        while (!key.empty() && key.back() == '"') key.pop_back();
        if (key.empty()) {
            CLog::Error("配置文件" + tableName + " 中数据[" + record + "]不合法");
            continue;
        }
        if (records.count(key)) {
            CLog::Error("表[" + tableName + "]中有相同键(" + key + ")");
            continue;
        }
        // The record is kept whole and unparsed, key included.
        records.emplace(key, record);
    }
    ++readsFinished_;
    return records;
}

Kelvo::detail::WaitAwaiter ConfigRead::waitLoadComplete() {
    // Equal counters also hold before the first read starts, so start the reads before awaiting
    // this.
    return Kelvo::WaitUntil([] { return LoadComplete(); });
}

} // namespace Framework
