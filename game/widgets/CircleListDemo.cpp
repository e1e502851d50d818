/*
 * Start collects the child rows, builds the numbered records and hands both to the list, which
 * starts sliding at once.
 */
#include "game/widgets/CircleListDemo.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/widgets/CircleListCtrlMono.h"
#include "game/widgets/CircleListDemoRow.h"

#include <string>

namespace UtilityMono {

KELVO_REGISTER_COMPONENT_AS(CircleListDemo, "CircleListDemo")

void CircleListDemo::Start() {
    auto* list = sceneObject()->GetComponent<CircleListCtrlMono>();
    if (!list) return;
    auto rows = std::make_shared<CircleListCtrlMono::ItemList>();
    for (CircleListDemoRow* row : sceneObject()->GetComponentsInChildren<CircleListDemoRow>()) rows->push_back(row);
    auto records = std::make_shared<CircleListCtrlMono::DataQueue>();
    for (int i = 1; i <= count; ++i) records->emplace_back(i, "Record " + std::to_string(i));
    // The gap and times must be in place before InitItems, which lays out with the gap and starts
    // the slide with the times. With 5 rows, 4 of the 12 records show at first and 8 wait.
    list->SetInitData(sliderMaxT, perSliderT, itemGapY);
    list->InitItems(rows, records, true);
}

} // namespace UtilityMono
