/*
 * Turns a blank-separated word list into an ordered schema, then holds one event's values against
 * that schema until they are written out as JSON. Make settles each property's kind once, from a
 * shared set of integer names. A record keeps two parallel arrays, one of texts and one of
 * optional integers, both indexed by the property's place in the schema. Setters check name and
 * kind before storing, getters only look the name up, and ToJson walks the schema, so the output
 * order follows the list.
 */
#include "sdk/report/NewReportJsonPropertiesBase.h"

#include "data/text/JsonText.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <set>

namespace ZelSDK::NewReport {
namespace {

// A name in this set is an integer in each record that lists it; a name left out becomes text, and
// SetInt on it is then refused. The spelling must match the property lists exactly. std::less<>
// allows lookup by string_view without building a string.
const std::set<std::string, std::less<>>& IntProperties() {
    static const std::set<std::string, std::less<>> names = {
        "_current_diamond", "_current_gold", "_duration", "_vr_mode_level", "activity_step_new",
        "activity_step_new2", "activity_step_new3", "activity_step_old", "activity_step_old2", "activity_step_old3",
        "collision_cnt", "comat_effectiveness", "develop_lv", "element_usetimes", "game_total", "item_count",
        "item_id", "item_number", "item_type1", "item_type2", "item_type3", "item_type4", "item_type5", "item_uid",
        "login_delaytime", "login_errorcode", "login_interval1", "login_interval2", "login_isfocusupdate",
        "login_isnewdevice", "login_isnewplayer", "login_nettype", "login_receivetime", "login_result",
        "login_sendtime", "login_time", "login_type", "mode_currentnum", "mode_difficulty", "mode_level",
        "mode_level_difficulty", "mode_level_error", "mode_level_index", "mode_level_maxscore", "mode_level_maxstar",
        "mode_level_progress", "mode_level_rangzi", "mode_level_round", "mode_level_round_duration",
        "mode_level_score", "mode_level_star", "mode_maxnum", "mode_maxscore", "mode_progress", "mode_startnum",
        "model_level_param1", "model_level_param2", "model_level_param3", "model_level_param4",
        "model_level_param5", "model_level_param6", "player_rank", "steps_cnt", "theme_index", "corvin_errorid",
    };
    return names;
}

std::string_view Group(char group) {
    switch (group) {
    case 'A':
        // Adjacent literals are joined, so the blank before the closing quote is needed: without
        // it two names would fuse into one.
        return "mode_level mode_name activity_name activity_mode activity_mode1 activity_param mode_level_skin "
               "mode_level_error mode_maxscore mode_difficulty";
    case 'B':
        return "activity_step_old activity_param1 mode_level_progress activity_step_old2 activity_step_old3 "
               "activity_param2 activity_mode3 activity_mode2 activity_param3";
    case 'C':
        return "_current_diamond _current_gold model_level_param1 model_level_param2 model_level_param3 "
               "model_level_param4 model_level_param5 model_level_param6";
    case 'D': return "mode_startnum mode_currentnum mode_maxnum";
    case 'E': return "comat_effectiveness combat_attribute";
    case 'F': return "develop_type develop_lv develop_type2 develop_type3";
    // An unknown letter gives an empty list, so a word such as "@Z" adds no property at all.
    default: return {};
    }
}

template <class Visit> void ForEachWord(std::string_view list, Visit visit) {
    size_t at = 0;
    while (at < list.size()) {
        // find gives npos on the last word, which min cuts to the list's size. For "@E sku" the
        // words are [0,2) and [3,6); then at becomes 7 and the loop ends. Doubled blanks give end
        // == at and are skipped.
        const size_t end = std::min(list.find(' ', at), list.size());
        if (end > at) visit(list.substr(at, end - at));
        at = end + 1;
    }
}

} // namespace

// "_duration @E" becomes three properties: _duration and comat_effectiveness as integers,
// combat_attribute as text. Repeated names are not merged; IndexOf finds the first, so a second
// slot would stay empty and never reach the JSON.
RecordSchema RecordSchema::Make(std::string eventKey, std::string_view list) {
    RecordSchema schema;
    schema.eventKey = std::move(eventKey);
    auto add = [&](std::string_view name) {
        schema.properties.push_back(Property{std::string(name), IntProperties().count(name) > 0});
    };
    ForEachWord(list, [&](std::string_view word) {
        // Words of a group go straight to add, so a group cannot refer to another group.
        if (word.size() == 2 && word[0] == '@') ForEachWord(Group(word[1]), add);
        else add(word);
    });
    return schema;
}

int RecordSchema::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < properties.size(); ++i) {
        if (properties[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Only the schema's address is kept, so the schema must outlive the record. Both arrays get the
// full property count, which lets one index serve either; the slot of the other kind stays empty.
NewReportJsonPropertiesBase::NewReportJsonPropertiesBase(const RecordSchema& schema)
    : schema_(&schema), texts_(schema.properties.size()), ints_(schema.properties.size()) {}

int NewReportJsonPropertiesBase::Index(std::string_view name, bool isInt) const {
    const int index = schema_->IndexOf(name);
    // A wrong kind is refused like an unknown name: SetText on _duration logs a warning and stores
    // nothing.
    if (index < 0 || schema_->properties[static_cast<size_t>(index)].isInt != isInt) {
        Kelvo::Log::Warning("上报：" + schema_->eventKey + " 没有" + (isInt ? "整数" : "文本") + "属性 " +
                            std::string(name));
        return -1;
    }
    return index;
}

void NewReportJsonPropertiesBase::SetText(std::string_view name, std::string value) {
    if (const int index = Index(name, false); index >= 0) texts_[static_cast<size_t>(index)] = std::move(value);
}

// Passing nullopt takes a value back out, so the property is left out of the JSON again.
void NewReportJsonPropertiesBase::SetInt(std::string_view name, std::optional<int> value) {
    if (const int index = Index(name, true); index >= 0) ints_[static_cast<size_t>(index)] = value;
}

// Unlike the setters this logs nothing: an unknown name and an integer property both read as empty
// text.
std::string NewReportJsonPropertiesBase::GetText(std::string_view name) const {
    const int index = schema_->IndexOf(name);
    return index < 0 ? std::string() : texts_[static_cast<size_t>(index)];
}

std::optional<int> NewReportJsonPropertiesBase::GetInt(std::string_view name) const {
    const int index = schema_->IndexOf(name);
    return index < 0 ? std::nullopt : ints_[static_cast<size_t>(index)];
}

void NewReportJsonPropertiesBase::ClearProperties() {
    // The slots are reset in place rather than removed, because the schema's indexes must stay
    // valid for the next use of the record.
    std::fill(texts_.begin(), texts_.end(), std::string());
    std::fill(ints_.begin(), ints_.end(), std::nullopt);
}

std::string NewReportJsonPropertiesBase::ToJson() const {
    std::string body;
    auto pair = [&body](std::string_view name) {
        // The comma depends on body being empty before the first pair, which is why the braces are
        // added only at the end.
        if (!body.empty()) body += ',';
        body += '"';
        body += name;
        body += "\":";
    };
    for (size_t i = 0; i < schema_->properties.size(); ++i) {
        const auto& property = schema_->properties[i];
        if (property.isInt) {
            // Only an absent integer is skipped; a value of 0 is still written.
            if (!ints_[i]) continue;
            pair(property.name);
            body += std::to_string(*ints_[i]);
        } else {
            if (texts_[i].empty()) continue;
            pair(property.name);
            Framework::Tools::JsonText::AppendQuoted(body, texts_[i]);
        }
    }
    // game_name is a member of the record and not a schema property, so it is added after the
    // loop, and may be the only pair.
    if (!game_name_.empty()) {
        pair("game_name");
        Framework::Tools::JsonText::AppendQuoted(body, game_name_);
    }
    return body.empty() ? std::string() : "{" + body + "}";
}

} // namespace ZelSDK::NewReport
