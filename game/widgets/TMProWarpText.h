#pragma once
// TMProWarpText — bends a mesh text (Kelvo::MeshText) along a height
// profile: every glyph is lifted by vertexCurve at its place across the
// text's bounds (times yCurveScaling) and turned along the curve's slope.
// It bends when enabled and after each change of its own text (in the
// frame's late update: the notice comes from inside the text's rebuild);
// disabling rebuilds the text flat.
#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/widgets/FloatCurve.h"

namespace Kelvo {
class MeshText;
}

namespace Proj_vemt {

class TMProWarpText final : public Kelvo::Component {
public:
    // Rises from 0 to 0.25 at the middle and back to 0 at the end.
    FloatCurve vertexCurve{{{0, 0, 0, 30}, {0.5f, 0.25f, 0, 0}, {1, 0, -30, 0}}};
    float yCurveScaling = 100;

    Kelvo::MeshText* Target() const { return text.get(); }
    void SetTarget(Kelvo::MeshText* target) { text = target; }
    // Bends the text as it is laid out now.
    void Bend();

    KELVO_FIELDS(TMProWarpText, vertexCurve, yCurveScaling)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnTextChanged(Kelvo::MeshText& changed);

    Kelvo::ObjectRef<Kelvo::MeshText> text;
    bool isWarping = false;
    bool pendingBend = false;
    int listener = -1;
};

} // namespace Proj_vemt
