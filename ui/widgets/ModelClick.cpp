/*
 * Invokes kelvoEvent on a press, unless the press is over UI and NeedCheckUI() returns true.
 */
#include "ui/widgets/ModelClick.h"

#include "data/helpers/Utils.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(ModelClick, "ModelClick")

void ModelClick::OnModelClick() {
    if (!Utils::IsClickOnUI() || !NeedCheckUI()) kelvoEvent.Invoke();
}

} // namespace Framework
