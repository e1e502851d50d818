/*
 * Turns the audio table's text into rows and mends rows that could not play. Reading and mending
 * are separate steps: ReadRows takes values as they come, so a row has to pass Sanitize before its
 * Ptype is cast or its path used.
 */
#include "ui/audio/AudioData.h"

#include "framework/log/CLog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Framework {

namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower on a negative char, as in UTF-8 text, is
    // undefined.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string Row(int id) { return "Audio:AudioConfig row " + std::to_string(id) + ": "; }

// A missing key or a value of the wrong kind gives fallback instead of throwing.
template <class T>
T Field(const nlohmann::json& row, const char* key, T fallback) {
    auto found = row.find(key);
    if (found == row.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return found->is_string() ? found->get<std::string>() : fallback;
    } else {
        return found->is_number() ? found->get<T>() : fallback;
    }
}
} // namespace

bool IsAssetRootPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find(':') != std::string_view::npos) return false; // drive letters, URLs
    std::size_t start = 0;
    // Compares whole segments: "a/../b" is refused, "a..b/c" passes. After a trailing slash start
    // equals the size, which substr still accepts.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool AudioData::IsOnceSound() const { return Lower(ResPath).find("audio/once") != std::string::npos; }

void AudioData::Sanitize() {
    if (Ptype < 1 || Ptype > 4) {
        CLog::Error(Row(id) + "Ptype " + std::to_string(Ptype) + " is not 1-4, plays Once");
        Ptype = static_cast<int>(AudioActionType::Once);
    }
    if (VoiceType != Framework::VoiceType::Music && VoiceType != Framework::VoiceType::Sound) {
        CLog::Error(Row(id) + "VoiceType " + std::to_string(static_cast<int>(VoiceType)) + " is not 1-2, counts as Sound");
        VoiceType = Framework::VoiceType::Sound;
    }
    // NaN compares false with everything, so it needs its own test. 1.5 becomes 1; -0.5 stays, and
    // RowVolume plays it at 1.
    if (!std::isfinite(Vol) || Vol > 1) {
        CLog::Error(Row(id) + "Vol " + std::to_string(Vol) + " is above 1, plays at 1");
        Vol = 1;
    }
    // EndTime needs no such bound, since 0 or less already means the clip's end.
    StartTime = std::max(StartTime, 0);
    if (ResPath.empty()) {
        CLog::Error(Row(id) + "no ResPath, plays nothing");
    } else if (!IsAssetRootPath(ResPath)) {
        CLog::Error(Row(id) + "ResPath leaves the asset root, plays nothing: " + ResPath);
        ResPath.clear();
    }
}

std::vector<AudioData> AudioData::ReadRows(std::string_view json) {
    std::vector<AudioData> rows;
    std::size_t brace = json.find('{');
    // Parsing starts at the first brace, so a byte order mark or other lead-in is skipped. With
    // exceptions off, broken text yields a value that fails is_object below.
    nlohmann::json table = brace == std::string_view::npos
                               ? nlohmann::json()
                               : nlohmann::json::parse(json.substr(brace), nullptr, false);
    if (!table.is_object() || !table.contains("Datas") || !table["Datas"].is_array()) {
        CLog::Error("Audio:AudioConfig does not parse");
        return rows;
    }
    for (const auto& row : table["Datas"]) {
        if (!row.is_object()) {
            CLog::Error("Audio:AudioConfig has a row that is not an object");
            continue;
        }
        AudioData data;
        data.id = Field(row, "id", 0);
        data.VoiceType = static_cast<Framework::VoiceType>(Field(row, "VoiceType", 2));
        data.Atype = Field(row, "Atype", 0);
        // Falls back to 0, not to the member's default 1, so Sanitize logs a row without a Ptype
        // before it plays Once.
        data.Ptype = Field(row, "Ptype", 0);
        data.StartTime = Field(row, "StartTime", 0);
        data.EndTime = Field(row, "EndTime", 0);
        data.Vol = Field(row, "Vol", 0.0f);
        data.ResPath = Field(row, "ResPath", std::string());
        rows.push_back(std::move(data));
    }
    return rows;
}

} // namespace Framework
