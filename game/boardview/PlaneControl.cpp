/*
 * Keeps the 3-D plates in step with the board model and plays the model's queued results back as
 * animation. A waiting plate is known by its Element address; once PutIn stands it on a cell, its
 * object is filed under its uid, which is how queued records find it. Records play in a chain: the
 * end of one flight starts the next, and an empty queue leads to the check that refills the ready
 * area. Templates arrive through callbacks, so an answer is tested against the control's lifetime
 * and the current fill before use. InitPlace must run before plates are shown, since it supplies
 * the holders and the cell spacing.
 */
#include "game/boardview/PlaneControl.h"

#include "framework/log/CLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "game/boardview/FoodArt.h"
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Proj_vemt {

namespace {

// The control built last. It is not an owning pointer.
PlaneControl* current = nullptr;

// A plate for a log line: its world position, or its cell when it has no object.
std::string Where(const ElementEntity* entity, const PlateRef& plate) {
    // The entity is null when the record's uid has no object, and then the cell stored in the
    // record is the one position left to report.
    if (entity) {
        const glm::vec3 at = entity->transform()->position();
        return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
    }
    return "cell " + std::to_string(plate.pos.x) + "," + std::to_string(plate.pos.y) + " (no object)";
}

} // namespace

// Inside the initialiser list, assets and random mean the parameters, so the asset hooks are moved
// from the argument into the member of the same name.
PlaneControl::PlaneControl(RandomSource& random, BoardAssets assets)
    : assets(std::move(assets)), generator(random), random(random) {
    current = this;
}

PlaneControl::~PlaneControl() {
    // Flights and removals call back into the board when they end.
    if (Kelvo::SceneObject* food = movingFood.get()) Kelvo::TweenManager::Instance().Kill(food->transform());
    // Searches the scenes rather than the plates map: PlayDestroy takes a plate out of that map
    // before its removal animation ends, so walking the map would miss it.
    for (ElementEntity* entity : Kelvo::SceneObject::FindObjectsOfType<ElementEntity>(true))
        Kelvo::TweenManager::Instance().Kill(entity);
    // If a newer control has been built already, it stays current when this one goes.
    if (current == this) current = nullptr;
}

PlaneControl* PlaneControl::Instance() { return current; }

// Turns a step in cells into a step in table space: x counts rows and y counts columns, so {0,1}
// gives columnStep and {-1,0} gives minus rowStep. Both steps are measured by InitPlace.
glm::vec3 PlaneControl::CellOffset(Cell offset) const {
    return static_cast<float>(offset.x) * rowStep + static_cast<float>(offset.y) * columnStep;
}

// ---- cells -------------------------------------------------------------------

void PlaneControl::InitPlace(Kelvo::Transform* tableParent, Kelvo::Transform* readyParent) {
    table = tableParent;
    refreshPar = readyParent;
    // Starts with empty entries, so a table with too few children leaves cells for which
    // CellEntity returns null.
    planeDic.assign(PlaneBoard::row * PlaneBoard::column, {});
    const int count = std::min(tableParent->childCount(), PlaneBoard::row * PlaneBoard::column);
    for (int i = count - 1; i >= 0; --i) {
        auto* entity = tableParent->GetChild(i)->sceneObject()->GetOrAddComponent<PlaneEntity>();
        // Children are laid out row by row. Child column + 2, for example, becomes cell {1,2};
        // CellEntity does the reverse sum, x * column + y, and the two must agree.
        entity->pos = {i / PlaneBoard::column, i % PlaneBoard::column};
        planeDic[i] = entity;
    }
    if (count < PlaneBoard::row * PlaneBoard::column) {
        Framework::CLog::Error("PlaneControl.InitPlace: the table has " + std::to_string(count) + " cells");
        return;
    }
    // The double plate's halves and its bar follow the cells' own spacing.
    const glm::vec3 origin = tableParent->GetChild(0)->localPosition();
    // Child 1 is cell {0,1} and child column is cell {1,0}, so their distances from child 0 are
    // one column and one row.
    columnStep = tableParent->GetChild(1)->localPosition() - origin;
    rowStep = tableParent->GetChild(PlaneBoard::column)->localPosition() - origin;
}

// The size test matters before InitPlace has run, when a cell can be inside the board while the
// list is still empty.
PlaneEntity* PlaneControl::CellEntity(Cell cell) const {
    if (!PlaneBoard::IsInside(cell)) return nullptr;
    const auto index = static_cast<size_t>(cell.x * PlaneBoard::column + cell.y);
    return index < planeDic.size() ? planeDic[index].get() : nullptr;
}

Kelvo::Transform* PlaneControl::CellTransform(Cell cell) const {
    PlaneEntity* entity = CellEntity(cell);
    return entity ? entity->transform() : nullptr;
}

// Null has two causes: the uid was not registered or has been removed, or the object behind the
// reference is gone.
ElementEntity* PlaneControl::EntityOf(int uid) const {
    auto it = plates.find(uid);
    return it == plates.end() ? nullptr : it->second.get();
}

// Finds a plate while it waits. Register removes the entry on placement, after which EntityOf is
// the way to reach the object.
ElementEntity* PlaneControl::ReadyEntityOf(const Element& element) const {
    auto it = readyEntities.find(&element);
    return it == readyEntities.end() ? nullptr : it->second.get();
}

// ---- ready area --------------------------------------------------------------

void PlaneControl::InitReadyPlane(int level, const ReadyPlateRule& levelRule, bool challenge) {
    // Level, rule and challenge flag are kept so that later refills, from CheckReadyPlace or
    // RebuildReady, can deal again without being given them.
    curLevel = level;
    rule = levelRule;
    challengeRun = challenge;
    InitReadyPlane();
}

void PlaneControl::InitReadyPlane() {
    // Raising the tag makes outstanding loads of the previous fill stale; Load destroys what they
    // deliver.
    const int tag = ++fillTag;
    generator.RefreshReady(curLevel, rule, challengeRun);
    board.readyPool = generator.ReadyElement;
    for (int i = 0; i < static_cast<int>(generator.ReadyElement.size()); ++i)
        ShowReady(i, generator.ReadyElement[i], tag);
}

void PlaneControl::Load(const std::string& name, int tag, std::function<void(Kelvo::SceneObject*)> onLoaded) {
    // The weak pointer expires with the control, which lets the callback find out whether this
    // still exists without touching it.
    std::weak_ptr<const bool> alive = lifetime;
    assets.loadTemplate(name, [this, alive, name, tag, onLoaded = std::move(onLoaded)](Kelvo::SceneObject* object) {
        // Has to be the first test, because fillTag and the onLoaded callbacks are reached through
        // this. A late object is destroyed so it does not stay in the scene without an owner.
        if (alive.expired()) {
            if (object) Kelvo::Object::Destroy(object);
            return;
        }
        if (!object) {
            Framework::CLog::Error("PlaneControl: template \"" + name + "\" did not load");
            return;
        }
        // Example: a load asked for under tag 3 answers after a refresh raised fillTag to 4, so
        // its object is thrown away and the new fill's holder stays free for its own plate.
        if (tag != fillTag) {
            // Answer for a fill that has been replaced since.
            Kelvo::Object::Destroy(object);
            return;
        }
        onLoaded(object);
    });
}

ElementEntity* PlaneControl::MakeEntity(Kelvo::SceneObject* object, const ElementPtr& plate) {
    auto* entity = object->GetOrAddComponent<ElementEntity>();
    entity->SetPos();
    entity->element = plate;
    entity->SetItem(assets.spawnFood);
    // PutIn refuses a plate until this entry exists, so a plate becomes placeable when its
    // template has arrived, not when it was dealt.
    readyEntities[plate.get()] = entity;
    return entity;
}

void PlaneControl::ShowReady(int index, const ElementPtr& plate, int tag) {
    Kelvo::Transform* readyParent = refreshPar.get();
    Kelvo::Transform* holder =
        readyParent && index < readyParent->childCount() ? readyParent->GetChild(index) : nullptr;
    if (!holder) {
        Framework::CLog::Error("PlaneControl.ShowReady: no ready holder " + std::to_string(index));
        return;
    }
    // Indices start at 0, so with three holders index 2 is the last. Its plate alone fires
    // readyShown, which keeps a fill from calling the hook once per plate.
    const bool last = index == ReadyPlateGenerator::readyNum - 1;
    // The load may answer after the holder was destroyed, so the callback keeps a reference that
    // can turn null instead of the raw pointer.
    const Kelvo::ObjectRef<Kelvo::Transform> holderRef(holder);
    Element* second = plate->OtherHalf();
    if (!second) {
        Load("Plate", tag, [this, holderRef, plate, last](Kelvo::SceneObject* object) {
            Kelvo::Transform* holder = holderRef.get();
            if (!holder) return Kelvo::Object::Destroy(object);
            object->transform()->SetParent(holder, false);
            object->transform()->setLocalPosition(glm::vec3(0));
            object->transform()->setLocalEulerAngles(glm::vec3(0));
            MakeEntity(object, plate);
            readyPool[plate.get()] = object;
            if (last && hooks.readyShown) hooks.readyShown();
        });
        return;
    }
    // The second half shares the pair's allocation.
    ElementPtr other(plate, second);
    // A double is built in two stages: the pair object first, then two ordinary plates as its
    // children. The halves load under the same tag, so a refill in between discards them too.
    Load("DoublePlate", tag, [this, holderRef, plate, other, last, tag](Kelvo::SceneObject* pair) {
        Kelvo::Transform* holder = holderRef.get();
        if (!holder) return Kelvo::Object::Destroy(pair);
        pair->transform()->SetParent(holder, false);
        pair->transform()->setLocalPosition(glm::vec3(0));
        // The pair object is filed under the first half alone, before the halves have loaded.
        // RebuildReady can therefore remove an unfinished pair, and half callbacks then find
        // pairRef empty.
        readyPool[plate.get()] = pair;
        // The halves sit either side of the holder's centre, one cell apart.
        const glm::vec3 offset = CellOffset(plate->AdjacencyDic->pos);
        // AdjacencyDic->pos is the other half's cell relative to this one. For {0,1} the offset is
        // columnStep, so the halves sit at -0.5 and +0.5 of it, exactly one cell apart.
        FoodArt::LayLink(pair->transform(), -offset / 2.0f, offset / 2.0f);
        Kelvo::ObjectRef<Kelvo::SceneObject> pairRef(pair);
        Load("Plate", tag, [this, pairRef, plate, offset](Kelvo::SceneObject* half) {
            Kelvo::SceneObject* pairObject = pairRef.get();
            if (!pairObject) return Kelvo::Object::Destroy(half);
            // PutIn reads this name to tell which half was dropped and which end the bar starts
            // from, so the names must stay in step with it.
            half->setName("Plate1");
            half->transform()->SetParent(pairObject->transform(), false);
            half->transform()->setLocalPosition(-offset / 2.0f);
            MakeEntity(half, plate);
        });
        Load("Plate", tag, [this, pairRef, other, offset, last](Kelvo::SceneObject* half) {
            Kelvo::SceneObject* pairObject = pairRef.get();
            if (!pairObject) return Kelvo::Object::Destroy(half);
            half->setName("Plate2");
            half->transform()->SetParent(pairObject->transform(), false);
            half->transform()->setLocalPosition(offset / 2.0f);
            MakeEntity(half, other);
            if (last && hooks.readyShown) hooks.readyShown();
        });
    });
}

// Refills when no holder has a child, so one waiting plate is enough to stop it. The test counts
// children, which is why plates leaving the ready area are detached before they are destroyed.
void PlaneControl::CheckReadyPlace() {
    Kelvo::Transform* readyParent = refreshPar.get();
    if (!readyParent) return;
    for (int i = 0; i < readyParent->childCount(); ++i)
        if (readyParent->GetChild(i)->childCount() > 0) return;
    InitReadyPlane();
}

void PlaneControl::RebuildReady() {
    for (auto& [element, object] : readyPool) {
        if (Kelvo::SceneObject* waiting = object.get()) {
            waiting->transform()->SetParent(nullptr);
            Kelvo::Object::Destroy(waiting);
        }
    }
    // The keys are raw Element addresses and must not outlive their plates. The maps are emptied
    // before the new fill because its loads write into them.
    readyPool.clear();
    readyEntities.clear();
    InitReadyPlane();
}

// Swaps the plate on one holder and leaves the others alone. A null plate or an index outside the
// holders returns false with nothing changed.
bool PlaneControl::ShowCustomReady(int index, const ElementPtr& plate) {
    Kelvo::Transform* readyParent = refreshPar.get();
    if (!plate || !readyParent || index < 0 || index >= readyParent->childCount()) return false;
    Kelvo::Transform* holder = readyParent->GetChild(index);
    // The plate that waited there goes, from the view and from the model.
    for (auto it = readyPool.begin(); it != readyPool.end(); ++it) {
        Kelvo::SceneObject* waiting = it->second.get();
        if (!waiting || waiting->transform()->parent() != holder) continue;
        const Element* old = it->first;
        readyEntities.erase(old);
        if (const Element* other = old->OtherHalf()) readyEntities.erase(other);
        // Comes after old->OtherHalf() has been read, since dropping the board's pointer may free
        // the plate that old points to.
        std::erase_if(board.readyPool, [old](const ElementPtr& ready) { return ready.get() == old; });
        waiting->transform()->SetParent(nullptr);
        Kelvo::Object::Destroy(waiting);
        // Erasing invalidates the iterator, so the loop has to end here.
        readyPool.erase(it);
        break;
    }
    // Uses the current tag instead of a new one, so loads still on their way for the other holders
    // remain valid.
    ShowReady(index, plate, fillTag);
    return true;
}

// ---- placing -----------------------------------------------------------------

void PlaneControl::Register(const Element& element) {
    // Moves a plate's object from the address-keyed ready map to the uid-keyed map of standing
    // plates. A plate without a ready entry is passed over silently.
    auto it = readyEntities.find(&element);
    if (it == readyEntities.end()) return;
    if (ElementEntity* entity = it->second.get()) plates[element.uid] = entity;
    readyEntities.erase(it);
}

// The cell must exist: off the board CellTransform is null and the plate would be left without a
// parent. PutIn and MovePlate test the cells before calling this.
void PlaneControl::Stand(ElementEntity* entity, Cell cell) {
    Kelvo::Transform* at = entity->transform();
    at->SetParent(CellTransform(cell), false);
    at->setLocalPosition(glm::vec3(0));
    at->setLocalScale(glm::vec3(1));
    entity->SetPos();
}

// Every refusal comes before the first change, so a false result leaves view and model as they
// were and the caller can send the plate back.
bool PlaneControl::PutIn(const ElementPtr& element, Cell cell) {
    // A double waits under its first half; either half may be the one dropped.
    auto waiting = readyPool.end();
    if (element) {
        waiting = readyPool.find(element.get());
        if (waiting == readyPool.end() && element->OtherHalf()) waiting = readyPool.find(element->OtherHalf());
    }
    if (waiting == readyPool.end() || !waiting->second.get()) {
        Framework::CLog::Error("PlaneControl.PutIn: the plate is not waiting in the ready area");
        return false;
    }
    if (!board.CanPutIn(cell, *element, true)) return false;
    Element* other = element->OtherHalf();
    // For a double the pair object may be waiting while a half is still loading, so both halves'
    // objects are required before anything moves.
    ElementEntity* droppedEntity = ReadyEntityOf(*element);
    ElementEntity* otherEntity = other ? ReadyEntityOf(*other) : nullptr;
    if (!droppedEntity || (other && !otherEntity)) {
        Framework::CLog::Error("PlaneControl.PutIn: the plate has not been shown yet");
        return false;
    }
    // Taken before the erase, which invalidates the iterator. For a single plate this is the
    // plate's own object and lives on; for a double it is the carrier, destroyed below.
    Kelvo::SceneObject* readyObject = waiting->second.get();
    readyPool.erase(waiting);

    Stand(droppedEntity, cell);
    if (other) {
        // The offset is read from the dropped half, so either half may lead. Dropped on {1,1} with
        // its partner at {0,1}, the other half stands on {1,2}.
        Stand(otherEntity, cell + element->AdjacencyDic->pos);
        // The bar stays with the pair on the board; the empty holder goes,
        // detached at once so the ready check sees it gone.
        if (Kelvo::Transform* link = readyObject->transform()->Find("Link")) {
            // The bar runs from Plate1 to Plate2 whichever half was dropped, so the two are sorted
            // by name first.
            const bool droppedFirst = droppedEntity->sceneObject()->name() == "Plate1";
            Kelvo::Transform* plate1 = (droppedFirst ? droppedEntity : otherEntity)->transform();
            Kelvo::Transform* plate2 = (droppedFirst ? otherEntity : droppedEntity)->transform();
            // Laid again between the halves where they stand: the pair was
            // carried above the board, and the bar would stay up there.
            link->SetParent(plate1, false);
            FoodArt::LayLink(plate1, glm::vec3(0), plate1->InverseTransformPoint(plate2->position()));
        }
        readyObject->transform()->SetParent(nullptr);
        Kelvo::Object::Destroy(readyObject);
    }

    const bool noRoom = board.PutIn(cell, element, true);
    // Must precede StartMoveQueue: queued records look plates up by uid and would find no object
    // for this one.
    Register(*element);
    if (other) {
        Register(*other);
        // Each half remembers the other's uid, so that removing one can take the bar off the
        // survivor.
        droppedEntity->partnerUid = other->uid;
        otherEntity->partnerUid = element->uid;
        if (hooks.showEffect) hooks.showEffect(effectPutIn, otherEntity->sceneObject()->parent());
    }
    if (noRoom && hooks.openRevive) hooks.openRevive();
    // Needed even when the placement queued nothing, because an empty queue leads to
    // CheckReadyPlace, which deals new plates after the last one is placed. If a chain is already
    // running, its end does that.
    StartMoveQueue();
    return true;
}

// The bar is a child of one half. When the other half is removed, the bar has to be taken off the
// survivor here. A uid with no standing plate is ignored.
void PlaneControl::DropLink(int partnerUid) {
    ElementEntity* survivor = EntityOf(partnerUid);
    if (!survivor) return;
    survivor->partnerUid = 0;
    if (Kelvo::Transform* link = survivor->transform()->Find("Link")) {
        link->SetParent(nullptr);
        Kelvo::Object::Destroy(link->sceneObject());
    }
}

// The element's cell is still read after it has left the board, so the caller must hold a pointer
// that keeps it alive, as UseReviveProp does.
void PlaneControl::DestroyPlate(Element& element) {
    const int uid = element.uid;
    element.Destroy(board);
    PlayDestroy({uid, element.pos}, true);
}

// ---- props -------------------------------------------------------------------

bool PlaneControl::UseRefresh() {
    if (!refreshPar.get()) return false;
    RebuildReady();
    return true;
}

bool PlaneControl::UseReviveProp() {
    // Removes one randomly picked plate and those standing next to it in the kPathOrder
    // directions. An empty board returns false.
    if (board.boardElements.empty()) return false;
    // Hold every plate taken: removing one half unlinks, never frees, the other.
    const ElementPtr picked =
        board.boardElements[static_cast<size_t>(random.Below(static_cast<int>(board.boardElements.size())))];
    std::vector<ElementPtr> around;
    for (Cell step : kPathOrder) {
        Element* neighbour = board.GetElement(picked->pos + step);
        if (!neighbour) continue;
        for (const ElementPtr& standing : board.boardElements)
            if (standing.get() == neighbour) around.push_back(standing);
    }
    DestroyPlate(*picked);
    AudioCtrl::Instance().PLayClip(AudioDefine::rotateSound);
    // Asked again for each neighbour, because the removals before it may have changed what stands
    // on the board.
    for (const ElementPtr& neighbour : around)
        if (board.GetElementIsAlive(*neighbour)) DestroyPlate(*neighbour);
    return true;
}

bool PlaneControl::HintClean(Element& plate) {
    // A plate whose removal is still playing has left the board already.
    if (plate.canMove || !board.GetElementIsAlive(plate)) return false;
    // Cleared after the checks, so touching an unsuitable plate leaves the prop waiting for
    // another try.
    isUsingHint = false;
    plate.Clean(-1, board);
    StartMoveQueue();
    return true;
}

// A plate's own cells count as free. A double on {1,0} and {1,1} can shift to {1,1} and {1,2},
// although its other half still stands on {1,1}.
bool PlaneControl::CanMoveTo(const Element& plate, Cell cell) const {
    const Element* other = plate.OtherHalf();
    auto freeFor = [&](Cell at) {
        if (!PlaneBoard::IsInside(at)) return false;
        const Element* standing = board.GetElement(at);
        return standing == nullptr || standing == &plate || standing == other;
    };
    return freeFor(cell) && (!other || freeFor(cell + plate.AdjacencyDic->pos));
}

bool PlaneControl::MovePlate(Element& plate, Cell cell) {
    if (plate.canMove || !board.GetElementIsAlive(plate)) return false;
    Element* other = plate.OtherHalf();
    if (other && !board.GetElementIsAlive(*other)) return false;
    if (!CanMoveTo(plate, cell)) return false;
    // Objects are looked up before the prop flag and the model change, so a plate without one is
    // refused with the prop still in use.
    ElementEntity* entity = EntityOf(plate.uid);
    ElementEntity* otherEntity = other ? EntityOf(other->uid) : nullptr;
    if (!entity || (other && !otherEntity)) {
        Framework::CLog::Error("PlaneControl.MovePlate: the plate has no object");
        return false;
    }
    isUsingMove = false;
    // This pointer holds the plate while it is off the board, between PutOut and PutIn.
    const ElementPtr lifted = board.PutOut(plate.pos);
    // The bar needs no new layout here: it is a child of one half, and the halves keep their
    // distance from each other.
    Stand(entity, cell);
    if (other) Stand(otherEntity, cell + plate.AdjacencyDic->pos);
    const bool noRoom = board.PutIn(cell, lifted, true);
    if (noRoom && hooks.openRevive) hooks.openRevive();
    StartMoveQueue();
    return true;
}

// ---- the move queue ----------------------------------------------------------

void PlaneControl::StartMoveQueue() {
    // A running chain dequeues until nothing is left, so records added meanwhile are played by it
    // and a second chain would overwrite movingFood.
    if (isMove) return;
    const auto moves = static_cast<float>(board.moveQueue.Count());
    // Shortens flights when many are queued. If moveSpeed were 0.4 and longestChainSeconds 4, five
    // moves would keep 0.4, since 4 / 5 is 0.8, while twenty would get 0.2. A count of zero avoids
    // the division. The value stays fixed until the next chain starts.
    chainFlightSeconds = moves > 0 ? std::min(moveSpeed, longestChainSeconds / moves) : moveSpeed;
    PlayNextMove();
}

void PlaneControl::PlayNextMove() {
    // A move record that cannot play is logged and skipped here.
    while (true) {
        std::optional<MoveOperateData> record = board.moveQueue.DequeueMove();
        if (!record) {
            // Cleared before the refill, so a placement made from here on starts a chain of its
            // own.
            isMove = false;
            CheckReadyPlace();
            return;
        }
        isMove = true;
        if (record->operateType == OperateType::Destroy) {
            // The removal overlaps what follows: the next record starts before
            // this one is counted.
            PlayDestroy(record->DestroyPlane, false);
            // The call runs on until a flight starts or the queue is empty. With two removals in a
            // row, the hooks below therefore hear of the second before the first.
            PlayNextMove();
            // A negative type is not reported as cleaned, but checkPass is still asked afterwards.
            if (record->type >= 0 && hooks.clean) hooks.clean(record->type);
            if (hooks.checkPass) hooks.checkPass();
            return;
        }
        PlayMove(*record);
        // Set means a flight is in the air, and OnMoveEnd will continue the chain. Null means
        // PlayMove gave up, so the loop takes the next record.
        if (movingFood.get()) return;
    }
}

void PlaneControl::PlayDestroy(const PlateRef& plate, bool isEmptyClean) {
    auto it = plates.find(plate.uid);
    ElementEntity* entity = it == plates.end() ? nullptr : it->second.get();
    // Dropped from the map before the animation, so later records and prop calls do not find a
    // plate that is on its way out.
    if (it != plates.end()) plates.erase(it);
    if (!entity) {
        Framework::CLog::Warning("PlaneControl.PlayDestroy: no plate object at " + std::to_string(plate.pos.x) + "," +
                                 std::to_string(plate.pos.y));
        return;
    }
    DropLink(entity->partnerUid);
    // The callback captures this without a lifetime check and depends on the destructor killing
    // the plates' tweens.
    entity->Clean(isEmptyClean, [this](bool emptyClean, Kelvo::SceneObject* cell) {
        if (hooks.showEffect) hooks.showEffect(emptyClean ? effectPutIn : effectRemove, cell);
    });
}

void PlaneControl::PlayMove(const MoveOperateData& record) {
    // Emptied first because PlayNextMove reads movingFood to learn whether a flight began.
    movingFood = nullptr;
    moveTarget = nullptr;
    ElementEntity* from = EntityOf(record.fromObj.uid);
    ElementEntity* to = EntityOf(record.toObj.uid);
    Kelvo::SceneObject* food = from ? from->GetChildByIndex(record.fromIndex) : nullptr;
    Kelvo::SceneObject* slot = to ? to->GetEmptyParByIndex(record.toIndex) : nullptr;
    if (!food || !slot) {
        Framework::CLog::Error(!food ? "PlaneControl.PlayMove: no food in slot " + std::to_string(record.fromIndex)
                                     : "PlaneControl.PlayMove: slot " + std::to_string(record.toIndex) + " is not free");
        Framework::CLog::Error("PlaneControl.PlayMove: from " + Where(from, record.fromObj) + " to " +
                               Where(to, record.toObj));
        return;
    }
    movingFood = food;
    moveTarget = slot;
    Kelvo::Transform* at = food->transform();
    // The food hangs under the table during the flight, keeping its world position, so it does not
    // vanish if the plate it left is removed meanwhile.
    at->SetParent(table.get(), true);
    const glm::vec3 start = at->position();
    const glm::vec3 end = slot->transform()->position();
    const float yaw = slot->transform()->localEulerAngles().y;
    // The food can go before its tweens (a scene unload destroys it first)
    // and so can the board: the steps hold handles that know.
    const Kelvo::ObjectRef<Kelvo::Transform> hopping(at);
    const std::weak_ptr<const bool> alive = lifetime;
    Kelvo::Tween::Rotate(
        [hopping] { return hopping ? hopping->localEulerAngles() : glm::vec3(0); },
        [hopping](glm::vec3 e) {
            if (hopping) hopping->setLocalEulerAngles(e);
        },
        {0, yaw, 0}, std::min(RotateSpeed, chainFlightSeconds))
        ->SetTarget(at);
    // Shares the rotation's target, the food's transform, which is what the destructor passes to
    // Kill.
    Kelvo::Tween::To<float>([] { return 0.0f; },
                            [hopping, start, end](float t) {
                                // The sine makes an arc over the straight path: no lift at t = 0,
                                // the full hopHeight at t = 0.5, and none again at t = 1.
                                const float lift = hopHeight * std::sin(glm::pi<float>() * t);
                                if (hopping) hopping->setPosition(glm::mix(start, end, t) + glm::vec3(0, lift, 0));
                            },
                            1.0f, chainFlightSeconds)
        ->SetTarget(at)
        ->OnComplete([this, alive] {
            if (!alive.expired()) OnMoveEnd();
        });
}

// Fixes the food to its slot and resumes the chain. If food or slot has gone, the attachment is
// skipped but the queue still moves on.
void PlaneControl::OnMoveEnd() {
    Kelvo::SceneObject* food = movingFood.get();
    Kelvo::SceneObject* slot = moveTarget.get();
    // Cleared before PlayNextMove, which may set both again for the following flight.
    movingFood = nullptr;
    moveTarget = nullptr;
    if (food && slot) {
        // The flight aimed at where the slot was when it started; parenting with a zero offset
        // puts the food exactly on the slot even if the plate has moved since.
        food->transform()->SetParent(slot->transform(), false);
        food->transform()->setLocalPosition(glm::vec3(0));
        food->transform()->setLocalScale(glm::vec3(1));
    }
    PlayNextMove();
}

} // namespace Proj_vemt
