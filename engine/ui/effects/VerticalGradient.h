#pragma once
// Kelvo::VerticalGradient — colours the mesh from topColor at its highest
// vertex to bottomColor at its lowest, multiplied by the vertex's own
// colour (so rich-text colours and fades still show).
#include "engine/io/Record.h"
#include "engine/render/Color.h"
#include "engine/ui/effects/BaseMeshEffect.h"

namespace Kelvo {

class VerticalGradient final : public BaseMeshEffect {
public:
    Color topColor{1, 1, 1, 1};
    Color bottomColor{0, 0, 0, 1};

    void ModifyMesh(std::vector<UIVertex>& vertices) override;

    KELVO_FIELDS(VerticalGradient, topColor, bottomColor)
};

} // namespace Kelvo
