#pragma once
// FontOutline — a shader outline for a caption (Kelvo::Text): the mesh step
// enlarges every glyph quad by the outline width and stores the glyph's own
// texture rectangle per vertex (uv1 min, uv2 max), so the common UI program
// draws the rim in the margin from the glyph atlas's edge nearness. Optional: an outlined shadow copy under the
// text (uv3.x -1), top-to-bottom gradients on text and shadow, letter
// spacing, and a bend along `curve`.
//
// The outline's colour and width ride in the vertices too (uv1.zw, uv2.zw,
// uv3.yz; see UIShaders), so outlined captions keep the common material and
// share draw calls with their neighbours. Start checks `template_material`
// (which must use the outline shader) and turns the outline on; Refresh
// (the base's) rebuilds the mesh after fields changed in code.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/io/Record.h"
#include "engine/render/Color.h"
#include "engine/ui/core/UIJson.h"
#include "engine/ui/effects/BaseMeshEffect.h"
#include "game/widgets/ColorGradient.h"
#include "game/widgets/FloatCurve.h"

namespace Kelvo {
class Material;
class RectTransform;
class Text;
} // namespace Kelvo

namespace Proj_vemt {

class FontOutline final : public Kelvo::BaseMeshEffect {
public:
    using UIVertex = Kelvo::UIVertex;
    enum class TextAlignKind { Left = 0, Center = 1, Right = 2 };
    static constexpr const char* OutlineShaderName = "UI/TextEffect/FontOutline";

    Kelvo::Color OutlineColor{0, 0, 0, 1};
    float OutlineWidth = 3;
    bool UseSpacing = false;
    float TextSpacing = 0;
    bool UseTextGradient = false;
    ColorGradient TextGradient;
    bool UseShadow = false;
    // Shadow alpha as given, not times the text's alpha.
    bool ShadowAlphaStand = false;
    bool UseShadowGradient = false;
    // Its first key is the shadow's base colour.
    ColorGradient ShadowGradient;
    Kelvo::Color ShadowOutlineColor{1, 1, 1, 1};
    glm::vec2 ShadowOutlineOffset{0, 0};
    float ShadowOutlineWidth = 0;
    bool UseCurve = false;
    FloatCurve curve = FloatCurve::Linear(0, 0, 1, 200);
    float curveMultiplier = 1;
    std::shared_ptr<Kelvo::Material> template_material;

    // OutlineWidth in screen terms (screenScale set at Start).
    float RealOutlineWidth() const { return OutlineWidth * screenScale; }
    float ScreenScale() const { return screenScale; }

    void ModifyMesh(std::vector<UIVertex>& vertices) override;

    KELVO_FIELDS(FontOutline, OutlineColor, OutlineWidth, UseSpacing, TextSpacing, UseTextGradient, TextGradient,
                 UseShadow, ShadowAlphaStand, UseShadowGradient, ShadowGradient, ShadowOutlineColor,
                 ShadowOutlineOffset, ShadowOutlineWidth, UseCurve, curve, curveMultiplier, template_material)

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnsureShaderChannels();
    // The outline's colour and width into every vertex, and its mark.
    static void MarkOutline(std::vector<UIVertex>& list, Kelvo::Color color, float width);
    void ExpandVertices(std::vector<UIVertex>& list, float width);
    void ApplySpacing(std::vector<UIVertex>& list);
    void ApplyShadow(std::vector<UIVertex>& list, glm::u8vec4 c) const;
    static void ApplyGradient(std::vector<UIVertex>& list, const ColorGradient& gradient);

    Kelvo::Text* textComp = nullptr;
    Kelvo::RectTransform* rectTrans = nullptr;
    float screenScale = 1;
    bool channelsReady = false;
    bool outlined = false; // a valid template was given at Start
};

} // namespace Proj_vemt
