/*
 * Keeps one process-wide table of component types, filled by Register and scanned in order by both
 * Find overloads, which return null when nothing matches.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Log.h"

#include <deque>

namespace Kelvo {
namespace {

// A deque: Find hands out pointers that later registrations must not move.
std::deque<ComponentRegistry::Entry>& Entries() {
    // Built on first use, so static initialisers in other source files can register in any order.
    static std::deque<ComponentRegistry::Entry> entries;
    return entries;
}

} // namespace

bool ComponentRegistry::Register(Entry entry) {
    for (auto& existing : Entries()) {
        if (existing.name == entry.name) {
            if (existing.type != entry.type) Log::Warning("Component type name '" + entry.name + "' registered twice");
            // Overwritten in place: pointers from Find stay valid but now show the new entry.
            existing = std::move(entry);
            return true;
        }
    }
    Entries().push_back(std::move(entry));
    return true;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    for (auto& entry : Entries()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// A type registered under two names yields the earlier entry.
const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) {
    for (auto& entry : Entries()) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

} // namespace Kelvo
