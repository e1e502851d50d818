/*
 * Runs the normal horizontal fit first, then gives the element's preferred width to the parent
 * rectangle cached in OnEnable. The parent's height is not touched here.
 */
#include "game/widgets/ContentSizeFitterToParent.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(ContentSizeFitterToParent, "ContentSizeFitterToParent")

void ContentSizeFitterToParent::OnEnable() {
    ContentSizeFitter::OnEnable();
    Kelvo::Transform* parent = sceneObject()->transform()->parent();
    // Looked up at each enable, so an element moved to another parent while enabled keeps resizing
    // the old one until it is enabled again.
    parentRect = parent ? parent->GetComponent<Kelvo::RectTransform>() : nullptr;
}

void ContentSizeFitterToParent::SetLayoutHorizontal() {
    ContentSizeFitter::SetLayoutHorizontal();
    Kelvo::RectTransform* own = GetComponent<Kelvo::RectTransform>();
    if (Kelvo::RectTransform* parent = parentRect.get(); parent && own)
        parent->SetSizeWithCurrentAnchors(Kelvo::RectTransform::Axis::Horizontal,
                                          Kelvo::LayoutUtility::GetPreferredWidth(*own));
}

} // namespace Proj_vemt
