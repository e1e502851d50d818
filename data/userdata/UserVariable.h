#pragma once
// UserVariable — one key of the user store, with a text, an integer and a
// float part at once; each setter changes only its own part.
#include "data/json/JsonTools.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Framework {

struct UserVariable {
    std::string Key;
    std::optional<std::string> StrVar;
    int IntVar = 0;
    float FloatVar = 0;

    static UserVariable BuildVariable(std::string key, std::string text) { return {std::move(key), std::move(text), 0, 0}; }
    static UserVariable BuildVariable(std::string key, int value) { return {std::move(key), std::nullopt, value, 0}; }
    static UserVariable BuildVariable(std::string key, float value) { return {std::move(key), std::nullopt, 0, value}; }
    static UserVariable BuildVariable(std::string key, std::string text, int i, float f) {
        return {std::move(key), std::move(text), i, f};
    }

    static constexpr auto JsonFields() {
        return std::tuple{Tools::JsonField{"Key", &UserVariable::Key}, Tools::JsonField{"StrVar", &UserVariable::StrVar},
                          Tools::JsonField{"IntVar", &UserVariable::IntVar},
                          Tools::JsonField{"FloatVar", &UserVariable::FloatVar}};
    }
    bool operator==(const UserVariable&) const = default;
};

// The record of "UserData.txt".
struct UserData {
    std::vector<std::optional<UserVariable>> UserDataList;
    static constexpr auto JsonFields() { return std::tuple{Tools::JsonField{"UserDataList", &UserData::UserDataList}}; }
};

} // namespace Framework
