#pragma once
// Platform::ServiceHooks — how a service of the simulated platform plugs in:
// it serves Java methods by name and answers the game with one-text messages.
#include "platform/java/JavaBridge.h"

#include <functional>
#include <string>

namespace Platform {

struct ServiceHooks {
    std::function<void(const std::string& method, JavaBridge::Method)> serve;
    std::function<void(const std::string& method, const std::string& text)> answer;
};

// The text argument at index; empty when the call has fewer.
inline std::string ArgText(const JavaArgs& args, size_t index) {
    return index < args.size() ? JavaAs<std::string>(args[index]) : std::string();
}

} // namespace Platform
