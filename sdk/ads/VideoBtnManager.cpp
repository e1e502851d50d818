/*
 * Keeps the video-button rows in one shared table and fills it lazily: a lookup by id first runs
 * the loader, which returns at once while the loaded flag is set. Otherwise the loader pulls text
 * from the plugged-in source, parses it and files the usable rows by id. Rows handed in directly
 * set the same flag, so the source is then not asked.
 */
#include "sdk/ads/VideoBtnManager.h"

#include "framework/log/CLog.h"
#include "engine/core/Log.h"

namespace Framework::SDK {
namespace {

struct Table {
    bool loaded = false;
    std::map<int, VideoBtnData> rows;
    VideoBtnManager::ConfigSource source;
};

Table& table() {
    static Table instance;
    return instance;
}

} // namespace

void VideoBtnManager::SetConfigSource(ConfigSource source) { table().source = std::move(source); }

bool VideoBtnManager::isLoaded() { return table().loaded; }

// Drops only the flag: the old rows, and pointers into them, last until the next load clears them.
void VideoBtnManager::ResetVideoBtnTable() { table().loaded = false; }

void VideoBtnManager::SetVideoBtnData(std::map<int, VideoBtnData> rows) {
    table().rows = std::move(rows);
    table().loaded = true;
}

void VideoBtnManager::LoadVideoBtnTable() {
    Table& state = table();
    if (state.loaded) return;
    if (!state.source) {
        CLog::Error("videoBtn:配置文件AB资源为null");
        // Leaves loaded false, so a later lookup tries again once a source is set.
        return;
    }
    CLog::Log("videoBtn:读取视频按钮数据");
    state.rows.clear();
    const std::optional<std::string> text = state.source("VideoBtnConfig");
    if (text) {
        // The rows are the table's "Datas" array, or the whole text when it is
        // an array itself.
        nlohmann::json rows = nlohmann::json::parse(*text, nullptr, false);
        // A failed parse gives a discarded value, neither object nor array, and ends in the format
        // error below instead of throwing.
        if (rows.is_object()) rows = rows.value("Datas", nlohmann::json());
        if (rows.is_array()) {
            for (const auto& row : rows) {
                auto data = VideoBtnData::FromJson(row);
                if (!data) continue;
                // The first row wins: of two rows with id 3, the later one is logged and skipped.
                if (state.rows.count(data->id)) {
                    CLog::Error("表[视频表]中有相同键(" + std::to_string(data->id) + ")");
                    continue;
                }
                state.rows.emplace(data->id, std::move(*data));
            }
        } else {
            CLog::Error("videoBtn:视频按钮数据格式错误");
        }
    }
    state.loaded = true;
}

const VideoBtnData* VideoBtnManager::GetVideoBtnData(int id) {
    LoadVideoBtnTable();
    auto found = table().rows.find(id);
    if (found == table().rows.end()) {
        Kelvo::Log::Info("未找到视频按钮数据===[" + std::to_string(id) + "]");
        return nullptr;
    }
    // Points into the map, so a reload or SetVideoBtnData ends its life; callers that keep a row
    // should copy it.
    return &found->second;
}

} // namespace Framework::SDK
