#pragma once
// EffectData — one row of the effect table "EffectConfig": an effect number,
// its kind, its template and how long it lives. EffectType names the kinds
// and the template folder each is kept in under "Effect/".
#include "resources/config/BaseConfig.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Framework {

enum class EffectType : int {
    Normal = 0, // UIEffect, "UI/", under the UI effect root
    Fly = 1,    // FlyEffect, "Fly/", under the UI effect root
    Line = 2,   // LineEffect, "Line/", always under the line effect root
    Scene = 3,  // BaseEffect, "Scene/", under the world effect root
};

struct EffectData : BaseConfig {
    static constexpr const char* TableName = "EffectConfig";

    int id = 0;
    int type = static_cast<int>(EffectType::Scene);
    std::string res;
    double duration = 0; // seconds after it starts playing; 0 or less: until closed

    ConfigKey UniqueID() const override { return static_cast<std::int64_t>(id); }

    // The folder of the row's kind; empty for a type outside 0-3.
    static std::string FolderOf(int type);
    // "Effect/" + folder + res.
    std::string TemplatePath() const { return "Effect/" + FolderOf(type) + res; }

    // Logs what is wrong with a row from the patchable table and mends what
    // can be mended: a non-finite duration counts as 0 and a type outside 0-3
    // is kept (it is shown as a scene effect from "Effect/" + res). False,
    // and the row must be dropped, when it names no usable template: no res,
    // or one that leaves the asset root.
    bool Sanitize();
    // Set by from_json for an entry that is not an object or has no number id.
    bool malformed = false;
};

// Member by member, so one mistyped cell spoils only its own row.
void from_json(const nlohmann::json& json, EffectData& row);

} // namespace Framework
