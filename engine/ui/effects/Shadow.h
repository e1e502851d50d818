#pragma once
// Kelvo::Shadow — a copy of the mesh offset by effectDistance in
// effectColor, drawn under it. Kelvo::Outline — four such copies, one
// towards each diagonal, for a solid rim.
#include <glm/vec2.hpp>

#include "engine/io/Record.h"
#include "engine/render/Color.h"
#include "engine/ui/effects/BaseMeshEffect.h"

namespace Kelvo {

class Shadow : public BaseMeshEffect {
public:
    Color effectColor{0, 0, 0, 0.5f};
    glm::vec2 effectDistance{1, -1};
    // Multiply the copy's alpha by the vertex's own (fading text fades its shadow).
    bool useGraphicAlpha = true;

    void ModifyMesh(std::vector<UIVertex>& vertices) override;

    KELVO_FIELDS(Shadow, effectColor, effectDistance, useGraphicAlpha)

protected:
    // Appends a tinted copy of source moved by offset.
    void AddCopy(std::vector<UIVertex>& out, const std::vector<UIVertex>& source, glm::vec2 offset) const;
};

class Outline final : public Shadow {
public:
    void ModifyMesh(std::vector<UIVertex>& vertices) override;

    KELVO_FIELDS(Outline, effectColor, effectDistance, useGraphicAlpha)
};

} // namespace Kelvo
