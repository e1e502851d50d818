#pragma once
// UnSerialization<T> — the list wrapper configuration arrays are read with:
// as JSON, an object with the one key "Datas" holding the array of rows.
// Datas is absent until the first Add (and written as null while absent).
#include <nlohmann/json.hpp>

#include <optional>
#include <utility>
#include <vector>

namespace Framework {

template <class T>
struct UnSerialization {
    std::optional<std::vector<T>> Datas;

    void Add(T row) {
        if (!Datas) Datas.emplace();
        Datas->push_back(std::move(row));
    }
};

template <class T>
void to_json(nlohmann::json& json, const UnSerialization<T>& value) {
    json = nlohmann::json::object();
    if (value.Datas) json["Datas"] = *value.Datas;
    else json["Datas"] = nullptr;
}

template <class T>
void from_json(const nlohmann::json& json, UnSerialization<T>& value) {
    auto it = json.find("Datas");
    if (it == json.end() || it->is_null()) value.Datas.reset();
    else value.Datas = it->template get<std::vector<T>>();
}

} // namespace Framework
