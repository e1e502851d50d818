#pragma once
// JsonData — one node of a JSON tree: an object, an array or a scalar.
//
// Scalars keep their text exactly as read or written ("1e+15", "0.1",
// "9007199254740993"), so 64-bit integers and doubles survive a round trip;
// the typed readers parse that text on demand. Members keep insertion order.
// Array elements are members under the integer keys 0..Count-1; an element
// may be absent (a JSON null), and it still takes its index.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Framework::Tools {

// Object members are keyed by text, array elements by index.
using JsonKey = std::variant<int, std::string>;

class JsonData;
// A node read as the plain value of its kind: the elements of an array, a
// boolean, a number as a 32-bit float, or the text of anything else.
using JsonValue = std::variant<std::vector<const JsonData*>, bool, float, std::string>;

class JsonData {
public:
    JsonData() = default;

    // ---- kind --------------------------------------------------------------
    // "object", "array", "number", "string", "bool", or "" while unfilled.
    const std::string& Type() const { return type_; }
    void SetType(std::string type) { type_ = std::move(type); }
    int Count() const { return count_; }

    // ---- scalars -----------------------------------------------------------
    void SetNumberText(std::string text); // kind "number", text kept as is
    void SetValue(std::string text);      // kind "string"
    void SetValue(const char* text) { SetValue(std::string(text)); }
    void SetValue(bool value);            // kind "bool"
    void SetValue(std::int64_t value);
    void SetValue(double value);          // shortest text that reads back equal
    bool HasValue() const { return hasValue_; }

    // ---- members -----------------------------------------------------------
    // Adds or replaces a member (an absent child is a JSON null) and keeps
    // the first-insertion order of object keys.
    void SetValue(const JsonKey& key, std::unique_ptr<JsonData> child);
    // Makes this node an array of the given elements (absent ones are nulls).
    void SetValue(std::vector<std::unique_ptr<JsonData>> items);
    // The member, or nullptr when it is missing or null.
    const JsonData* Get(const JsonKey& key) const;
    bool Contains(const JsonKey& key) const;
    // Object keys in insertion order (empty for other kinds).
    std::vector<std::string> GetKeys() const;
    // Members in insertion order, absent ones as nullptr.
    std::vector<std::pair<JsonKey, const JsonData*>> Members() const;
    // An array's elements in index order, nulls skipped; none for other kinds.
    std::optional<std::vector<const JsonData*>> GetList() const;

    // ---- typed reads (0 / false / "" without a value) -----------------------
    const std::string& ToString() const { return text_; }
    bool ToBool() const;
    // Throw std::invalid_argument when the text is no number of that type.
    int ToInt() const;
    std::int64_t ToInt64() const;
    float ToFloat() const;
    double ToDouble() const;
    // By kind: "array" its GetList, "bool" ToBool, "number" ToFloat, else ToString.
    JsonValue ToValue() const;

private:
    std::string type_;
    int count_ = 0;
    bool hasValue_ = false;
    std::string text_;
    std::vector<std::pair<JsonKey, std::unique_ptr<JsonData>>> members_;
    std::vector<std::string> keyOrder_;
};

} // namespace Framework::Tools
