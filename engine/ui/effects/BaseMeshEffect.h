#pragma once
// Kelvo::BaseMeshEffect — base of the components that rewrite their
// graphic's vertices (see IMeshModifier). Enabling, disabling or Refresh
// rebuilds the graphic's mesh; so does any change of the graphic itself.
#include "engine/scene/Component.h"
#include "engine/ui/graphics/IMeshModifier.h"

namespace Kelvo {

class Graphic;

class BaseMeshEffect : public Component, public IMeshModifier {
public:
    Graphic* graphic() const;
    // After changing fields from code.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
};

} // namespace Kelvo
