/*
 * Rebuilds the text flat, then moves the vertices of each visible character as one rigid block, by
 * the curve's height and slope at its place. A change notice only sets pendingBend, which
 * LateUpdate clears before calling Bend. isWarping is set while Bend forces its own rebuild, so
 * that the resulting notice does not request another bend.
 */
#include "game/widgets/TMProWarpText.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/graphics/MeshText.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(TMProWarpText, "TMProWarpText")

void TMProWarpText::Awake() {
    if (!text) text = GetComponent<Kelvo::MeshText>();
}

void TMProWarpText::OnEnable() {
    Bend();
    listener = Kelvo::MeshText::textChanged().Add([this](Kelvo::MeshText& changed) { OnTextChanged(changed); });
}

void TMProWarpText::OnDisable() {
    if (listener >= 0) Kelvo::MeshText::textChanged().Remove(listener);
    listener = -1;
    if (Kelvo::MeshText* target = text.get()) target->ForceMeshUpdate();
}

void TMProWarpText::OnTextChanged(Kelvo::MeshText& changed) {
    // The notice comes from inside the text's own rebuild: bend after it.
    if (!isWarping && text.get() == &changed) pendingBend = true;
}

void TMProWarpText::LateUpdate() {
    if (!pendingBend) return;
    pendingBend = false;
    Bend();
}

void TMProWarpText::Bend() {
    Kelvo::MeshText* target = text.get();
    if (!target) return;
    isWarping = true;
    // Each bend starts from the flat layout; without this rebuild a second one would add to the
    // first.
    target->ForceMeshUpdate();
    Kelvo::TextMeshInfo& info = target->textInfo();
    const float minX = info.boundsMin.x, maxX = info.boundsMax.x;
    const float width = maxX - minX;
    for (const Kelvo::TextCharacterInfo& c : info.characters) {
        if (!c.isVisible || c.vertexIndex < 0 || width <= 0) continue;
        const std::size_t first = static_cast<std::size_t>(c.vertexIndex);
        // Six vertices per glyph, with at least one glyph assumed: vertexIndex 12 and glyphCount 2
        // cover vertices 12 to 23.
        const std::size_t end = first + 6 * static_cast<std::size_t>(std::max(c.glyphCount, 1));
        if (end > info.vertices.size()) continue;
        const glm::vec3 mid{(info.vertices[first].position.x + info.vertices[first + 2].position.x) / 2, c.baseline, 0};
        const float x0 = (mid.x - minX) / width, x1 = x0 + 0.0001f;
        const float y0 = vertexCurve.Evaluate(x0) * yCurveScaling, y1 = vertexCurve.Evaluate(x1) * yCurveScaling;
        // A step of 0.0001 along the curve, in text units: at width 500 it runs 0.05 across, so a
        // rise of 0.05 means a slope of 45 degrees.
        glm::vec3 tangent{minX + width * x1 - mid.x, y1 - y0, 0};
        tangent = glm::length(tangent) > 0.00001f ? glm::normalize(tangent) : glm::vec3(0);
        const float a = std::acos(glm::clamp(glm::dot(tangent, glm::vec3(1, 0, 0)), -1.0f, 1.0f)) * 57.29578f;
        // acos gives no sign, so the height difference decides it: a rise of 45 degrees stays 45,
        // a fall becomes 315.
        const float angle = y1 - y0 > 0 ? a : 360 - a;
        const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1), {0, y0, 0}), glm::radians(angle), {0, 0, 1});
        for (std::size_t i = first; i < end; ++i) {
            Kelvo::UIVertex& v = info.vertices[i];
            // Taken relative to mid so that the character turns about its own place on the
            // baseline and not about the text's origin.
            v.position = glm::vec3(m * glm::vec4(v.position - mid, 1)) + mid;
        }
    }
    target->UpdateVertexData();
    isWarping = false;
}

} // namespace Proj_vemt
