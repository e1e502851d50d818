#pragma once
// Kelvo::CanvasGroup — alpha, interactivity and raycast blocking for a whole
// subtree. Groups multiply down the tree until one ignores its parents.
#include "engine/io/Record.h"
#include "engine/scene/Component.h"

namespace Kelvo {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // ---- Over the groups from an object up (enabled groups only) -------------------
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);

    KELVO_FIELDS(CanvasGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups)
};

} // namespace Kelvo
