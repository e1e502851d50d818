#pragma once
// TextVerticalGradientThreeColor — cuts every glyph quad of its graphic into
// five horizontal bands and colours the band borders (at 0.85, 0.5, 0.3 and
// 0.1 of the glyph's height) with four fixed colours; the glyph's own colour
// stays at its top and bottom edges. 6 vertices per glyph become 30.
#include <cstdint>

#include <glm/gtc/type_precision.hpp>

#include "engine/io/Record.h"
#include "engine/render/Color.h"
#include "engine/ui/effects/BaseMeshEffect.h"

namespace Framework {

class TextVerticalGradientThreeColor final : public Kelvo::BaseMeshEffect {
public:
    Kelvo::Color colorTop{1, 0, 0, 1};       // border at 0.85
    Kelvo::Color colorCenterTop{1, 0, 0, 1}; // at 0.5
    Kelvo::Color colorCenter{0, 0, 1, 1};    // at 0.3
    Kelvo::Color colorBottomTop{1, 0, 0, 1}; // at 0.1
    // Carried by the templates; the mesh step reads none of these.
    Kelvo::Color colorBottom{0, 1, 0, 1};
    bool MultiplyTextColor = false;
    float centerPoint = 0.3f;
    static inline float CorolcenterPoint = 0.8f;

    // Per channel (a x b) >> 8.
    static glm::u8vec4 Multiply(glm::u8vec4 a, glm::u8vec4 b);
    void ModifyMesh(std::vector<Kelvo::UIVertex>& vertices) override;

    KELVO_FIELDS(TextVerticalGradientThreeColor, colorTop, colorCenterTop, colorCenter, colorBottomTop, colorBottom,
                 MultiplyTextColor, centerPoint)
};

} // namespace Framework
