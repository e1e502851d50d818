#pragma once
// AnyValue — one loosely typed value, the element of the argument arrays that
// events and log lines carry (EventArgs). It holds anything copyable in a
// std::any and remembers how to print it, so a log line can show a value whose
// type the logger never sees. A default-constructed value, nullptr and an
// empty pointer are "absent" and print as "null".
//
// Reading a value back: Get<T>() throws std::bad_any_cast on a type mismatch
// (a programming error, like a bad cast); TryGet<T>() hands back nullptr.
// Text is stored as std::string (a string literal becomes one), so read it
// with Get<std::string>().
#include <any>
#include <concepts>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Framework {

namespace detail {

template <class T>
concept Streamable = requires(std::ostream& os, const T& v) { os << v; };

template <class T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

std::string NumberText(long long value);
std::string NumberText(unsigned long long value);
std::string NumberText(double value);
std::string NumberText(float value);

template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if constexpr (std::is_same_v<T, float>) return NumberText(value);
        else return NumberText(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return NumberText(static_cast<long long>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return NumberText(static_cast<unsigned long long>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return ValueText(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (HasToString<T>) {
        return value.ToString();
    } else if constexpr (Streamable<T>) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else {
        return "object";
    }
}

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};

} // namespace detail

class AnyValue {
public:
    AnyValue() = default;
    AnyValue(std::nullptr_t) {}
    AnyValue(const char* text) {
        if (text) *this = AnyValue(std::string(text));
    }
    AnyValue(std::string_view text) : AnyValue(std::string(text)) {}

    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, AnyValue> && !std::is_same_v<std::decay_t<T>, std::nullptr_t> &&
                 !std::is_same_v<std::decay_t<T>, const char*> && !std::is_same_v<std::decay_t<T>, char*> &&
                 !std::is_same_v<std::decay_t<T>, std::string_view>)
    AnyValue(T&& value) {
        using V = std::decay_t<T>;
        if constexpr (detail::IsSmartPointer<V>::value) {
            if (!value) return; // an empty pointer is absent
            text_ = [](const std::any& any) {
                const auto& pointer = std::any_cast<const V&>(any);
                return detail::ValueText(*pointer);
            };
        } else if constexpr (std::is_pointer_v<V>) {
            if (!value) return;
            text_ = [](const std::any&) { return std::string("object"); };
        } else {
            text_ = [](const std::any& any) { return detail::ValueText(std::any_cast<const V&>(any)); };
        }
        value_ = std::forward<T>(value);
    }

    bool IsNull() const { return !value_.has_value(); }

    template <class T>
    bool Is() const {
        return value_.type() == typeid(T);
    }
    template <class T>
    const T* TryGet() const {
        return std::any_cast<T>(&value_);
    }
    template <class T>
    T* TryGet() {
        return std::any_cast<T>(&value_);
    }
    template <class T>
    const T& Get() const {
        return std::any_cast<const T&>(value_);
    }

    // "null" when absent, otherwise the value's own text form.
    std::string ToString() const { return value_.has_value() ? text_(value_) : "null"; }

private:
    std::any value_;
    std::string (*text_)(const std::any&) = nullptr;
};

// The argument array of events and log lines.
using EventArgs = std::vector<AnyValue>;

} // namespace Framework
