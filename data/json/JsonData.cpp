#include "data/json/JsonData.h"

#include "data/json/JsonNumbers.h"
#include "data/text/StringTools.h"

#include <algorithm>

namespace Framework::Tools {

void JsonData::SetNumberText(std::string text) {
    type_ = "number";
    text_ = std::move(text);
    hasValue_ = true;
}

void JsonData::SetValue(std::string text) {
    type_ = "string";
    text_ = std::move(text);
    hasValue_ = true;
}

void JsonData::SetValue(bool value) {
    type_ = "bool";
    text_ = value ? "true" : "false";
    hasValue_ = true;
}

void JsonData::SetValue(std::int64_t value) { SetNumberText(std::to_string(value)); }

void JsonData::SetValue(double value) { SetNumberText(JsonNumbers::Format(value)); }

void JsonData::SetValue(const JsonKey& key, std::unique_ptr<JsonData> child) {
    auto found = std::find_if(members_.begin(), members_.end(), [&](const auto& m) { return m.first == key; });
    if (found != members_.end()) {
        found->second = std::move(child);
    } else {
        members_.emplace_back(key, std::move(child));
    }
    if (const auto* text = std::get_if<std::string>(&key)) {
        if (std::find(keyOrder_.begin(), keyOrder_.end(), *text) == keyOrder_.end()) keyOrder_.push_back(*text);
    }
}

void JsonData::SetValue(std::vector<std::unique_ptr<JsonData>> items) {
    type_ = "array";
    count_ = static_cast<int>(items.size());
    if (members_.empty()) {
        members_.reserve(items.size());
        for (int i = 0; i < count_; ++i)
            members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::in_place_index<0>, i),
                                  std::forward_as_tuple(std::move(items[i])));
        return;
    }
    for (int i = 0; i < count_; ++i) SetValue(JsonKey(i), std::move(items[i]));
}

const JsonData* JsonData::Get(const JsonKey& key) const {
    // Arrays built in one go hold element i at position i.
    if (const int* index = std::get_if<int>(&key);
        index && *index >= 0 && static_cast<std::size_t>(*index) < members_.size() && members_[*index].first == key)
        return members_[*index].second.get();
    for (const auto& [k, child] : members_)
        if (k == key) return child.get();
    return nullptr;
}

bool JsonData::Contains(const JsonKey& key) const {
    return std::any_of(members_.begin(), members_.end(), [&](const auto& m) { return m.first == key; });
}

std::vector<std::string> JsonData::GetKeys() const {
    return type_ == "object" ? keyOrder_ : std::vector<std::string>();
}

std::vector<std::pair<JsonKey, const JsonData*>> JsonData::Members() const {
    std::vector<std::pair<JsonKey, const JsonData*>> out;
    out.reserve(members_.size());
    for (const auto& [k, child] : members_) out.emplace_back(k, child.get());
    return out;
}

std::optional<std::vector<const JsonData*>> JsonData::GetList() const {
    if (type_ != "array") return std::nullopt;
    std::vector<const JsonData*> list;
    for (int i = 0; i < count_; ++i)
        if (const JsonData* element = Get(JsonKey(i))) list.push_back(element);
    return list;
}

JsonValue JsonData::ToValue() const {
    if (type_ == "array") return *GetList();
    if (type_ == "bool") return ToBool();
    if (type_ == "number") return ToFloat();
    return ToString();
}

bool JsonData::ToBool() const { return hasValue_ && StringTools::ToLower(text_) == "true"; }

int JsonData::ToInt() const { return hasValue_ ? JsonNumbers::Parse<int>(text_) : 0; }

std::int64_t JsonData::ToInt64() const { return hasValue_ ? JsonNumbers::Parse<std::int64_t>(text_) : 0; }

float JsonData::ToFloat() const { return hasValue_ ? JsonNumbers::Parse<float>(text_) : 0.0f; }

double JsonData::ToDouble() const { return hasValue_ ? JsonNumbers::Parse<double>(text_) : 0.0; }

} // namespace Framework::Tools
