#pragma once
// JsonTools — what the JSON mapping knows about C++ types.
//
// A record takes part by listing its public fields, in declaration order
// (own fields first, then inherited ones):
//
//     struct UserVariable {
//         std::string Key;
//         int IntVar = 0;
//         static constexpr auto JsonFields() {
//             return std::tuple{JsonField{"Key", &UserVariable::Key},
//                               JsonField{"IntVar", &UserVariable::IntVar}};
//         }
//     };
//
// std::optional<T> is a field or element that may be null; every other type
// always has a value.
#include "data/text/DataType.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Framework::Tools {

template <class Record, class Field>
struct JsonField {
    std::string_view name;
    Field Record::*member;
};
template <class Record, class Field>
JsonField(std::string_view, Field Record::*) -> JsonField<Record, Field>;
template <class Record, class Field, std::size_t N>
JsonField(const char (&)[N], Field Record::*) -> JsonField<Record, Field>;

template <class T>
concept JsonRecord = requires { T::JsonFields(); };

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V, class C, class A>
struct IsDictionary<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsDictionary<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsFixedArray : std::false_type {};
template <class T, std::size_t N>
struct IsFixedArray<std::array<T, N>> : std::true_type {};

class JsonTools {
public:
    // The kind a type maps to. Every arithmetic type and every enumeration is
    // a number, so no field is ever written without a value.
    template <class T>
    static constexpr std::string_view GetDataType() {
        using U = std::remove_cvref_t<T>;
        if constexpr (IsOptional<U>::value) return GetDataType<typename U::value_type>();
        else if constexpr (std::is_same_v<U, bool>) return DataType::BOOL;
        else if constexpr (std::is_arithmetic_v<U> || std::is_enum_v<U>) return DataType::NUMBER;
        else if constexpr (std::is_same_v<U, std::string>) return DataType::STRING;
        else if constexpr (IsDictionary<U>::value) return DataType::DICTIONARY;
        else if constexpr (JsonRecord<U>) return DataType::OBJECT;
        else if constexpr (IsList<U>::value || IsFixedArray<U>::value) return DataType::ARRAY;
        else return DataType::OTHER;
    }
};

} // namespace Framework::Tools
