#pragma once
// ReferenceType — the names of a pooled type as the debugger shows them:
// "Framework::EventArgs" is FullName, "EventArgs" Name and "Framework" the
// code module (the outermost namespace; "global" for a type outside any).
#include <string>
#include <typeinfo>

namespace Framework {

struct ReferenceType {
    std::string FullName;
    std::string Name;
    std::string Assembly;

    static ReferenceType Of(const std::type_info& type);
};

} // namespace Framework
