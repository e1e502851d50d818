/*
 * Collects clear functions and runs them in registration order; they stay registered, so ClearAll
 * can run again.
 */
#include "ui/framework/ModuleLifeQueues.h"

#include <vector>

namespace Framework {

namespace {

std::vector<std::function<void()>>& Clears() {
    // Built on first use, so Register works during static initialisation, whatever the order of
    // the source files.
    static std::vector<std::function<void()>> clears;
    return clears;
}

} // namespace

bool ModuleLifeQueues::Register(std::function<void()> clear) {
    Clears().push_back(std::move(clear));
    return true;
}

void ModuleLifeQueues::ClearAll() {
    for (const auto& clear : Clears()) clear();
}

} // namespace Framework
