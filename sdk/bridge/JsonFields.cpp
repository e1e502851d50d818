/*
 * Wraps a JSON object in a reader whose lookups all go through Find, which treats a missing member
 * and a null one alike. Nested readers extend the record path used in warnings and share one
 * counter with their parent.
 */
#include "sdk/bridge/JsonFields.h"

#include "framework/log/CLog.h"

namespace ZelSDK {
namespace {

const nlohmann::json& NoElements() {
    static const nlohmann::json none = nlohmann::json::array();
    return none;
}

} // namespace

// Starts a fresh count; the private constructor passes an existing one on to nested readers.
JsonFields::JsonFields(const nlohmann::json& object, std::string record)
    : JsonFields(object, std::move(record), std::make_shared<int>(0)) {}

JsonFields::JsonFields(const nlohmann::json& object, std::string record, std::shared_ptr<int> wrongTypes)
    : object_(object), record_(std::move(record)), wrongTypes_(std::move(wrongTypes)) {}

const nlohmann::json* JsonFields::Find(std::string_view key) const {
    if (!object_.is_object()) return nullptr;
    const auto found = object_.find(key);
    return found == object_.end() || found->is_null() ? nullptr : &*found;
}

JsonFields JsonFields::Object(std::string_view key) const {
    // Static because the returned reader keeps a reference to it; a local object would be gone by
    // the time it is read.
    static const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json* member = Find(key);
    if (member != nullptr && !member->is_object()) NoteWrongType(key, *member);
    return JsonFields(member != nullptr && member->is_object() ? *member : none, record_ + "." + std::string(key),
                      wrongTypes_);
}

const nlohmann::json& JsonFields::Elements(std::string_view key) const {
    const nlohmann::json* member = Find(key);
    if (member == nullptr) return NoElements();
    if (member->is_array()) return *member;
    NoteWrongType(key, *member);
    return NoElements();
}

std::vector<JsonFields> JsonFields::Objects(std::string_view key) const {
    std::vector<JsonFields> objects;
    for (const nlohmann::json& element : Elements(key)) {
        // A null element is counted as a wrong type here, though a null member is not: [{}, null,
        // 3] gives one reader and adds 2 to the count.
        if (element.is_object()) objects.push_back(JsonFields(element, record_ + "." + std::string(key), wrongTypes_));
        else NoteWrongType(key, element);
    }
    return objects;
}

void JsonFields::NoteWrongType(std::string_view key, const nlohmann::json& member) const {
    ++*wrongTypes_;
    Framework::CLog::Warning(record_ + ": \"" + std::string(key) + "\" holds a " + member.type_name() +
                             " where another type belongs; read as its default");
}

} // namespace ZelSDK
