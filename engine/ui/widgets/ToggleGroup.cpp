/*
 * Keeps a list of toggles without duplicates and, when told that one went on, switches off the
 * others that are on.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/widgets/Toggle.h"

namespace Kelvo {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const ObjectRef<Toggle>& ref) { return !ref || ref.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // The loop walks a copy because setIsOn(false) raises onValueChanged, and a listener that
    // registers or unregisters a toggle would invalidate iterators into toggles_.
    for (const ObjectRef<Toggle>& other : std::vector<ObjectRef<Toggle>>(toggles_)) {
        if (other && other.get() != &toggle && other->isOn()) other->setIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const ObjectRef<Toggle>& toggle : toggles_) {
        if (toggle && toggle->isOn()) on.push_back(toggle.get());
    }
    return on;
}

} // namespace Kelvo
