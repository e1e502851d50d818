#pragma once
// OldOutlineInfo — a plain record on a caption: its text settings and the
// plain outline it had before the shader outline took over. Templates carry
// it so the former look can be restored by hand; nothing reads it at run time.
#include <string>

#include "engine/io/Record.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/text/TextGenerationSettings.h"

namespace Proj_vemt {

class OldOutlineInfo final : public Kelvo::Component {
public:
    int fontSize = 0;
    std::string text;
    Kelvo::TextAnchor alignment = Kelvo::TextAnchor::UpperLeft;
    std::string langKey;
    Kelvo::Color color{1, 1, 1, 1};
    bool UseOutline = false;
    Kelvo::Color OutlineColor{0, 0, 0, 1};
    float OutlineWidth = 3;
    bool UseShadow = false;
    Kelvo::Color ShadowOutlineColor{1, 1, 1, 1};

    KELVO_FIELDS(OldOutlineInfo, fontSize, text, alignment, langKey, color, UseOutline, OutlineColor, OutlineWidth,
                 UseShadow, ShadowOutlineColor)
};

} // namespace Proj_vemt
