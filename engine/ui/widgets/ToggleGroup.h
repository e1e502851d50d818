#pragma once
// Kelvo::ToggleGroup — keeps at most one of its toggles on.
#include <vector>

#include "engine/io/Record.h"
#include "engine/scene/Component.h"

namespace Kelvo {

class Toggle;

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;

    KELVO_FIELDS(ToggleGroup, allowSwitchOff)

private:
    std::vector<ObjectRef<Toggle>> toggles_;
};

} // namespace Kelvo
