#pragma once
// OperationControl — turns touches on the 3-D board into placements. A touch
// that begins on a ready plate lifts it; the plate follows the finger above
// the board while the cell under it shows its dotted outline; released over
// an empty cell it is placed there, anywhere else it snaps back. A double
// plate is dragged as one piece and needs two empty neighbouring cells. The
// same handlers serve the hint and move props while they wait, count the
// player's operations and drive the level-1 tutorial's first two steps.
//
// The start-game procedure hooks the handlers to the input manager
// (HookInput); each gets the touch's screen position, origin bottom-left.
#include "framework/core/AnyValue.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/logic/ControlBase.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/ObjectRef.h"
#include "game/board/Cell.h"

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace Kelvo {
class Camera;
class SceneObject;
class Transform;
} // namespace Kelvo

namespace Proj_vemt {

class ElementEntity;
class PlaneControl;

class OperationControl final : public Framework::ControlBase<OperationControl> {
public:
    static constexpr const char* TypeName = "OperationControl";
    // The surface a dragged plate follows, and the cells.
    static constexpr int dragLayer = 24;
    static constexpr int cellLayer = 25;

    // What the touch control asks of the level.
    struct Hooks {
        std::function<int()> curLevel;  // the level being played
        std::function<void()> guideEnd; // the tutorial's last step was made
        std::function<bool()> challengeRun; // a challenge run is on the board: no tutorial steps
    };
    Hooks hooks;

    // ---- handlers -------------------------------------------------------------
    void CheckClick(float x, float y);
    void CheckDragBegin(float x, float y);
    void CheckDragHold(float x, float y);
    void CheckDragEnd(float x, float y);
    // Adds the handlers to the input manager, or takes them away.
    void HookInput();
    void UnhookInput();

    // ---- operations -----------------------------------------------------------
    // Sends "FirstOperate" for the first operation of a level.
    void AddOperateCount();
    int CurOperateCount() const { return operateCount; }
    void Recycle();
    // A cell's outline, shown under a dragged plate (each outline once).
    void AddDotLine(Kelvo::SceneObject* outline);

    // ---- control --------------------------------------------------------------
    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    // ---- state ----------------------------------------------------------------
    Kelvo::RaycastHit hitInfo;
    glm::vec3 screenNear{0}, screenFar{0};
    Kelvo::Ray clickRay;
    glm::vec3 worldNear{0}, worldFar{0};
    Kelvo::ObjectRef<ElementEntity> dragElement;
    std::vector<Kelvo::ObjectRef<Kelvo::SceneObject>> dotLineList;
    int operateCount = 0;
    Kelvo::ObjectRef<ElementEntity> hintElement;
    Kelvo::ObjectRef<ElementEntity> moveElement;
    Cell moveFromPos{};
    float dragHeight = 1.0f;
    glm::vec3 doubleHolderPos{0};
    Kelvo::ObjectRef<Kelvo::SceneObject> lastHold;
    bool isFirstOperate = false;
    bool guideEndSent = false;
    bool drawDebugRay = false;

private:
    friend class Framework::ControlBase<OperationControl>;
    OperationControl() = default;

    Kelvo::Camera* SceneCamera();
    // The plate whose collider was hit: its own, or for a double's bar the
    // half the bar belongs to.
    static ElementEntity* PlateOf(const Kelvo::RaycastHit& hit);
    // The outline of the cell under `from`, cast along `direction`; none off the board.
    static Kelvo::SceneObject* OutlineUnder(glm::vec3 from, glm::vec3 direction, float length);
    void ShowOutlines(Kelvo::SceneObject* a, Kelvo::SceneObject* b);
    // Puts the dragged piece (the plate, or both halves of a double) with the
    // dragged plate at `at`, and back where it came from.
    void PlaceDragged(ElementEntity& plate, glm::vec3 at);
    void ReturnDragged(ElementEntity& plate);
    // Drops a lifted ready plate, or a board plate under the move prop, on
    // the cell that was hit. True when it was placed; otherwise it went back.
    bool DropOn(ElementEntity& plate, const Kelvo::RaycastHit& hit);
    void TutorialStep();
    void OnLevelStateChange(const Framework::EventArgs* args);

    Kelvo::ObjectRef<Kelvo::Camera> mSceneCamera;
    // Where a board double's other half sits relative to the lifted half.
    glm::vec3 moveOtherOffset{0};
    bool hooked = false;
};

} // namespace Proj_vemt
