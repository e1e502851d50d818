/*
 * Turns the type_info of a pooled type into the three names shown for its pool: the name is
 * demangled first, then cut at the outermost and innermost "::".
 */
#include "framework/pool/ReferenceType.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Framework {

ReferenceType ReferenceType::Of(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    ReferenceType result;
    // When demangling fails the raw type.name() is kept, so FullName is still filled.
    result.FullName = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments may hold "::" of their own: split only the part before them.
    const std::string head = result.FullName.substr(0, result.FullName.find('<'));
    // For "A::B::C<D::E>" head is "A::B::C", which gives Name "C<D::E>" and Assembly "A".
    const std::size_t last = head.rfind("::");
    result.Name = last == std::string::npos ? result.FullName : result.FullName.substr(last + 2);
    const std::size_t first = head.find("::");
    result.Assembly = first == std::string::npos ? "global" : head.substr(0, first);
    return result;
}

} // namespace Framework
