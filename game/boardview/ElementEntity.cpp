/*
 * Ties a plate's scene object to its Element and manages the food objects under its slots. Slots
 * are found by child index, so the plate's first children must be its slots, in order. SetItem
 * empties and refills them from the model, with foods possibly arriving frames later, while Clean
 * runs two tweens and then destroys the plate. Object references guard the late callbacks, and
 * OnDestroy stops the tweens.
 */
#include "game/boardview/ElementEntity.h"
#include "game/utility/UtilityHelper.h"

#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace Proj_vemt {

Kelvo::SceneObject* ElementEntity::Slot(int slot) const {
    // Both getters go through this check, so a bad index gives null from either, the same answer
    // as an empty or a filled slot.
    if (slot < 0 || slot >= Element::itemNum || slot >= sceneObject()->childCount()) return nullptr;
    return sceneObject()->GetChild(slot);
}

Kelvo::SceneObject* ElementEntity::GetChildByIndex(int slot) const {
    Kelvo::SceneObject* holder = Slot(slot);
    return holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
}

Kelvo::SceneObject* ElementEntity::GetEmptyParByIndex(int slot) const {
    Kelvo::SceneObject* holder = Slot(slot);
    return holder && holder->childCount() == 0 ? holder : nullptr;
}

void ElementEntity::SetPos() { pos = transform()->localPosition(); }

void ElementEntity::SetItem(const std::function<void(int, BoardAssets::Done)>& spawnFood) {
    if (!element) return;
    for (int slot = 0; slot < Element::itemNum; ++slot) {
        Kelvo::SceneObject* holder = Slot(slot);
        // Slots are consecutive children, so if one is missing the later ones are too.
        if (!holder) return;
        // Detach first: destruction waits for the frame's end.
        while (holder->childCount() > 0) {
            Kelvo::SceneObject* old = holder->GetChild(0);
            // Detaching lowers the child count at once; without it this loop would keep seeing the
            // same child and not end.
            old->transform()->SetParent(nullptr);
            Kelvo::Object::Destroy(old);
        }
        if (element->itemArray[slot] == 0) continue;
        // The food may come after the plate is destroyed, so the callback holds a reference that
        // can turn null, not the raw pointer.
        Kelvo::ObjectRef<Kelvo::SceneObject> slotRef(holder);
        spawnFood(element->itemArray[slot], [slotRef](Kelvo::SceneObject* food) {
            if (!food) return;
            Kelvo::SceneObject* target = slotRef.get();
            // The plate went away, or the slot was filled while the food loaded.
            if (!target || target->childCount() > 0) return Kelvo::Object::Destroy(food);
            AttachFood(food, target);
        });
    }
}

void ElementEntity::AttachFood(Kelvo::SceneObject* food, Kelvo::SceneObject* slot) {
    UtilityHelper::SceneObjectInitSetV(food, slot->transform());
}

void ElementEntity::Clean(bool isEmptyClean, std::function<void(bool, Kelvo::SceneObject*)> onRemoved) {
    Kelvo::Transform* at = transform();
    const glm::vec3 angles = at->localEulerAngles();
    Kelvo::Tween::To<glm::vec3>([at] { return at->localScale(); }, [at](glm::vec3 s) { at->setLocalScale(s); },
                                glm::vec3(1.1f), cleanSeconds)
        ->SetTarget(this);
    Kelvo::ObjectRef<ElementEntity> self(this);
    // The tween drives an offset from 0 to 270 that is added to the starting angles: a plate at
    // yaw 30 ends at 300.
    Kelvo::Tween::To<float>([] { return 0.0f; },
                            [at, angles](float turn) { at->setLocalEulerAngles(angles + glm::vec3(0, turn, 0)); },
                            270.0f, cleanSeconds)
        ->SetTarget(this)
        ->OnComplete([self, isEmptyClean, onRemoved] {
            ElementEntity* entity = self.get();
            if (!entity || entity->sceneObject()->destroyRequested()) return;
            // Runs before Destroy, while the plate still hangs under its parent.
            if (onRemoved) onRemoved(isEmptyClean, entity->sceneObject()->parent());
            Kelvo::Object::Destroy(entity->sceneObject());
        });
}

// The tweens hold a raw Transform pointer; killing those targeted at this component keeps them
// from writing to a destroyed transform.
void ElementEntity::OnDestroy() { Kelvo::TweenManager::Instance().Kill(this); }

} // namespace Proj_vemt
