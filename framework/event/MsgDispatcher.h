#pragma once
// MsgDispatcher — the one publish-and-subscribe channel. Events are string
// names (compared exactly) with an argument array whose layout is a contract
// between the sender and the listeners of each name.
//
// Handlers take `const EventArgs*`: nullptr when the event was sent without
// an argument array, which is distinct from an empty one.
//
// A send walks a snapshot of the name's handler list taken when it starts:
// a handler added during the send is not called by it, one removed during the
// send still is. Handler lists are immutable values replaced on change, so a
// running send never sees the table move. Failures thrown by handlers end the
// send and reach the sender; the bus catches nothing. Main thread only.
#include "framework/core/AnyValue.h"
#include "framework/core/Delegate.h"

#include <memory>
#include <string>
#include <string_view>

namespace Framework {

class MsgDispatcher {
public:
    using EventHandler = Delegate<const EventArgs*>;

    // Appends the handler (also when an equal one is already listening).
    static void AddEventListener(std::string_view name, EventHandler handler);
    // Removes the last-added handler equal to the given one.
    static void RemoveEventListener(std::string_view name, const EventHandler& handler);

    static void SendMessage(std::string_view name, const EventArgs& args);
    // Sends with the argument array absent.
    static void SendMessage(std::string_view name);
    // Handlers get a copy of args with the event name appended.
    static void SendMessageGetKey(std::string_view name, const EventArgs& args);

    static bool HasEventListener(std::string_view name);
    // Drops every handler of every name; a send under way finishes its list.
    static void ClearEvent();

private:
    static void Send(std::string_view name, const EventArgs* args);
};

} // namespace Framework
