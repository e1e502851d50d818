/*
 * Maps each event name to a list of handlers and calls them in the order they were added. Adding
 * or removing copies the list, edits the copy and swaps it into the table, so a send keeps walking
 * the list it began with. A name stays in the table only while it has a handler, which lets
 * HasEventListener be a plain key lookup.
 */
#include "framework/event/MsgDispatcher.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Framework {

namespace {

using HandlerList = std::vector<MsgDispatcher::EventHandler>;

// The is_transparent mark, together with std::equal_to<>, lets lookups take a string_view without
// building a std::string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Lists are shared immutable values: a send holds its own reference, and a
// change builds a new list in place of the table's.
using ListenerTable =
    std::unordered_map<std::string, std::shared_ptr<const HandlerList>, NameHash, std::equal_to<>>;

ListenerTable& Table() {
    static ListenerTable table;
    return table;
}

} // namespace

void MsgDispatcher::AddEventListener(std::string_view name, EventHandler handler) {
    auto& table = Table();
    auto it = table.find(name);
    auto list = std::make_shared<HandlerList>();
    if (it != table.end()) *list = *it->second;
    list->push_back(std::move(handler));
    if (it != table.end()) it->second = std::move(list);
    else table.emplace(std::string(name), std::move(list));
}

void MsgDispatcher::RemoveEventListener(std::string_view name, const EventHandler& handler) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) return;
    const HandlerList& current = *it->second;
    auto found = std::find(current.rbegin(), current.rend(), handler);
    if (found == current.rend()) return;
    auto list = std::make_shared<HandlerList>(current);
    // The distance to rend is one more than the forward index: if the last of three handlers
    // matches, it is 3 and index 2 is erased.
    list->erase(list->begin() + (std::distance(found, current.rend()) - 1));
    if (list->empty()) table.erase(it);
    else it->second = std::move(list);
}

void MsgDispatcher::Send(std::string_view name, const EventArgs* args) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) return;
    // This reference keeps the list alive when a handler removes listeners or calls ClearEvent.
    std::shared_ptr<const HandlerList> snapshot = it->second;
    for (const auto& handler : *snapshot) handler(args);
}

void MsgDispatcher::SendMessage(std::string_view name, const EventArgs& args) { Send(name, &args); }
void MsgDispatcher::SendMessage(std::string_view name) { Send(name, nullptr); }

void MsgDispatcher::SendMessageGetKey(std::string_view name, const EventArgs& args) {
    // Checked first so that args is not copied when nobody listens.
    if (!HasEventListener(name)) return;
    EventArgs withKey = args;
    withKey.emplace_back(std::string(name));
    Send(name, &withKey);
}

bool MsgDispatcher::HasEventListener(std::string_view name) { return Table().contains(name); }

void MsgDispatcher::ClearEvent() { Table().clear(); }

} // namespace Framework
