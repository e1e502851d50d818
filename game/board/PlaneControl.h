#pragma once
// PlaneControl — the board on screen: wraps the PlaneBoard model, shows the
// ready plates, places them, and plays the model's queued records one at a
// time (foods hopping from slot to slot, cleared plates spinning away).
//
// The level and the screens are reached through Hooks so the board does not
// depend on them. Plate objects come from a PlateLoader, which may answer
// later; each ready-area fill is tagged and answers for an older fill are
// dropped.
#include "engine/scene/ObjectRef.h"
#include "game/board/ElementEntity.h"
#include "game/board/PlaneBoard.h"
#include "game/board/PlaneEntity.h"
#include "game/board/ReadyPlateGenerator.h"
#include "game/board/ReadyPlateRule.h"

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
    // Makes the object of a template ("Plate" or "DoublePlate") and hands it
    // to `done`, now or later.
    using PlateLoader = std::function<void(const std::string& name, std::function<void(Kelvo::SceneObject*)> done)>;

    static constexpr int effectRemove = 1001;
    static constexpr int effectPutIn = 1002;
    static constexpr float cellSpacing = 1.2f;
    static constexpr float hopHeight = 0.45f;

    explicit PlaneControl(RandomSource& random, PlateLoader loader = {});
    ~PlaneControl();
    PlaneControl(const PlaneControl&) = delete;
    PlaneControl& operator=(const PlaneControl&) = delete;

    // The board in use, or none.
    static PlaneControl* Instance();

    // Binds the 20 cells under `table` (child i is cell (i div 4, i mod 4))
    // and the three ready holders under `refreshPar`.
    void InitPlace(Kelvo::Transform* table, Kelvo::Transform* refreshPar);
    // Generates and shows a new ready area; the level and rule are kept for
    // later refills.
    void InitReadyPlane(int curLevel, const ReadyPlateRule& rule);
    void InitReadyPlane();
    // A new ready area when all three holders are empty.
    void CheckReadyPlace();
    // Destroys the waiting ready plates and shows a new fill (refresh prop).
    void RebuildReady();
    // Places a ready plate (for a double, its first half) on `cell`: moves
    // its objects onto the cells, runs the model and starts the queue.
    // False when the plate is not waiting or does not fit.
    bool PutIn(const ElementPtr& element, Cell cell);
    // Takes a plate off the board without counting and plays its removal
    // (revive, hint). A surviving other half loses its link bar.
    void DestroyPlate(Element& element);

    void StartMoveQueue();
    void PlayNextMove();
    bool isMove = false;

    // Seconds of one food flight and of its turn.
    float moveSpeed = 0.18f;
    float RotateSpeed = 0.12f;

    Hooks hooks;
    PlaneBoard board;
    const std::vector<ElementPtr>& ReadyElement() const { return generator.ReadyElement; }
    // The plate's scene component while its object lives; none otherwise.
    ElementEntity* EntityOf(int uid) const;
    ElementEntity* ReadyEntityOf(const Element& element) const;
    Kelvo::Transform* CellTransform(Cell cell) const;
    // Cell offset to a local offset on the board.
    static glm::vec3 CellOffset(Cell offset);

private:
    void ShowReady(int index, const ElementPtr& plate, int tag);
    ElementEntity* MakeEntity(Kelvo::SceneObject* object, const ElementPtr& plate);
    void Load(const std::string& name, int tag, std::function<void(Kelvo::SceneObject*)> onLoaded);
    void PlayMove(const MoveOperateData& record);
    void PlayDestroy(const PlateRef& plate, bool isEmptyClean);
    void OnMoveEnd();
    void DropLink(int partnerUid);
    void Register(const Element& element);
    static void BuildPlateObject(const std::string& name, std::function<void(Kelvo::SceneObject*)> done);

    PlateLoader loader;
    // Load answers that arrive after the board is gone are dropped.
    std::shared_ptr<const bool> lifetime = std::make_shared<const bool>(true);
    ReadyPlateGenerator generator;
    int curLevel = 1;
    ReadyPlateRule rule;
    int fillTag = 0;

    // planeDic: each cell's component, index x * column + y.
    std::vector<Kelvo::ObjectRef<PlaneEntity>> planeDic;
    Kelvo::ObjectRef<Kelvo::Transform> table;
    Kelvo::ObjectRef<Kelvo::Transform> refreshPar;
    // Ready plates still waiting, with their objects (the plate, or a double's holder).
    std::unordered_map<const Element*, Kelvo::ObjectRef<Kelvo::SceneObject>> readyPool;
    std::unordered_map<const Element*, Kelvo::ObjectRef<ElementEntity>> readyEntities;
    // Plates on the board by uid, until their removal has been played.
    std::unordered_map<int, Kelvo::ObjectRef<ElementEntity>> plates;

    Kelvo::ObjectRef<Kelvo::SceneObject> movingFood;
    Kelvo::ObjectRef<Kelvo::SceneObject> moveTarget;
};

} // namespace Proj_vemt
