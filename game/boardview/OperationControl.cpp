/*
 * Turns pointer events into plate moves. A touch begin picks the plate under the pointer, each
 * hold or move event carries it along and lights the outlines of the cells below, and the release
 * drops it on a cell or sends it back. `dragElement` links the three handlers; `moveElement`
 * stands in for it when a plate already on the board is lifted with the move prop. Double plates
 * need care throughout: a waiting pair moves by its holder, a placed pair half by half. While a
 * hint is in use, a release removes a plate instead.
 */
#include "game/boardview/OperationControl.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/EventSystem.h"
#include "game/board/GameDefine.h"
#include "game/boardview/ElementEntity.h"
#include "game/boardview/PlaneControl.h"
#include "game/boardview/PlaneEntity.h"
#include "game/config/GameEventType.h"
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "ui/input/InputManager.h"

#include <algorithm>

namespace Proj_vemt {

namespace {

using Kelvo::Physics;

// Looks at the first touch and answers false when there is none, so CheckClick also asks about the
// pointer itself.
bool TouchOverUI() {
    const Kelvo::EventSystem* events = Kelvo::EventSystem::current();
    return events && Kelvo::Input::touchCount() > 0 &&
           events->IsPointerOverSceneObject(Kelvo::Input::GetTouch(0).fingerId);
}

// The other half's component, waiting in the ready area or standing on the board.
ElementEntity* OtherHalfOf(const ElementEntity& plate) {
    const PlaneControl* control = PlaneControl::Instance();
    const Element* other = plate.element ? plate.element->OtherHalf() : nullptr;
    if (!control || !other) return nullptr;
    // `canMove` decides where to look: a half that still has it is searched among the ready
    // plates, otherwise on the board by uid.
    return other->canMove ? control->ReadyEntityOf(*other) : control->EntityOf(other->uid);
}

} // namespace

// ---- control -------------------------------------------------------------------

void OperationControl::OnInit() {
    Framework::MsgDispatcher::AddEventListener(GlobalEventType::LevelStateChange,
                                               {this, &OperationControl::OnLevelStateChange});
}

void OperationControl::Updata(float, float) {}

void OperationControl::OnDispose() {
    // Removal names the same object and method pair as the registration. Together with UnhookInput
    // it leaves no listener pointing at this control.
    Framework::MsgDispatcher::RemoveEventListener(GlobalEventType::LevelStateChange,
                                                  {this, &OperationControl::OnLevelStateChange});
    UnhookInput();
}

void OperationControl::HookInput() {
    // The flag makes a repeated call harmless, and UnhookInput does nothing unless the listeners
    // were added.
    if (hooked) return;
    hooked = true;
    Framework::InputManager::AddClickListener({this, &OperationControl::CheckClick});
    Framework::InputManager::AddTouchBeginListener({this, &OperationControl::CheckDragBegin});
    Framework::InputManager::AddTouchHoldListener({this, &OperationControl::CheckDragHold});
    // Hold and move share one handler, so the plate is updated whether the pointer rests or
    // travels. Both registrations have to be removed separately.
    Framework::InputManager::AddTouchMoveListener({this, &OperationControl::CheckDragHold});
    Framework::InputManager::AddTouchEndListener({this, &OperationControl::CheckDragEnd});
}

void OperationControl::UnhookInput() {
    if (!hooked) return;
    hooked = false;
    Framework::InputManager::RemoveClickListener({this, &OperationControl::CheckClick});
    Framework::InputManager::RemoveTouchBeginListener({this, &OperationControl::CheckDragBegin});
    Framework::InputManager::RemoveTouchHoldListener({this, &OperationControl::CheckDragHold});
    Framework::InputManager::RemoveTouchMoveListener({this, &OperationControl::CheckDragHold});
    Framework::InputManager::RemoveTouchEndListener({this, &OperationControl::CheckDragEnd});
}

void OperationControl::OnLevelStateChange(const Framework::EventArgs* args) {
    // The level sends its LevelState first; LevelStart is 0 (an int or the enum).
    if (!args || args->empty() || (*args)[0].ToString() != "0") return;
    // Forgets a drag left from before and restarts the count, so the new level sends FirstOperate
    // again.
    dragElement = nullptr;
    operateCount = 0;
}

// ---- operations ----------------------------------------------------------------

void OperationControl::AddOperateCount() {
    // The old value is tested: the call that takes the count from 0 to 1 sends the message, later
    // ones just count until a reset.
    if (operateCount++ == 0) Framework::MsgDispatcher::SendMessage(GlobalEventType::FirstOperate);
}

void OperationControl::Recycle() {
    dragElement = nullptr;
    operateCount = 0;
}

void OperationControl::AddDotLine(Kelvo::SceneObject* outline) {
    // Outlines of a scene loaded before are gone.
    std::erase_if(dotLineList, [](const auto& ref) { return !ref; });
    // Each outline is kept once, however often it is registered.
    if (std::find(dotLineList.begin(), dotLineList.end(), outline) == dotLineList.end())
        dotLineList.emplace_back(outline);
}

// ---- helpers -------------------------------------------------------------------

Kelvo::Camera* OperationControl::SceneCamera() {
    // The camera is cached through a reference that empties when its object is gone, so the next
    // call searches the scene again. The result can be null, which the handlers check.
    if (!mSceneCamera) {
        if (Kelvo::SceneObject* eye = Kelvo::SceneObject::Find("Main Camera"))
            mSceneCamera = eye->GetComponent<Kelvo::Camera>();
    }
    return mSceneCamera.get();
}

// A plate's own collider answers directly. A link bar stands for its pair and gives the plate on
// its parent, or the "Plate1" child when the parent is a waiting holder. Other objects give null.
ElementEntity* OperationControl::PlateOf(const Kelvo::RaycastHit& hit) {
    if (!hit.collider) return nullptr;
    Kelvo::SceneObject* object = hit.collider->sceneObject();
    if (auto* entity = object->GetComponent<ElementEntity>()) return entity;
    Kelvo::Transform* parent = object->transform()->parent();
    if (!object->CompareTag(GameDefine::LinkTag) || !parent) return nullptr;
    // A placed pair carries its bar on its first half; a waiting one on its holder.
    if (auto* entity = parent->sceneObject()->GetComponent<ElementEntity>()) return entity;
    Kelvo::Transform* first = parent->Find("Plate1");
    return first ? first->sceneObject()->GetComponent<ElementEntity>() : nullptr;
}

Kelvo::SceneObject* OperationControl::OutlineUnder(glm::vec3 from, glm::vec3 direction, float length) {
    Kelvo::RaycastHit hit;
    // The sphere has the plate's radius and starts at the plate, not at the camera, so it finds
    // the cell the plate covers as seen along the pointer's ray.
    if (!Physics::SphereCast({from, direction}, GameDefine::PlateRadius, hit, length, Physics::LayerBit(cellLayer)))
        return nullptr;
    Kelvo::Transform* outline = hit.collider->transform()->Find("DottedLine");
    return outline ? outline->sceneObject() : nullptr;
}

void OperationControl::ShowOutlines(Kelvo::SceneObject* a, Kelvo::SceneObject* b) {
    for (const auto& ref : dotLineList) {
        Kelvo::SceneObject* outline = ref.get();
        if (!outline) continue;
        // Dead references are skipped above, so passing null twice matches nothing and hides every
        // outline.
        const bool shown = outline == a || outline == b;
        if (outline->activeSelf() != shown) outline->SetActive(shown);
    }
}

void OperationControl::PlaceDragged(ElementEntity& plate, glm::vec3 at) {
    Kelvo::Transform* dragged = plate.transform();
    if (plate.element->isDouble && plate.element->canMove) {
        // A waiting pair moves whole with its holder, the dragged half under
        // the finger. Only the holder moves: a half moved on its own would
        // leave the pair apart, and the return to the holder would not mend it.
        Kelvo::Transform* pair = dragged->parent();
        // Keeps the half's offset inside the holder. With the holder at x = 2, the dragged half at
        // 2.5 and a target of 6, the holder goes to 5.5 and the half lands on 6.
        pair->setPosition(at - (dragged->position() - pair->position()));
        return;
    }
    dragged->setPosition(at);
    // Halves on the board have separate parents, so the second is placed by the offset that
    // CheckDragBegin measured at lift.
    if (ElementEntity* other = plate.element->isDouble ? OtherHalfOf(plate) : nullptr)
        other->transform()->setPosition(at + moveOtherOffset);
}

void OperationControl::ReturnDragged(ElementEntity& plate) {
    if (plate.element->isDouble && plate.element->canMove) {
        // `doubleHolderPos` was stored at touch begin, before the holder moved.
        plate.transform()->parent()->setLocalPosition(doubleHolderPos);
        return;
    }
    // Back into its holder, or into its own cell under the move prop.
    plate.transform()->setLocalPosition(glm::vec3(0));
    if (ElementEntity* other = plate.element->isDouble ? OtherHalfOf(plate) : nullptr)
        other->transform()->setLocalPosition(glm::vec3(0));
}

void OperationControl::TutorialStep() {
    if (!hooks.curLevel || hooks.curLevel() != 1) return;
    // A challenge run started from level 1 is not the tutorial's board.
    if (hooks.challengeRun && hooks.challengeRun()) return;
    // The order of these two tests matters. The first call finds `isFirstOperate` false and sends
    // just NextGuide; the second sends EndGuide, and later calls send nothing. Swapped, the first
    // call would send both.
    if (isFirstOperate && !guideEndSent) {
        guideEndSent = true;
        if (hooks.guideEnd) hooks.guideEnd();
        Framework::MsgDispatcher::SendMessage(GlobalEventType::EndGuide);
    }
    if (!isFirstOperate) {
        isFirstOperate = true;
        Framework::MsgDispatcher::SendMessage(GlobalEventType::NextGuide);
    }
}

// ---- handlers ------------------------------------------------------------------

void OperationControl::CheckClick(float x, float y) {
    Kelvo::Camera* camera = SceneCamera();
    const Kelvo::EventSystem* events = Kelvo::EventSystem::current();
    if (!camera || !events || events->IsPointerOverSceneObject() || TouchOverUI()) return;
    clickRay = camera->ScreenPointToRay({x, y, 0});
    // Counts a click on an object that carries the plate component itself; a link bar doesn't
    // count here, though it can start a drag.
    if (Physics::Raycast(clickRay, hitInfo, 1000) && hitInfo.collider &&
        hitInfo.collider->sceneObject()->GetComponent<ElementEntity>())
        AddOperateCount();
}

void OperationControl::CheckDragBegin(float x, float y) {
    PlaneControl* control = PlaneControl::Instance();
    Kelvo::Camera* camera = SceneCamera();
    if (!control || control->isUsingHint || !camera || TouchOverUI()) return;
    // Each use of the move prop acts only on the plate lifted in that use.
    moveElement = nullptr;
    screenNear = {x, y, 0};
    screenFar = {x, y, 1};
    // The two screen points differ only in depth, so the difference of their world points is the
    // direction of the ray through the pointer.
    worldNear = camera->ScreenToWorldPoint(screenNear);
    worldFar = camera->ScreenToWorldPoint(screenFar);
    if (!Physics::Raycast({worldNear, worldFar - worldNear}, hitInfo, 1000) || !hitInfo.collider) {
        dragElement = nullptr;
        return;
    }
    ElementEntity* plate = PlateOf(hitInfo);
    if (!plate || !plate->element) {
        dragElement = nullptr;
        return;
    }
    if (plate->element->canMove) {
        dragElement = plate;
        // Must be read now, as the first hold event already moves the holder and ReturnDragged
        // needs the resting place.
        if (plate->element->isDouble) doubleHolderPos = plate->transform()->parent()->localPosition();
        AudioCtrl::Instance().PlayVibrative();
        AudioCtrl::Instance().PLayClip(AudioDefine::pickUpSound);
        // Cleared so that the first cell reached in this drag gives a vibration, even if it was
        // the last one marked before.
        lastHold = nullptr;
        return;
    }
    // Plates on the board can be lifted only with the move prop in use and while the board still
    // counts them as alive.
    if (!control->isUsingMove || !control->board.GetElementIsAlive(*plate->element)) return;
    // `dragElement` isn't set here; CheckDragHold copies this into it on the next hold event.
    moveElement = plate;
    moveFromPos = plate->element->pos;
    if (ElementEntity* other = plate->element->isDouble ? OtherHalfOf(*plate) : nullptr)
        moveOtherOffset = other->transform()->position() - plate->transform()->position();
}

void OperationControl::CheckDragHold(float x, float y) {
    const PlaneControl* control = PlaneControl::Instance();
    // With the move prop in use this replaces whatever touch begin chose. A waiting plate leaves
    // `moveElement` null, so it doesn't follow the pointer.
    if (control && control->isUsingMove) dragElement = moveElement;
    ElementEntity* plate = dragElement.get();
    Kelvo::Camera* camera = SceneCamera();
    if (!plate || !plate->element || !camera) return;
    const Kelvo::Ray ray = camera->ScreenPointToRay({x, y, 0});
    // With the pointer off the drag layer, the plate stays at its last position and the outlines
    // stay as they are.
    if (!Physics::Raycast(ray, hitInfo, 500, Physics::LayerBit(dragLayer))) return;
    // The plate floats at a fixed height, half a unit beside the finger.
    PlaceDragged(*plate, {hitInfo.point.x - 0.5f, dragHeight, hitInfo.point.z});

    Kelvo::SceneObject* marked = nullptr;
    if (!plate->element->isDouble) {
        marked = OutlineUnder(plate->transform()->position(), ray.direction, 500);
        ShowOutlines(marked, nullptr);
        // `lastHold` is kept when leaving the cells, so coming back to the same cell doesn't
        // vibrate again.
        if (!marked) return;
    } else {
        ElementEntity* other = OtherHalfOf(*plate);
        Kelvo::SceneObject* under = other ? OutlineUnder(other->transform()->position(), ray.direction, 500) : nullptr;
        Kelvo::SceneObject* own = OutlineUnder(plate->transform()->position(), ray.direction, 500);
        // Both halves need a cell of their own. If one has none, or both find the same cell, the
        // pair can't lie here and no outline is shown.
        if (!under || !own || under == own) {
            ShowOutlines(nullptr, nullptr);
            return;
        }
        ShowOutlines(under, own);
        marked = under;
    }
    // Vibrates when the marked cell changes, not on every hold event over it. For a pair, the
    // other half's cell is the one compared.
    if (lastHold.get() != marked) {
        AudioCtrl::Instance().PlayVibrative();
        lastHold = marked;
    }
}

// Returns true once the plate is placed. Each refusal first puts the plate back through
// ReturnDragged, so the caller has no cleanup to do.
bool OperationControl::DropOn(ElementEntity& plate, const Kelvo::RaycastHit& hit) {
    PlaneControl* control = PlaneControl::Instance();
    // Null when the collider hit has no PlaneEntity, which is refused just like a full cell.
    PlaneEntity* cell = hit.collider ? hit.collider->sceneObject()->GetComponent<PlaneEntity>() : nullptr;
    if (!control || !cell || cell->IsFull()) {
        ReturnDragged(plate);
        return false;
    }
    if (!plate.element->canMove) {
        // The move prop: the lifted plate leaves its cells for the new ones.
        if (!control->MovePlate(*plate.element, cell->pos)) {
            ReturnDragged(plate);
            return false;
        }
        // Sent only after MovePlate has succeeded; a refused drop sends nothing.
        Framework::MsgDispatcher::SendMessage(GlobalEventType::EndMove);
    } else if (!control->board.CanPutIn(cell->pos, *plate.element, true) ||
               !control->PutIn(plate.element, cell->pos)) {
        // Reached when CanPutIn refuses the cell, in which case PutIn isn't called, or when PutIn
        // itself fails.
        ReturnDragged(plate);
        return false;
    }
    AudioCtrl::Instance().PLayClip(AudioDefine::pickUpSound);
    if (control->hooks.showEffect) control->hooks.showEffect(PlaneControl::effectPutIn, cell->sceneObject());
    if (!control->isMove) control->CheckReadyPlace();
    return true;
}

void OperationControl::CheckDragEnd(float x, float y) {
    PlaneControl* control = PlaneControl::Instance();
    Kelvo::Camera* camera = SceneCamera();
    // Must come before the drag code: this branch returns in every case, so a release under the
    // hint can't also drop a plate.
    if (control && control->isUsingHint) {
        // No drag while the hint waits: a release on a board plate removes it.
        if (!camera) return;
        const Kelvo::Ray ray = camera->ScreenPointToRay({x, y, 0});
        if (!Physics::Raycast(ray, hitInfo, 1000) || !hitInfo.collider) return;
        ElementEntity* plate = hitInfo.collider->sceneObject()->GetComponent<ElementEntity>();
        // EndHint goes out only if HintClean accepted the plate; otherwise the hint stays in use
        // and another release may try again.
        if (plate && plate->element && control->HintClean(*plate->element)) {
            hintElement = plate;
            Framework::MsgDispatcher::SendMessage(GlobalEventType::EndHint);
        }
        return;
    }
    // Done ahead of the checks below, so outlines are cleared even when the drag turns out to have
    // no plate.
    ShowOutlines(nullptr, nullptr);
    ElementEntity* plate = dragElement.get();
    if (!control || !camera || !plate || !plate->element) {
        dragElement = nullptr;
        moveElement = nullptr;
        return;
    }
    const Kelvo::Ray ray = camera->ScreenPointToRay({x, y, 0});
    Kelvo::RaycastHit hit;
    // Uses the same start, radius and layer as OutlineUnder, so the drop aims at the cell that was
    // outlined. For a pair this is the dragged half's cell.
    const bool overCell = Physics::SphereCast({plate->transform()->position(), ray.direction}, GameDefine::PlateRadius,
                                              hit, 1000, Physics::LayerBit(cellLayer));
    drawDebugRay = true;
    bool step = true;
    if (overCell) step = DropOn(*plate, hit);
    else ReturnDragged(*plate);
    if (step) TutorialStep();
    // Both references are cleared so that a hold event without a new touch begin finds nothing to
    // move.
    dragElement = nullptr;
    moveElement = nullptr;
}

} // namespace Proj_vemt
