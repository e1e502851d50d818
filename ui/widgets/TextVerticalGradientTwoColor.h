#pragma once
// TextVerticalGradientTwoColor — recolours every vertex of its graphic by
// height, from bottomColor at the lowest vertex through their midpoint (at
// the height fraction `center`) to topColor at the highest. The colour
// replaces the vertex's own, alpha included.
#include <glm/gtc/type_precision.hpp>

#include "engine/io/Record.h"
#include "engine/ui/effects/BaseMeshEffect.h"
#include "ui/widgets/Color32.h"

namespace Framework {

class TextVerticalGradientTwoColor final : public Kelvo::BaseMeshEffect {
public:
    glm::u8vec4 topColor{255, 255, 255, 255};
    glm::u8vec4 bottomColor{0, 0, 0, 255};
    float center = 0.5f;

    // The colour at height fraction t (0 bottom, 1 top).
    glm::u8vec4 EvaluateColor(float t) const;
    void ModifyMesh(std::vector<Kelvo::UIVertex>& vertices) override;

    KELVO_FIELDS(TextVerticalGradientTwoColor, topColor, bottomColor, center)
};

} // namespace Framework
