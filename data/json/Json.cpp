#include "data/json/Json.h"

#include "data/json/JsonHelper.h"

namespace Framework::Tools {

std::unique_ptr<JsonData> Json::ToObject(std::string_view text) {
    JsonHelper helper;
    return helper.GetJsonData(text);
}

std::string Json::ToJson(const JsonData& node) {
    std::string out;
    WriteNode(out, &node);
    return out;
}

void Json::WriteNode(std::string& out, const JsonData* node) {
    if (!node) {
        out += "null";
        return;
    }
    const std::string& type = node->Type();
    if (type == "number") {
        out += node->ToString();
    } else if (type == "string") {
        JsonText::AppendQuoted(out, node->ToString());
    } else if (type == "bool") {
        out += node->ToBool() ? "true" : "false";
    } else if (type == "array") {
        out += '[';
        for (int k = 0; k < node->Count(); ++k) {
            if (k > 0) out += ',';
            WriteNode(out, node->Get(JsonKey(k)));
        }
        out += ']';
    } else if (type == "object") {
        out += '{';
        bool first = true;
        for (const std::string& key : node->GetKeys()) {
            if (!first) out += ',';
            first = false;
            JsonText::AppendQuoted(out, key);
            out += ':';
            WriteNode(out, node->Get(JsonKey(key)));
        }
        out += '}';
    }
}

} // namespace Framework::Tools
