/*
 * Turns an exchange reply into typed item lists. The shared reply reader handles the envelope and
 * calls the free Read for the data member, which fills the three lists under "ace"; the static
 * Read then joins both parts in one response.
 */
#include "game/items/AssetChangeResponse.h"

namespace ItemModule {

namespace {

void ReadInt(const nlohmann::json& from, const char* name, int& out) {
    // A fraction such as 2.5 or a quoted "3" is no integer and leaves out untouched.
    if (const auto it = from.find(name); it != from.end() && it->is_number_integer()) out = it->get<int>();
}

void ReadList(const nlohmann::json& from, const char* name, std::vector<ItemNetData>& out) {
    const auto it = from.find(name);
    if (it == from.end() || !it->is_array()) return;
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        ItemNetData item;
        ReadInt(entry, "id", item.id);
        ReadInt(entry, "number", item.number);
        out.push_back(item);
    }
}

} // namespace

void Read(const nlohmann::json& data, AssetChangeResponse::Data& out) {
    const auto ace = data.find("ace");
    if (ace == data.end() || !ace->is_object()) return;
    ReadList(*ace, "costs", out.ace.costs);
    ReadList(*ace, "finals", out.ace.finals);
    ReadList(*ace, "outputs", out.ace.outputs);
}

AssetChangeResponse AssetChangeResponse::Read(const std::string& text) {
    const auto reply = Framework::ServerReply::ReadReply<Data>(text);
    AssetChangeResponse response;
    // Assigns only the base part, so the lists need their own copy below.
    static_cast<Framework::IResponseData&>(response) = reply;
    response.data = reply.data;
    return response;
}

} // namespace ItemModule
