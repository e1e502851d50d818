#pragma once
// PlaneControl — the board on screen: wraps the PlaneBoard model, shows the
// ready plates, places them, plays the model's queued records one at a time
// (foods hopping from slot to slot, cleared plates spinning away), and
// carries out the board-side props.
//
// The level and the screens are reached through Hooks so the board does not
// depend on them. Plate and food objects come from BoardAssets, which may
// answer later; each ready-area fill is tagged and answers for an older fill
// are dropped.
//
// Props spend nothing here: the level spends a prop when its operation
// reports that it acted (UseRefresh and UseReviveProp return it; hint and
// move report through "EndHint" and "EndMove", sent by the touch control).
#include "engine/scene/ObjectRef.h"
#include "game/board/PlaneBoard.h"
#include "game/board/ReadyPlateGenerator.h"
#include "game/board/ReadyPlateRule.h"
#include "game/boardview/BoardAssets.h"
#include "game/boardview/ElementEntity.h"
#include "game/boardview/PlaneEntity.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Kelvo {
class SceneObject;
class Transform;
} // namespace Kelvo

namespace Proj_vemt {

class PlaneControl {
public:
    struct Hooks {
        std::function<void(int type)> clean;   // a cleared plate counts toward the targets
        std::function<void()> checkPass;       // the win check after every removal
        std::function<void()> openRevive;      // a placement left no room
        std::function<void()> readyShown;      // the plate of the last holder has been shown
        std::function<void(int effectId, Kelvo::SceneObject* cell)> showEffect;
    };

    static constexpr int effectRemove = 1001;
    static constexpr int effectPutIn = 1002;
    static constexpr float hopHeight = 0.45f;

    PlaneControl(RandomSource& random, BoardAssets assets);
    ~PlaneControl();
    PlaneControl(const PlaneControl&) = delete;
    PlaneControl& operator=(const PlaneControl&) = delete;

    // The board in use, or none.
    static PlaneControl* Instance();

    // ---- cells and ready area -------------------------------------------------
    // Binds the 20 cells under `table` (child i is cell (i div 4, i mod 4))
    // and the three ready holders under `refreshPar`.
    void InitPlace(Kelvo::Transform* table, Kelvo::Transform* refreshPar);
    // Generates and shows a new ready area; the level, rule and kind of run
    // are kept for later refills.
    void InitReadyPlane(int curLevel, const ReadyPlateRule& rule, bool challengeRun = false);
    void InitReadyPlane();
    // A new ready area when all three holders are empty.
    void CheckReadyPlace();
    // Destroys the waiting ready plates and shows a new fill.
    void RebuildReady();
    // Puts `plate` (a single plate) into ready holder `index` in place of
    // what waits there; it is dragged and placed like any ready plate but is
    // not one of the fill's plates (the GM tools build it by hand). False
    // when the board has no such holder.
    bool ShowCustomReady(int index, const ElementPtr& plate);

    // ---- placing --------------------------------------------------------------
    // Places a ready plate (either half of a double) on `cell`: moves its
    // objects onto the cells, runs the model and starts the queue. False when
    // the plate is not waiting or does not fit.
    bool PutIn(const ElementPtr& element, Cell cell);
    // Takes a plate off the board without counting and plays its removal.
    // A surviving other half loses its link.
    void DestroyPlate(Element& element);

    // ---- props ----------------------------------------------------------------
    bool isUsingHint = false; // the hint prop waits for a tap on a board plate
    bool isUsingMove = false; // the move prop waits for a board plate to be moved
    void UseHint() { isUsingHint = true; }
    void UseMove() { isUsingMove = true; }
    // New ready plates in place of the waiting ones. False when the board
    // has no ready area.
    bool UseRefresh();
    // Clears a random board plate with its neighbours, without counting.
    // False when no plate stands on the board.
    bool UseReviveProp();
    // The hint's tap: removes the plate without counting toward any target.
    // False, changing nothing, unless the plate stands on the board.
    bool HintClean(Element& plate);
    // The move prop's drop: `plate` (a double whole) leaves its cells and is
    // placed with `plate` at `cell`, transfers and all. False, changing
    // nothing, unless it stands on the board and fits there.
    bool MovePlate(Element& plate, Cell cell);
    // The plate fits with `plate` at `cell`; cells it stands on count as free.
    bool CanMoveTo(const Element& plate, Cell cell) const;

    // ---- the move queue -------------------------------------------------------
    void StartMoveQueue();
    void PlayNextMove();
    bool isMove = false;
    // Seconds of one food flight and of its turn.
    float moveSpeed = 0.18f;
    float RotateSpeed = 0.12f;
    // A long chain flies faster, so that no placement plays much longer.
    static constexpr float longestChainSeconds = 3.0f;
    // Seconds of one flight of the chain now playing: moveSpeed or less.
    float chainFlightSeconds = 0.18f;

    // ---- lookups --------------------------------------------------------------
    Hooks hooks;
    PlaneBoard board;
    const std::vector<ElementPtr>& ReadyElement() const { return generator.ReadyElement; }
    // The plate's scene component while its object lives; none otherwise.
    ElementEntity* EntityOf(int uid) const;
    ElementEntity* ReadyEntityOf(const Element& element) const;
    Kelvo::Transform* CellTransform(Cell cell) const;
    PlaneEntity* CellEntity(Cell cell) const;
    // A cell offset as a local offset on the table.
    glm::vec3 CellOffset(Cell offset) const;

private:
    void ShowReady(int index, const ElementPtr& plate, int tag);
    ElementEntity* MakeEntity(Kelvo::SceneObject* object, const ElementPtr& plate);
    void Load(const std::string& name, int tag, std::function<void(Kelvo::SceneObject*)> onLoaded);
    void Stand(ElementEntity* entity, Cell cell);
    void PlayMove(const MoveOperateData& record);
    void PlayDestroy(const PlateRef& plate, bool isEmptyClean);
    void OnMoveEnd();
    void DropLink(int partnerUid);
    void Register(const Element& element);

    BoardAssets assets;
    // Load answers that arrive after the board is gone are dropped.
    std::shared_ptr<const bool> lifetime = std::make_shared<const bool>(true);
    ReadyPlateGenerator generator;
    RandomSource& random;
    int curLevel = 1;
    ReadyPlateRule rule;
    bool challengeRun = false;
    int fillTag = 0;

    // planeDic: each cell's component, index x * column + y.
    std::vector<Kelvo::ObjectRef<PlaneEntity>> planeDic;
    Kelvo::ObjectRef<Kelvo::Transform> table;
    Kelvo::ObjectRef<Kelvo::Transform> refreshPar;
    // One step along a row and along a column, measured on the table.
    glm::vec3 rowStep{0, 0, -1};
    glm::vec3 columnStep{1, 0, 0};
    // Ready plates still waiting, with their objects (the plate, or a double's holder).
    std::unordered_map<const Element*, Kelvo::ObjectRef<Kelvo::SceneObject>> readyPool;
    std::unordered_map<const Element*, Kelvo::ObjectRef<ElementEntity>> readyEntities;
    // Plates on the board by uid, until their removal has been played.
    std::unordered_map<int, Kelvo::ObjectRef<ElementEntity>> plates;

    Kelvo::ObjectRef<Kelvo::SceneObject> movingFood;
    Kelvo::ObjectRef<Kelvo::SceneObject> moveTarget;
};

} // namespace Proj_vemt
