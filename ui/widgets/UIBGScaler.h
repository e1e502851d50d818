#pragma once
// UIBGScaler — sizes a background picture so that it covers the whole root
// canvas without distortion (it overflows on one axis only) and centres it
// on the canvas's display.
#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

#include <glm/vec2.hpp>

namespace Framework {

// Stored for the templates; the placement always centres the picture.
enum class HorizontalAnchor { Center = 0, Left = 1, Right = 2 };
enum class VerticalAnchor { Middle = 0, Top = 1, Buttom = 2 };

class UIBGScaler : public Kelvo::Component {
public:
    glm::vec2 textureOriginSize{2048, 2048};
    HorizontalAnchor horizontalAnchor = HorizontalAnchor::Center;
    VerticalAnchor verticalAnchor = VerticalAnchor::Middle;

    KELVO_FIELDS(UIBGScaler, textureOriginSize, horizontalAnchor, verticalAnchor)

    // Lays the picture out; call again after the canvas changes size.
    void Scaler();

protected:
    void Start() override { Scaler(); }
};

} // namespace Framework
