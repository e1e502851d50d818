/*
 * Parses JSON text into key tables while turning numbers into strings. The library's parser
 * reports each value to TextNumbers, which attaches it to the innermost open container; the
 * finished document is then checked for the wanted outer type and moved into KeyTable objects.
 * Malformed text gives no result at all, never a partial one.
 */
#include "sdk/purchase/IapJson.h"

#include <vector>

namespace ZelSDK {
namespace {

using nlohmann::json;

// Builds the document like the library's own reader, except that numbers
// become strings holding their written form.
class TextNumbers : public nlohmann::json_sax<json> {
public:
    bool null() override { return Put(json(nullptr)); }
    bool boolean(bool value) override { return Put(json(value)); }
    bool number_integer(number_integer_t value) override { return Put(json(std::to_string(value))); }
    bool number_unsigned(number_unsigned_t value) override { return Put(json(std::to_string(value))); }
    // Uses the source text and ignores the double, so 1.50 stays "1.50". Integers too long for 64
    // bits also arrive here, which keeps all their digits.
    bool number_float(number_float_t, const string_t& text) override { return Put(json(text)); }
    bool string(string_t& value) override { return Put(json(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool key(string_t& value) override {
        // One key is enough despite nesting: Place uses it as soon as the value or container
        // begins, before an inner key can overwrite it.
        key_ = value;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    json result;

private:
    // Where the value went; a container stays open until its end.
    json* Place(json value) {
        if (stack_.empty()) {
            result = std::move(value);
            return &result;
        }
        json& parent = *stack_.back();
        // A repeated key overwrites the earlier value, so the last one wins.
        if (parent.is_object()) return &(parent[key_] = std::move(value));
        parent.push_back(std::move(value));
        return &parent.back();
    }
    bool Put(json value) { return Place(std::move(value)) != nullptr; }
    bool Open(json container) {
        stack_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    // Points at the open containers, outermost first. The pointers stay valid because only the
    // innermost container grows, and an array may move its elements only when none of them is
    // open.
    std::vector<json*> stack_;
    std::string key_;
};

std::optional<json> Parse(const std::string& text) {
    TextNumbers builder;
    // The last argument makes parsing strict: text left after the first value, as in "{} x", is a
    // failure.
    if (!json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true)) return std::nullopt;
    return std::move(builder.result);
}

} // namespace

std::optional<KeyTable> IapJson::Object(const std::string& text) {
    auto document = Parse(text);
    if (!document || !document->is_object()) return std::nullopt;
    return KeyTable(std::move(*document));
}

std::optional<std::vector<KeyTable>> IapJson::Objects(const std::string& text) {
    auto document = Parse(text);
    if (!document || !document->is_array()) return std::nullopt;
    std::vector<KeyTable> tables;
    for (auto& element : *document)
        if (element.is_object()) tables.emplace_back(std::move(element));
    return tables;
}

} // namespace ZelSDK
