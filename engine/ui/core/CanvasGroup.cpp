#include "engine/ui/core/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace Kelvo {

namespace {
// Calls visit for each enabled group from the object up, stopping after one
// that ignores its parents or when visit returns false.
template <class Visit> void ForGroups(const SceneObject& object, Visit visit) {
    for (const SceneObject* at = &object; at; at = at->parent()) {
        for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group) || group->ignoreParentGroups) return;
        }
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1;
    ForGroups(object, [&](CanvasGroup& group) {
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    ForGroups(object, [&](CanvasGroup& group) { return allowed = group.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    ForGroups(object, [&](CanvasGroup& group) { return allowed = group.blocksRaycasts; });
    return allowed;
}

} // namespace Kelvo
