#pragma once
// DefaultWindows — the built-in windows of the debugger with their paths, in
// the order of their tabs.
#include "debugger/windows/DebuggerWindow.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Debugger {

class DefaultWindows {
public:
    static std::vector<std::pair<std::string, std::shared_ptr<IDebuggerWindow>>> Create();
};

} // namespace Debugger
