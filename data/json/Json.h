#pragma once
// Json — the framework's JSON entry points: text to node tree and back, and
// typed records to text and back (see JsonTools for how a record takes part).
//
// Whatever ToJson writes, ToObject reads back equal, for every field type.
// Mapping failures (a number that does not fit its field, such as 2.5 for an
// int, a repeated dictionary key, a key a record does not know where one of
// its fields is missing) throw std::invalid_argument to the caller;
// unreadable text gives an empty result.
#include "data/json/JsonData.h"
#include "data/json/JsonNumbers.h"
#include "data/json/JsonTools.h"
#include "data/text/JsonText.h"
#include "engine/io/MisnamedKey.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Framework::Tools {

class Json {
public:
    // ---- node trees ----------------------------------------------------------
    static std::unique_ptr<JsonData> ToObject(std::string_view text);
    static std::string ToJson(const JsonData& node);

    // ---- typed records -------------------------------------------------------
    template <class T>
    static std::string ToJson(const T& value) {
        std::string out;
        WriteValue(out, value);
        return out;
    }

    template <class T>
    static std::optional<T> ToObject(std::string_view text) {
        const auto node = ToObject(text);
        if (!node) return std::nullopt;
        return GetT<T>(node.get());
    }

    // A value of T built from a node; nullopt for a null node.
    template <class T>
    static std::optional<T> GetT(const JsonData* node);

private:
    static void WriteNode(std::string& out, const JsonData* node);

    template <class T>
    static void WriteValue(std::string& out, const T& value);
    template <class K>
    static std::string KeyText(const K& key);
    template <class K>
    static K KeyFrom(const JsonKey& key);
};

// ---- writing ----------------------------------------------------------------

template <class K>
std::string Json::KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) return key;
    else if constexpr (std::is_enum_v<K>) return JsonNumbers::Format(static_cast<std::underlying_type_t<K>>(key));
    else return JsonNumbers::Format(key);
}

template <class T>
void Json::WriteValue(std::string& out, const T& value) {
    using U = std::remove_cvref_t<T>;
    constexpr std::string_view kind = JsonTools::GetDataType<U>();
    if constexpr (IsOptional<U>::value) {
        if (value) WriteValue(out, *value);
        else out += "null";
    } else if constexpr (kind == DataType::BOOL) {
        out += value ? "true" : "false";
    } else if constexpr (kind == DataType::NUMBER) {
        if constexpr (std::is_enum_v<U>) out += JsonNumbers::Format(static_cast<std::underlying_type_t<U>>(value));
        else if constexpr (std::is_floating_point_v<U>) out += JsonNumbers::Format(value);
        else out += JsonNumbers::Format(static_cast<std::conditional_t<std::is_signed_v<U>, long long, unsigned long long>>(value));
    } else if constexpr (kind == DataType::STRING) {
        JsonText::AppendQuoted(out, value);
    } else if constexpr (kind == DataType::DICTIONARY) {
        out += '{';
        bool first = true;
        for (const auto& [key, entry] : value) {
            if constexpr (IsOptional<std::remove_cvref_t<decltype(entry)>>::value)
                if (!entry) continue;
            if (!first) out += ',';
            first = false;
            // Keys are always quoted, numbers too: a key text can never break
            // the document.
            JsonText::AppendQuoted(out, KeyText(key));
            out += ':';
            WriteValue(out, entry);
        }
        out += '}';
    } else if constexpr (kind == DataType::ARRAY) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            WriteValue(out, element);
        }
        out += ']';
    } else if constexpr (kind == DataType::OBJECT) {
        out += '{';
        bool first = true;
        std::apply(
            [&](const auto&... field) {
                ((out += first ? "" : ",", first = false, JsonText::AppendQuoted(out, field.name), out += ':',
                  WriteValue(out, value.*(field.member))),
                 ...);
            },
            U::JsonFields());
        out += '}';
    } else {
        static_assert(kind != DataType::OTHER, "type has no JSON form: give it JsonFields()");
    }
}

// ---- reading ----------------------------------------------------------------

template <class K>
K Json::KeyFrom(const JsonKey& key) {
    const std::string text = std::holds_alternative<std::string>(key) ? std::get<std::string>(key)
                                                                      : std::to_string(std::get<int>(key));
    if constexpr (std::is_same_v<K, std::string>) return text;
    else if constexpr (std::is_enum_v<K>) return static_cast<K>(JsonNumbers::Parse<std::underlying_type_t<K>>(text));
    else return JsonNumbers::Parse<K>(text);
}

template <class T>
std::optional<T> Json::GetT(const JsonData* node) {
    using U = std::remove_cvref_t<T>;
    constexpr std::string_view kind = JsonTools::GetDataType<U>();
    if (!node) return std::nullopt;
    if constexpr (IsOptional<U>::value) {
        auto inner = GetT<typename U::value_type>(node);
        if (!inner) return std::nullopt;
        return U(std::move(*inner));
    } else if constexpr (kind == DataType::BOOL) {
        return node->ToBool();
    } else if constexpr (kind == DataType::STRING) {
        return node->ToString();
    } else if constexpr (kind == DataType::NUMBER) {
        if constexpr (std::is_enum_v<U>) return static_cast<U>(JsonNumbers::Parse<std::underlying_type_t<U>>(node->ToString()));
        else return JsonNumbers::Parse<U>(node->ToString());
    } else if constexpr (kind == DataType::DICTIONARY) {
        const auto members = node->Members();
        if (members.empty()) return std::nullopt;
        U dictionary;
        for (const auto& [key, child] : members) {
            auto entry = GetT<typename U::mapped_type>(child);
            if (!entry) continue;
            if (!dictionary.emplace(KeyFrom<typename U::key_type>(key), std::move(*entry)).second)
                throw std::invalid_argument("repeated dictionary key");
        }
        return dictionary;
    } else if constexpr (IsList<U>::value) {
        U list;
        for (int k = 0; k < node->Count(); ++k) {
            auto element = GetT<typename U::value_type>(node->Get(JsonKey(k)));
            if constexpr (IsOptional<typename U::value_type>::value) list.push_back(std::move(element).value_or(std::nullopt));
            else if (element) list.push_back(std::move(*element));
        }
        return list;
    } else if constexpr (IsFixedArray<U>::value) {
        U array{};
        for (int k = 0; k < node->Count() && static_cast<std::size_t>(k) < array.size(); ++k)
            if (auto element = GetT<typename U::value_type>(node->Get(JsonKey(k)))) array[k] = std::move(*element);
        return array;
    } else if constexpr (kind == DataType::OBJECT) {
        if (auto misnamed = Kelvo::MisnamedKey(
                node->GetKeys(),
                std::apply([](const auto&... field) { return std::vector<std::string_view>{field.name...}; },
                           U::JsonFields())))
            throw std::invalid_argument(*misnamed);
        U record{};
        std::apply(
            [&](const auto&... field) {
                ((void)[&] {
                    using F = std::remove_cvref_t<decltype(record.*(field.member))>;
                    const JsonData* child = node->Get(JsonKey(std::string(field.name)));
                    if (!child) return;
                    // An empty dictionary leaves the field as the record made it.
                    if (auto value = GetT<F>(child)) record.*(field.member) = std::move(*value);
                }(),
                 ...);
            },
            U::JsonFields());
        return record;
    } else {
        static_assert(kind != DataType::OTHER, "type has no JSON form: give it JsonFields()");
        return std::nullopt;
    }
}

} // namespace Framework::Tools
