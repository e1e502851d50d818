#include "tools/devserver/RequestSchema.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace DevServer {

namespace {

using ojson = nlohmann::ordered_json;

bool IsInt32(const ojson& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!value.is_number_integer()) return false;
    const std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
}

bool IsInt64(const ojson& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max();
    return value.is_number_integer();
}

bool AllStrings(const ojson& container) {
    for (const auto& item : container)
        if (!item.is_string()) return false;
    return true;
}

const char* TypeName(RequestSchema::Type type) {
    switch (type) {
        case RequestSchema::Type::Text: return "a text or null";
        case RequestSchema::Type::Int32: return "a 32-bit integer";
        case RequestSchema::Type::Int64: return "a 64-bit integer";
        case RequestSchema::Type::Flag: return "true or false";
        case RequestSchema::Type::TextArray: return "an array of texts";
        case RequestSchema::Type::TextMap: return "an object of texts";
        case RequestSchema::Type::Records: return "an array of records";
    }
    return "?";
}

} // namespace

std::optional<std::string> RequestSchema::Check(const ojson& value) const {
    if (!value.is_object()) return std::string("not a JSON object");
    auto member = members_.begin();
    for (const auto& [name, item] : value.items()) {
        if (member == members_.end() || member->name != name) {
            // A lambda may not capture a structured binding under clang 14.
            const std::string& given = name;
            const bool known = std::any_of(members_.begin(), members_.end(), [&](const Member& m) { return m.name == given; });
            return known ? "member " + name + " out of order" : "member " + name + " is not in the record";
        }
        bool fits = false;
        switch (member->type) {
            case Type::Text: fits = item.is_string() || item.is_null(); break;
            case Type::Int32: fits = IsInt32(item); break;
            case Type::Int64: fits = IsInt64(item); break;
            case Type::Flag: fits = item.is_boolean(); break;
            case Type::TextArray: fits = item.is_array() && AllStrings(item); break;
            case Type::TextMap: fits = item.is_object() && AllStrings(item); break;
            case Type::Records:
                fits = item.is_array();
                for (const ojson& record : item)
                    if (fits)
                        if (auto fault = member->records->Check(record)) return name + ": " + *fault;
                break;
        }
        if (!fits) return "member " + name + " is not " + TypeName(member->type);
        ++member;
    }
    if (member != members_.end()) return "member " + member->name + " is missing";
    return std::nullopt;
}

const RequestSchema& RequestSchema::Login() {
    static const RequestSchema schema({{"userId", Type::Text},      {"userCategory", Type::Text},
                                       {"userExt", Type::Text},     {"phone", Type::Text},
                                       {"channel", Type::Text},     {"env", Type::Text},
                                       {"packVersion", Type::Text}, {"deviceID", Type::Text},
                                       {"packId", Type::Text},      {"os", Type::Text}});
    return schema;
}

const RequestSchema& RequestSchema::List() {
    static const RequestSchema schema({{"keys", Type::TextArray}});
    return schema;
}

const RequestSchema& RequestSchema::OtherList() {
    static const RequestSchema schema({{"uid", Type::Int64}, {"keys", Type::TextArray}});
    return schema;
}

const RequestSchema& RequestSchema::SendGameData() {
    static const RequestSchema schema({{"Datas", Type::TextMap}});
    return schema;
}

const RequestSchema& RequestSchema::CutoverLogin() {
    static const RequestSchema schema({{"userId", Type::Text},
                                       {"guestUserId", Type::Text},
                                       {"guestUid", Type::Int64},
                                       {"keepGuestUserId", Type::Flag},
                                       {"attachment", Type::Text}});
    return schema;
}

const RequestSchema& RequestSchema::LoginOut() {
    static const RequestSchema schema({{"mode", Type::Int32}, {"userId", Type::Text}});
    return schema;
}

const RequestSchema& RequestSchema::UploadUserExt() {
    static const RequestSchema schema({{"userExt", Type::Text}});
    return schema;
}

const RequestSchema& RequestSchema::LogBatch() {
    static const RequestSchema record({{"time", Type::Text},
                                       {"appver", Type::Text},
                                       {"pkg", Type::Text},
                                       {"dev_id", Type::Text},
                                       {"message", Type::Text},
                                       {"zel_id", Type::Text},
                                       {"seq", Type::Int32}});
    static const RequestSchema schema({{"uuid", Type::Text}, {"data", Type::Records, &record}});
    return schema;
}

} // namespace DevServer
