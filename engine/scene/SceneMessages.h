#pragma once
// Kelvo::SceneMessages — messages to a scene object by name, the way the
// platform SDK answers: (object name, method name, one text or none).
// Send from any thread; the frame loop delivers them once per frame on the
// main thread, in order, to the handler each component of that (active)
// object registered under the method name (Component::RegisterMessage).
// No such object or no such handler: a warning line, nothing else.
#include <optional>
#include <string>

namespace Kelvo {

class SceneMessages {
public:
    static void Send(std::string objectName, std::string method, std::optional<std::string> text = std::nullopt);
    // Main thread: hands over what was queued before the call.
    static void Deliver();
    static size_t pendingCount();
    static void Clear();
};

} // namespace Kelvo
