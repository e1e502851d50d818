#pragma once
// RequestRecord — the members of one request body, read by its
// RequestSchema straight from the text (no JSON tree on the way). Each
// member is found by its name; the schema has already checked that it is
// there and of its type, so a reader asks only for what the record holds.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace DevServer {

class RequestSchema;

class RequestRecord {
public:
    // One member's value; only the part its type uses is set.
    struct Value {
        std::string text;                          // Text: empty for null
        std::int64_t number = 0;                   // Int32, Int64
        bool flag = false;                         // Flag
        std::vector<std::string> texts;            // TextArray
        std::map<std::string, std::string> byKey;  // TextMap: the last of a repeated key
        std::vector<RequestRecord> records;        // Records
    };

    RequestRecord() = default;
    explicit RequestRecord(const RequestSchema& schema);

    const std::string& Text(const char* name) const { return At(name).text; }
    std::int64_t Number(const char* name) const { return At(name).number; }
    bool Flag(const char* name) const { return At(name).flag; }
    const std::vector<std::string>& Texts(const char* name) const { return At(name).texts; }
    const std::map<std::string, std::string>& TextsByKey(const char* name) const { return At(name).byKey; }
    const std::vector<RequestRecord>& Records(const char* name) const { return At(name).records; }

    // For the schema's reader: the value of its member at `index`.
    Value& operator[](std::size_t index) { return values_[index]; }

private:
    const Value& At(const char* name) const;

    const RequestSchema* schema_ = nullptr;
    std::vector<Value> values_;
};

} // namespace DevServer
