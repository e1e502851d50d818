#pragma once
// ZelSDK::JsonFields — reads the members of one JSON object that came from
// outside the game (an SDK answer, a packaged table, a stored record)
// without throwing. A missing or null member gives the fallback; a member of
// another type gives the fallback too, with a log line, and is counted, so
// one odd member never costs the rest of the record. A reader that refuses
// a whole record with such a member asks WrongTypes().
//
//     JsonFields row(json, "GADConfig");
//     info.GameName = row.Get("GameName", std::string());
//     if (row.WrongTypes() > 0) return std::nullopt;
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace ZelSDK {

class JsonFields {
public:
    // `object` must outlive the reader; anything but an object reads as an
    // object without members.
    JsonFields(const nlohmann::json& object, std::string record);

    // ---- members ---------------------------------------------------------------
    template <class T> T Get(std::string_view key, T fallback = T{}) const {
        const nlohmann::json* member = Find(key);
        if (member == nullptr) return fallback;
        if (auto value = As<T>(*member)) return *value;
        NoteWrongType(key, *member);
        return fallback;
    }
    // The member as an object read the same way (missing: no members); its
    // members of another type count here too.
    JsonFields Object(std::string_view key) const;
    // The member's elements of type T; other elements are skipped and counted.
    template <class T> std::vector<T> List(std::string_view key) const {
        std::vector<T> list;
        for (const nlohmann::json& element : Elements(key)) {
            if (auto value = As<T>(element)) list.push_back(*value);
            else NoteWrongType(key, element);
        }
        return list;
    }
    // The member's elements that are objects, each read the same way.
    std::vector<JsonFields> Objects(std::string_view key) const;

    // Members met of another type than asked, here and in nested readers.
    int WrongTypes() const { return *wrongTypes_; }

private:
    JsonFields(const nlohmann::json& object, std::string record, std::shared_ptr<int> wrongTypes);
    // The member, or none when it is missing or null.
    const nlohmann::json* Find(std::string_view key) const;
    // The member's elements; none when it is no array (counted unless missing or null).
    const nlohmann::json& Elements(std::string_view key) const;
    void NoteWrongType(std::string_view key, const nlohmann::json& member) const;

    template <class T> static std::optional<T> As(const nlohmann::json& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (value.is_string()) return value.get<std::string>();
        } else if constexpr (std::is_same_v<T, bool>) {
            if (value.is_boolean()) return value.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            if (value.is_number_unsigned()) {
                const auto number = value.get<std::uint64_t>();
                if (number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(number);
            } else if (value.is_number_integer()) {
                const auto number = value.get<std::int64_t>();
                if (std::in_range<T>(number)) return static_cast<T>(number);
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            if (value.is_number()) return value.get<T>();
        } else {
            static_assert(std::is_same_v<T, std::string>, "a text, a boolean or a number");
        }
        return std::nullopt;
    }

    const nlohmann::json& object_;
    std::string record_;
    std::shared_ptr<int> wrongTypes_;
};

} // namespace ZelSDK
