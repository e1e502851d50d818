/*
 * Turns a caption's plain triangle list into one whose vertices carry outline, shadow, spacing,
 * bend and gradients. ModifyMesh works on copies of the incoming mesh and joins them at the end.
 * Enlarging comes first because it zeroes the slots that the outline values then fill; gradients
 * come last because they measure the finished shape. Start sets the screen scale and the outlined
 * switch that ModifyMesh reads, and Update keeps asking for the shader channels until a canvas is
 * found.
 */
#include "game/widgets/FontOutline.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "ui/widgets/Color32.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(FontOutline, "FontOutline")

namespace {

glm::vec2 Normalised(glm::vec2 v) {
    const float length = glm::length(v);
    return length < 0.00001f ? glm::vec2(0) : v / length;
}

// Texture offset per local unit along an edge (zero for a degenerate edge).
glm::vec2 PerUnit(glm::vec2 texture, glm::vec2 edge) {
    const float length = glm::length(edge);
    return length > 0 ? texture / length : glm::vec2(0);
}

} // namespace

// ---- Life ---------------------------------------------------------------------------------------

void FontOutline::OnEnable() {
    BaseMeshEffect::OnEnable();
    rectTrans = GetComponent<Kelvo::RectTransform>();
}

void FontOutline::Start() {
    // The smaller ratio wins: a 540 by 1920 screen gives 0.5, so an OutlineWidth of 3 becomes 1.5.
    // Set before the material check, so the scale holds even if the outline stays off.
    screenScale = std::min(Kelvo::Screen::width() / 1080.0f, Kelvo::Screen::height() / 1920.0f);
    // Without a fitting material outlined stays false: ModifyMesh still reshapes and colours the
    // mesh but writes no outline values.
    if (!template_material || !template_material->shader() ||
        template_material->shader()->name() != OutlineShaderName) {
        Kelvo::Log::Error("template_material 为空或不为目标shader材质");
        return;
    }
    // The outline rides in the vertices: the caption keeps the common
    // material and so batches with the graphics around it.
    outlined = true;
    EnsureShaderChannels();
    Refresh();
}

void FontOutline::Update() {
    if (!channelsReady) EnsureShaderChannels();
}

void FontOutline::OnDestroy() {
    outlined = false;
    if (Kelvo::Graphic* target = graphic()) target->SetVerticesDirty();
}

// ---- Shader channels ----------------------------------------------------------------------------

void FontOutline::EnsureShaderChannels() {
    Kelvo::Graphic* target = graphic();
    Kelvo::Canvas* canvas = target ? target->canvas() : nullptr;
    // With no canvas yet, channelsReady stays false and Update tries again on the next frame.
    if (!canvas) return;
    channelsReady = true;
    canvas->additionalShaderChannels |=
        Kelvo::ShaderChannelTexCoord1 | Kelvo::ShaderChannelTexCoord2 | Kelvo::ShaderChannelTexCoord3;
}

// ---- Mesh ---------------------------------------------------------------------------------------

void FontOutline::ModifyMesh(std::vector<UIVertex>& vertices) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> main = vertices;
    ExpandVertices(main, RealOutlineWidth());
    if (outlined) MarkOutline(main, OutlineColor, std::max(RealOutlineWidth(), 0.0f));
    if (UseCurve && rectTrans) {
        // The curve's last key follows the rectangle's width.
        if (!curve.keys.empty()) curve.keys.back().time = rectTrans->width();
        // Vertex x counts from the pivot, curve time from the left edge. With width 200 and pivot
        // 0.5 the offset is 100, so x from -100 to 100 reads times 0 to 200.
        const float offset = rectTrans->width() * rectTrans->pivot().x;
        for (UIVertex& v : main) v.position.y += curve.Evaluate(v.position.x + offset) * curveMultiplier;
    }
    std::vector<UIVertex> shadow;
    if (UseShadow) {
        // Starts from the incoming mesh, not from main, so the shadow is enlarged by its own width
        // and not on top of the text's.
        shadow = vertices;
        ExpandVertices(shadow, ShadowOutlineWidth);
        ApplyShadow(shadow, Framework::ToColor32(ShadowGradient.First()));
        if (outlined) MarkOutline(shadow, ShadowOutlineColor, ShadowOutlineWidth);
        if (UseShadowGradient) ApplyGradient(shadow, ShadowGradient);
    }
    if (UseTextGradient) ApplyGradient(main, TextGradient);
    // The shadow goes in first so that the text is drawn over it; without a shadow this list is
    // empty.
    vertices = std::move(shadow);
    vertices.insert(vertices.end(), main.begin(), main.end());
}

