/*
 * Turns a runtime type into a short display name by demangling it and cutting off the enclosing
 * scopes.
 */
#include "framework/core/Helper.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Framework {

std::string Helper::SimpleTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                                &std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // The last "::" outside template arguments starts the simple name.
    std::size_t start = 0;
    // Depth counts open angle brackets. For "Framework::Pool<Kelvo::Sprite>" start becomes 11 and
    // the inner "::" is ignored, which leaves "Pool<Kelvo::Sprite>".
    int depth = 0;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        else if (full[i] == '>') --depth;
        else if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

} // namespace Framework
