#pragma once
// JSON for the engine: nlohmann::ordered_json (members keep their written
// order), serializers for glm vectors, quaternions and std::optional, and
// text helpers that log and keep the target untouched on bad input. The
// framework's JSON entry points are data/json/Json.h.
#include "engine/core/Log.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvo {

using Json = nlohmann::ordered_json;

namespace JsonText {

// Parsed text, or none with an error line naming what was read.
std::optional<Json> Parse(std::string_view text, std::string_view what);

// A value to JSON text; indent -1 writes one line.
template <class T> std::string Write(const T& value, int indent = -1) {
    Json json = value;
    return json.dump(indent);
}

// Fills target from parsed JSON; on a type mismatch logs and leaves target
// as it was.
template <class T> bool Fill(const Json& json, T& target, std::string_view what) {
    try {
        T filled = target;
        json.get_to(filled);
        target = std::move(filled);
        return true;
    } catch (const nlohmann::json::exception& error) {
        Log::Error(std::string("JSON of ") + std::string(what) + " is not valid: " + error.what());
        return false;
    }
}

// Parses text and fills target; false (logged, target untouched) on bad input.
template <class T> bool Read(std::string_view text, T& target, std::string_view what) {
    auto json = Parse(text, what);
    return json && Fill(*json, target, what);
}

} // namespace JsonText
} // namespace Kelvo

// glm values as arrays of numbers; a quaternion as [x, y, z, w].
namespace glm {
template <class J> void to_json(J& j, const vec2& v) { j = J::array({v.x, v.y}); }
template <class J> void to_json(J& j, const vec3& v) { j = J::array({v.x, v.y, v.z}); }
template <class J> void to_json(J& j, const vec4& v) { j = J::array({v.x, v.y, v.z, v.w}); }
template <class J> void to_json(J& j, const quat& q) { j = J::array({q.x, q.y, q.z, q.w}); }
template <class J> void from_json(const J& j, vec2& v) { v = {j.at(0).template get<float>(), j.at(1).template get<float>()}; }
template <class J> void from_json(const J& j, vec3& v) {
    v = {j.at(0).template get<float>(), j.at(1).template get<float>(), j.at(2).template get<float>()};
}
template <class J> void from_json(const J& j, vec4& v) {
    v = {j.at(0).template get<float>(), j.at(1).template get<float>(), j.at(2).template get<float>(),
         j.at(3).template get<float>()};
}
template <class J> void from_json(const J& j, quat& q) {
    q = quat(j.at(3).template get<float>(), j.at(0).template get<float>(), j.at(1).template get<float>(),
             j.at(2).template get<float>());
}
} // namespace glm

// std::optional: none is null.
namespace nlohmann {
template <class T>
struct adl_serializer<std::optional<T>> {
    template <class J> static void to_json(J& j, const std::optional<T>& value) {
        if (value) j = *value;
        else j = nullptr;
    }
    template <class J> static void from_json(const J& j, std::optional<T>& value) {
        if (j.is_null()) value.reset();
        else value = j.template get<T>();
    }
};
} // namespace nlohmann
