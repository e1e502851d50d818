#pragma once
// UpdateManagerHost — the component on the kept "UpdateManager" scene object
// through which the engine drives UpdateManager: one per-frame pass each
// frame and one fixed pass each fixed step. The game's start-up installs it;
// tests drive the manager by hand instead.
#include "engine/scene/Component.h"

namespace Kelvo {
class SceneObject;
}

namespace Framework {

class UpdateManagerHost : public Kelvo::Component {
public:
    // The kept "UpdateManager" scene object, found or made; the UI module's
    // routine runner lives on it too.
    static Kelvo::SceneObject& HostObject();
    // Finds or makes the kept "UpdateManager" object and puts the host on it.
    static UpdateManagerHost& Install();

protected:
    void Update() override;
    void FixedUpdate() override;
};

} // namespace Framework