// Take corners (0,10), (10,10), (10,0) with uv (0,1), (1,1), (1,0) and width 2: the first corner
// moves to (-2,12) and its uv to (-0.2,1.2), so the glyph keeps its size inside the larger quad.
// The first two edges must be the quad's sides, with the diagonal as the closing edge. Vertices
// after the last full triangle are left alone.
void FontOutline::ExpandVertices(std::vector<UIVertex>& list, float width) {
    for (std::size_t i = 0; i + 3 <= list.size(); i += 3) {
        UIVertex* tri = &list[i];
        const glm::vec2 p1 = tri[0].position, p2 = tri[1].position, p3 = tri[2].position;
        const glm::vec2 t1 = tri[0].uv0, t2 = tri[1].uv0, t3 = tri[2].uv0;
        const glm::vec2 lo = glm::min(glm::min(p1, p2), p3), hi = glm::max(glm::max(p1, p2), p3);
        const glm::vec2 centre = (lo + hi) * 0.5f;
        const glm::vec2 e1 = p2 - p1, e2 = p3 - p2;
        const bool firstIsX = std::abs(Normalised(e1).x) > std::abs(Normalised(e2).x);
        const glm::vec2 edgeX = firstIsX ? e1 : e2, edgeY = firstIsX ? e2 : e1;
        const glm::vec2 texX = firstIsX ? t2 - t1 : t3 - t2, texY = firstIsX ? t3 - t2 : t2 - t1;
        const glm::vec2 uvMin = glm::min(glm::min(t1, t2), t3), uvMax = glm::max(glm::max(t1, t2), t3);
        const float sX = edgeX.x > 0 ? 1.0f : -1.0f, sY = edgeY.y > 0 ? 1.0f : -1.0f;
        for (int k = 0; k < 3; ++k) {
            UIVertex& v = tri[k];
            const float dx = v.position.x > centre.x ? width : -width;
            const float dy = v.position.y > centre.y ? width : -width;
            v.position.x += dx;
            v.position.y += dy;
            const glm::vec2 uv = PerUnit(texX, edgeX) * dx * sX + PerUnit(texY, edgeY) * dy * sY;
            v.uv0.x += uv.x;
            v.uv0.y += uv.y;
            v.uv1 = {uvMin, 0, 0};
            v.uv2 = {uvMax, 0, 0};
        }
    }
    if (UseSpacing && TextSpacing > 0) ApplySpacing(list);
}

// Must run after ExpandVertices, which resets uv1.zw and uv2.zw to zero. It leaves uv3.x alone, so
// the mark from ApplyShadow survives.
void FontOutline::MarkOutline(std::vector<UIVertex>& list, Kelvo::Color color, float width) {
    for (UIVertex& v : list) {
        v.uv1.z = width;
        v.uv1.w = color.r;
        v.uv2.z = color.g;
        v.uv2.w = color.b;
        v.uv3.y = color.a;
        v.uv3.z = 1;
    }
}

void FontOutline::ApplySpacing(std::vector<UIVertex>& list) {
    textComp = GetComponent<Kelvo::Text>();
    TextAlignKind kind = TextAlignKind::Right;
    if (textComp) {
        switch (textComp->alignment) {
        case Kelvo::TextAnchor::UpperLeft:
        case Kelvo::TextAnchor::MiddleLeft:
        case Kelvo::TextAnchor::LowerLeft: kind = TextAlignKind::Left; break;
        case Kelvo::TextAnchor::UpperCenter:
        case Kelvo::TextAnchor::MiddleCenter:
        case Kelvo::TextAnchor::LowerCenter: kind = TextAlignKind::Center; break;
        default: break;
        }
    }
    // Glyphs are counted over the whole text, all lines as one run.
    const int n = static_cast<int>(list.size());
    const int glyphs = n / 6;
    for (int i = 0; i < n; ++i) {
        const int k = i / 6;
        float shift = 0;
        switch (kind) {
        case TextAlignKind::Left: shift = TextSpacing * k; break;
        // Spreads glyphs evenly about the middle: four glyphs move by -1.5, -0.5, 0.5 and 1.5
        // spacings, three by -1, 0 and 1.
        case TextAlignKind::Center: shift = TextSpacing * ((glyphs % 2 == 0 ? 0.5f : 0.0f) + (k - n / 12)); break;
        case TextAlignKind::Right:
            // The last glyph stays put; of three, the first moves two spacings left. The
            // subtraction serves each glyph's first vertex: at i = 0, 18 / 6 is 3, and less 1 it
            // matches the 2 of the other five.
            shift = -TextSpacing * ((n - i) / 6 - ((n - i) % 6 == 0 ? 1 : 0));
            break;
        }
        list[i].position.x += shift;
    }
}

void FontOutline::ApplyShadow(std::vector<UIVertex>& list, glm::u8vec4 c) const {
    for (UIVertex& v : list) {
        v.position.x += ShadowOutlineOffset.x;
        v.position.y += ShadowOutlineOffset.y;
        const int alpha = ShadowAlphaStand ? c.a : v.color.a * c.a / 255;
        v.color = {c.r, c.g, c.b, static_cast<std::uint8_t>(alpha)};
        v.uv3.x = -1;
    }
}

void FontOutline::ApplyGradient(std::vector<UIVertex>& list, const ColorGradient& gradient) {
    if (list.empty()) return;
    const Kelvo::VerticalExtent extent = Kelvo::VerticalExtentOf(list);
    const float height = extent.height();
    for (UIVertex& v : list) {
        // The top reads the gradient at 0 and the bottom at 1: with top 100 and height 50, y = 75
        // gives 0.5. A flat mesh reads 0 instead of dividing by zero.
        const glm::u8vec4 g = Framework::ToColor32(gradient.Evaluate(height > 0 ? (extent.top - v.position.y) / height : 0));
        v.color = {g.r, g.g, g.b, static_cast<std::uint8_t>(v.color.a * g.a / 255)};
    }
}

} // namespace Proj_vemt
