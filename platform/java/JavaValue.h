#pragma once
// Platform::JavaValue — one boxed Java value crossing the bridge: an argument
// of a static call or its result. Empty (monostate) is Java's null, and the
// result of a void method.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

using JavaValue = std::variant<std::monostate, std::string, int, std::int64_t, float, bool, std::vector<int>,
                               std::vector<std::string>>;
using JavaArgs = std::vector<JavaValue>;

// The result kinds of a typed static call.
enum class JavaType { Void, String, Int, Long, Float, Boolean };

// Reads a result as the type the caller asked for; null or another kind
// gives that type's default (what a phone's neutral answer converts to).
template <class T> T JavaAs(const JavaValue& value) {
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    return T{};
}

} // namespace Platform
