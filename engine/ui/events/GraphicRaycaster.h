#pragma once
// Kelvo::GraphicRaycaster — makes the graphics of its canvas (those whose
// nearest canvas it is) receive pointer events: it hit-tests them against a
// screen point, front-most first.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEventData.h"

namespace Kelvo {

class Canvas;
struct UIDrawItem;

class GraphicRaycaster final : public Component {
public:
    // Graphics facing away from the event camera are skipped.
    bool ignoreReversedGraphics = true;

    // Appends hits among drawList (drawing order), front-most first.
    void Raycast(glm::vec2 screenPoint, const std::vector<UIDrawItem>& drawList, std::vector<RaycastResult>& out);
    Canvas* canvas() const;

    static const std::vector<GraphicRaycaster*>& enabledRaycasters();

    KELVO_FIELDS(GraphicRaycaster, ignoreReversedGraphics)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Kelvo
