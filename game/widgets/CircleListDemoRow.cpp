/*
 * Writes each record's text into the first Text found under the row; a row without one shows
 * nothing and raises no error.
 */
#include "game/widgets/CircleListDemoRow.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

namespace UtilityMono {

KELVO_REGISTER_COMPONENT_AS(CircleListDemoRow, "CircleListDemoRow")

void CircleListDemoRow::ShowRecord(const HeDataType& record) {
    if (auto* caption = sceneObject()->GetComponentInChildren<Kelvo::Text>()) caption->text = record.data_str;
}

} // namespace UtilityMono
