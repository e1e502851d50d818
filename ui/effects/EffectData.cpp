/*
 * Turns JSON entries of the effect table into rows and decides which are fit to use. Parsing keeps
 * a row's defaults wherever a cell is mistyped and flags an entry without a usable id; Sanitize
 * then logs, mends or rejects, so it runs after parsing and before a row enters a table.
 */
#include "ui/effects/EffectData.h"

#include "framework/log/CLog.h"
#include "ui/audio/AudioData.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Framework {

namespace {
std::string Row(int id) { return "Effect:EffectConfig row " + std::to_string(id) + ": "; }
} // namespace

// Any int may be cast, as the enum's underlying type is int. Type 7 matches no case and gets no
// folder, so res "a/b" resolves to "Effect/a/b".
std::string EffectData::FolderOf(int type) {
    switch (static_cast<EffectType>(type)) {
    case EffectType::Normal: return "UI/";
    case EffectType::Fly: return "Fly/";
    case EffectType::Line: return "Line/";
    case EffectType::Scene: return "Scene/";
    }
    return "";
}

bool EffectData::Sanitize() {
    // Tested first because such a row has no id to name in the other messages.
    if (malformed) {
        CLog::Error("Effect:EffectConfig has a row without an object and a number id, skipped");
        return false;
    }
    if (type < 0 || type > 3) CLog::Error(Row(id) + "type " + std::to_string(type) + " is not 0-3, shown as a scene effect");
    if (!std::isfinite(duration)) {
        CLog::Error(Row(id) + "duration is not a number, lives until closed");
        duration = 0;
    }
    if (res.empty()) {
        CLog::Error(Row(id) + "no res, skipped");
        return false;
    }
    if (!IsAssetRootPath(TemplatePath())) {
        CLog::Error(Row(id) + "res leaves the asset root, skipped: " + res);
        return false;
    }
    return true;
}

void from_json(const nlohmann::json& json, EffectData& row) {
    row = EffectData{};
    const auto id = json.is_object() ? json.find("id") : json.end();
    // The order matters: id is dereferenced only once it is known to point at an entry.
    if (!json.is_object() || id == json.end() || !id->is_number_integer()) {
        row.malformed = true;
        return;
    }
    row.id = id->get<int>();
    if (auto type = json.find("type"); type != json.end()) {
        if (type->is_number_integer()) row.type = type->get<int>();
        else CLog::Error(Row(row.id) + "type is not a whole number, shown as a scene effect");
    }
    // A res that is missing or not a string stays empty, which Sanitize later rejects.
    if (auto res = json.find("res"); res != json.end() && res->is_string()) row.res = res->get<std::string>();
    if (auto duration = json.find("duration"); duration != json.end()) {
        if (duration->is_number()) row.duration = duration->get<double>();
        else CLog::Error(Row(row.id) + "duration is not a number, lives until closed");
    }
}

} // namespace Framework
