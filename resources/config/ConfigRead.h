#pragma once
// ConfigRead — turns the JSON tables of "data/config" into rows: a
// dictionary by key, a list, or a single record. A missing table, a text
// that does not parse and a repeated key are logged; the first row of a key
// wins. Main thread only.
#include "framework/log/CLog.h"
#include "framework/serialization/UnSerialization.h"
#include "engine/routine/Routine.h"
#include "resources/config/BaseConfig.h"
#include "resources/loader/ResourcesInfo.h"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

class ConfigRead {
public:
    template <class T> using Table = std::map<ConfigKey, T>;

    // Handle of the loaded "data/config"; set by the configuration manager.
    static inline std::shared_ptr<ResourcesInfo> configRes;
    static inline bool IsUserJsonUtility = false;
    // Under the new loader the texts come by name through this; it is
    // installed with that loader.
    static inline std::function<std::optional<std::string>(const std::string& table)> newResTextLoader;

    // ---- tables as dictionaries --------------------------------------------
    template <class T> static void readConfig(Table<T>& table) { Fill(table, T::TableName, '[', true, false); }
    template <class T> static void readConfigByVexorJson(Table<T>& table) { Fill(table, T::TableName, '{', true, true); }
    template <class T> static void ReloadConfig(Table<T>& table) {
        table.clear();
        Fill(table, T::TableName, 0, false, false);
    }
    // ---- lists and single records ------------------------------------------
    template <class T> static std::optional<std::vector<T>> readConfig();
    template <class T> static std::optional<T> readConfigV();
    template <class T> static std::optional<T> readConfigVByVexorJson();
    template <class T> static std::optional<std::vector<T>> readConfigList(const std::string& tableName);
    // Records split at '^', keyed by the text between the first ':' and ','.
    static std::optional<std::map<std::string, std::string>> readConfigB(const std::string& tableName);

    // True once every counted read has ended.
    static bool LoadComplete() { return readsStarted_ == readsFinished_; }
    // Awaited in a routine: resumes at the first frame check with LoadComplete.
    static Kelvo::detail::WaitAwaiter waitLoadComplete();
    static int readsStarted() { return readsStarted_; }
    static int readsFinished() { return readsFinished_; }

    // The table's text; none (with "配置文件不存在" unless quiet) when missing.
    static std::optional<std::string> LoadText(const std::string& tableName, bool checkHandle, bool quiet);
    // The text from the first occurrence of `from` on (0: the whole text).
    static std::optional<std::string> Cut(const std::string& text, char from, const std::string& tableName);

private:
    template <class T> static std::optional<std::vector<T>> ParseRows(const std::string& text, bool wrapped, const std::string& tableName);
    template <class T> static void Fill(Table<T>& table, const std::string& tableName, char from, bool counted, bool wrapped);

    static inline int readsStarted_ = 0;
    static inline int readsFinished_ = 0;
};

template <class T>
std::optional<std::vector<T>> ConfigRead::ParseRows(const std::string& text, bool wrapped, const std::string& tableName) {
    try {
        const auto json = nlohmann::json::parse(text);
        if (!wrapped) return json.template get<std::vector<T>>();
        const auto rows = json.template get<UnSerialization<T>>();
        return rows.Datas.value_or(std::vector<T>{});
    } catch (const nlohmann::json::exception& error) {
        CLog::Error("配置文件" + tableName + "解析失败：" + error.what());
        return std::nullopt;
    }
}

template <class T> void ConfigRead::Fill(Table<T>& table, const std::string& tableName, char from, bool counted, bool wrapped) {
    if (counted) ++readsStarted_;
    const auto text = LoadText(tableName, true, false);
    const auto cut = text ? Cut(*text, from, tableName) : std::nullopt;
    if (cut)
        if (auto rows = ParseRows<T>(*cut, wrapped, tableName))
            for (auto& row : *rows) {
                const ConfigKey key = row.UniqueID();
                if (table.count(key)) {
                    CLog::Error("表[" + tableName + "]中有相同键(" + ConfigKeyText(key) + ")");
                    continue;
                }
                table.emplace(key, std::move(row));
            }
    if (counted) ++readsFinished_;
}

template <class T> std::optional<std::vector<T>> ConfigRead::readConfig() {
    const auto text = LoadText(T::TableName, false, false);
    const auto cut = text ? Cut(*text, '[', T::TableName) : std::nullopt;
    return cut ? ParseRows<T>(*cut, false, T::TableName) : std::nullopt;
}

template <class T> std::optional<T> ConfigRead::readConfigV() {
    const auto text = LoadText(T::TableName, true, false);
    const auto cut = text ? Cut(*text, '[', T::TableName) : std::nullopt;
    auto rows = cut ? ParseRows<T>(*cut, false, T::TableName) : std::nullopt;
    if (!rows || rows->empty()) return std::nullopt;
    return std::move(rows->front());
}

template <class T> std::optional<T> ConfigRead::readConfigVByVexorJson() {
    const auto text = LoadText(T::TableName, true, false);
    const auto cut = text ? Cut(*text, '{', T::TableName) : std::nullopt;
    if (!cut) return std::nullopt;
    try {
        return nlohmann::json::parse(*cut).template get<T>();
    } catch (const nlohmann::json::exception& error) {
        CLog::Error(std::string("配置文件") + T::TableName + "解析失败：" + error.what());
        return std::nullopt;
    }
}

template <class T> std::optional<std::vector<T>> ConfigRead::readConfigList(const std::string& tableName) {
    const auto text = LoadText(tableName, false, true);
    const auto cut = text ? Cut(*text, IsUserJsonUtility ? '{' : '[', tableName) : std::nullopt;
    return cut ? ParseRows<T>(*cut, IsUserJsonUtility, tableName) : std::nullopt;
}

} // namespace Framework
