#include "game/board/FoodTransfer.h"

#include "game/board/Element.h"
#include "game/board/PlaneBoard.h"

#include <algorithm>
#include <cstdint>

namespace Proj_vemt {

void FoodTransfer::BeginPlacement() {
    moveCount = 0;
    lastMovePath.reset();
    NearElementDic.clear();
    seenStateCount = 0;
    BoardChanged();
}

namespace {

// The cells beside each cell that lie on the board, by Index, in one
// neighbour order: the chain walks them far more often than it moves a food.
struct BesideCells {
    std::array<std::uint8_t, 4> cells{};
    std::uint8_t count = 0;
    constexpr const std::uint8_t* begin() const { return cells.data(); }
    constexpr const std::uint8_t* end() const { return cells.data() + count; }
};
using BesideTable = std::array<BesideCells, CellSet::kCells>;

constexpr BesideTable MakeBesideTable(const std::array<Cell, 4>& order) {
    BesideTable table{};
    for (int x = 0; x < PlaneBoard::row; ++x)
        for (int y = 0; y < PlaneBoard::column; ++y) {
            BesideCells& beside = table[CellSet::Index({x, y})];
            for (Cell step : order)
                if (PlaneBoard::IsInside(Cell{x, y} + step))
                    beside.cells[beside.count++] = static_cast<std::uint8_t>(CellSet::Index(Cell{x, y} + step));
        }
    return table;
}
constexpr BesideTable kFloodBeside = MakeBesideTable(kFloodOrder);
// The same cells as sets.
constexpr std::array<CellSet, CellSet::kCells> MakeBesideSets(const BesideTable& table) {
    std::array<CellSet, CellSet::kCells> sets{};
    for (std::size_t cell = 0; cell < CellSet::kCells; ++cell)
        for (std::size_t beside : table[cell]) sets[cell].Add(beside);
    return sets;
}
constexpr std::array<CellSet, CellSet::kCells> kFloodBesideSets = MakeBesideSets(kFloodBeside);
constexpr BesideTable kPathBeside = MakeBesideTable(kPathOrder);

const BesideCells& FloodBeside(std::size_t cell) { return kFloodBeside[cell]; }
const BesideCells& PathBeside(Cell cell) { return kPathBeside[CellSet::Index(cell)]; }

// The plate in a cell on the board, or null.
Element* PlateAt(const PlaneBoard& board, std::size_t cell) {
    return board.plane[cell / PlaneBoard::column][cell % PlaneBoard::column].get();
}

} // namespace

static_assert(FoodTransfer::ChainState::kCells == PlaneBoard::row * PlaneBoard::column);
static_assert(CellSet::kColumns == PlaneBoard::column && CellSet::kRows == PlaneBoard::row);

bool FoodTransfer::RememberState() {
    if (seenStateCount == seenStates.size()) return true; // past the limit, never reached
    ChainState& state = seenStates[seenStateCount];
    state.newCells = 0;
    for (int x = 0; x < PlaneBoard::row; ++x)
        for (int y = 0; y < PlaneBoard::column; ++y) {
            const std::size_t cell = static_cast<std::size_t>(x * PlaneBoard::column + y);
            const Element* plate = board.GetElement({x, y});
            if (plate == nullptr) {
                state.slots[cell].fill(-1);
                continue;
            }
            state.slots[cell] = plate->itemArray;
            if (plate->isNew) state.newCells |= 1u << cell;
        }
    const MovePath last = lastMovePath.value_or(MovePath{});
    state.chain = {board.lastPos.x,
                   board.lastPos.y,
                   isCircle,
                   last.type,
                   last.from ? last.from->pos.x * PlaneBoard::column + last.from->pos.y : -1,
                   last.to ? last.to->pos.x * PlaneBoard::column + last.to->pos.y : -1};
    for (std::size_t i = 0; i < seenStateCount; ++i)
        if (seenStates[i] == state) return false;
    ++seenStateCount;
    return true;
}

bool FoodTransfer::Stands(const Element& plate) const { return board.StandingCells().Contains(plate.pos); }

bool FoodTransfer::KnownIdle(const Element& plate, int type) const {
    return std::any_of(idleEvaluations.begin(), idleEvaluations.begin() + idleCount,
                       [&](const IdleEvaluation& idle) { return idle.plate == &plate && idle.type == type; });
}

// ---- settling and top-up -----------------------------------------------------

void FoodTransfer::SettlePlate(Element& plate, bool evaluate) {
    BoardChanged(); // the board placed a plate
    Settle(plate, evaluate);
}

void FoodTransfer::Settle(Element& plate, bool evaluate) {
    // Taken before the top-up: a half it clears unlinks its partner, which
    // must still be evaluated.
    Element* const other = plate.isDouble ? plate.OtherHalf() : nullptr;
    const std::size_t cell = CellSet::Index(plate.pos);
    // Whether any plate stood beside it before the top-up.
    const bool alone = (kFloodBesideSets[cell] & board.StandingCells()).Empty();
    // A cell holds one plate, so each neighbour comes once. A top-up only
    // changes the two plates it joins, and a neighbour it clears had no
    // food left to give, so the plates are read as the walk reaches them.
    for (std::size_t beside : FloodBeside(cell))
        if (Element* neighbour = PlateAt(board, beside)) TopUp(plate, *neighbour);
    if (alone || !evaluate) return;
    EvaluateGroups({&plate, other});
}

void FoodTransfer::TopUp(Element& a, Element& b) {
    const int type = a.SoleType();
    if (type == 0) return;
    const int have = a.GetItemNum(); // all of one type
    if (have > Element::itemNum - 1) return;
    const int give = b.GetNumByType(type);
    if (give == 0 || have + give < Element::itemNum) return;
    MoveFoods(b, a, type);
}

void FoodTransfer::MoveFoods(Element& from, Element& to, int type) {
    const int count = std::min(from.GetNumByType(type), Element::itemNum - to.GetItemNum());
    for (int k = 0; k < count; ++k) {
        if (!CanHop(from, to, type)) return;
        MoveOne(from, to, type);
    }
}

bool FoodTransfer::MoveOne(Element& from, Element& to, int type) {
    BoardChanged();
    const int fromIndex = from.PutOut(type);
    if (from.GetNumByType(type) == 0) board.FoodGone(from, type);
    const int toIndex = to.PutIn(type, board.moveQueue);
    board.moveQueue.EnqueueMove(MoveOperateData::Move(from.Ref(), fromIndex, to.Ref(), toIndex));
    from.CheckOrder(board.moveQueue);
    to.CheckOrder(board.moveQueue);
    from.CheckSelfClean(board);
    return to.CheckCanClean(type, board);
}

// ---- the group of one type ---------------------------------------------------

void FoodTransfer::EvaluateGroups(const std::array<Element*, 2>& plates) {
    for (Element* plate : plates) {
        // Cleared by the top-up or by the other half's evaluation.
        if (plate == nullptr || !board.GetElementIsAlive(*plate)) continue;
        for (int type : plate->Types()) {
            // A refused step changes the next choice of receiver, as a board change does.
            const bool refused = isCircle;
            if (!refused && KnownIdle(*plate, type)) {
                onMoveElement = plate;
                board.lastPos = plate->pos;
                continue;
            }
            if (!EvaluateType(*plate, type) && !refused) idleEvaluations[idleCount++] = {plate, type};
        }
    }
}

bool FoodTransfer::EvaluateType(Element& e, int type) {
    onMoveElement = &e;
    board.lastPos = e.pos;
    // The seeds standing on the board and the plates next to either seed.
    CellSet seeds;
    elementMap.clear();
    for (Element* seed : {&e, e.isDouble ? e.OtherHalf() : nullptr}) {
        if (seed == nullptr) continue;
        seeds.Add(seed->pos);
        if (board.GetElementIsAlive(*seed)) elementMap.Add(seed->pos);
    }
    elementMap = elementMap | (seeds.Neighbours() & board.StandingCells());
    holders = board.HoldersOf(type);
    NearElementDic.clear();
    NearElementDic.push_back(&e);
    NearList.clear();
    groupDic.clear();
    groupCells.clear();
    if (!FloodGroup(CellSet::Index(e.pos), type)) return false;

    // The flood starts at e, so it never finds e itself.
    for (Element* found : groupDic) NearElementDic.push_back(found);
    if (NearElementDic.size() < 2) return false;
    Element* target = ChooseTarget(type);
    BuildPathMap(type, target);
    return target != nullptr && TransferType(type, *target);
}

bool FoodTransfer::FloodGroup(std::size_t cell, int type) {
    // Every cell of elementMap holds a plate.
    if (NearList.Contains(cell) || !elementMap.Contains(cell)) return false;
    NearList.Add(cell);
    bool found = false;
    if ((kFloodBesideSets[cell] & holders).Empty()) return false; // no plate beside holds the type
    for (std::size_t beside : FloodBeside(cell)) {
        if (NearList.Contains(beside) || !JoinGroup(beside, type)) continue;
        found = true;
        // The flood goes on from a found plate only inside elementMap.
        if (elementMap.Contains(beside)) FloodGroup(beside, type);
    }
    return found;
}

bool FoodTransfer::JoinGroup(std::size_t cell, int type) {
    if (!holders.Contains(cell)) return false;
    if (!groupCells.Contains(cell)) {
        groupCells.Add(cell);
        groupDic.push_back(PlateAt(board, cell));
    }
    return true;
}

// ---- the receiving plate -----------------------------------------------------

Element* FoodTransfer::ChooseTarget(int type) {
    Element* fallback = nullptr;
    // The candidates with the most foods of the type so far.
    PlateList& candidates = targetCandidates;
    candidates.clear();
    int most = 0;
    for (Element* x : NearElementDic) {
        if (x->CheckIsFull()) continue;
        // Once after a refused step, the plate it would have filled back is passed over.
        if (isCircle && lastMovePath && x == lastMovePath->from) continue;
        if (x->isNew) {
            fallback = x;
            continue;
        }
        const int count = x->GetNumByType(type);
        if (count < most) continue;
        if (count > most) candidates.clear();
        most = count;
        candidates.push_back(x);
    }
    isCircle = false;
    if (candidates.empty()) return fallback;
    if (candidates.size() == 1) return candidates.front();
    PickFewestFoods(candidates);
    if (candidates.size() == 1) return candidates.front();
    return PickFewestTypes(candidates);
}

void FoodTransfer::PickFewestFoods(PlateList& plates) {
    int fewest = Element::itemNum + 1;
    for (Element* x : plates) fewest = std::min(fewest, x->GetItemNum());
    plates.EraseIf([fewest](Element* x) { return x->GetItemNum() != fewest; });
}

Element* FoodTransfer::PickFewestTypes(const PlateList& plates) {
    Element* best = nullptr;
    for (Element* x : plates)
        if (best == nullptr || x->typeNum < best->typeNum) best = x;
    return best;
}

// ---- the path map ------------------------------------------------------------

void FoodTransfer::BuildPathMap(int type, Element* target) {
    pathDic.Clear();
    if (target == nullptr) return;
    pathDic[target] = {nullptr, 0};
    ExtendPathFrom(elementMap, type, *target, 0, target);
}

void FoodTransfer::ExtendPathFrom(const CellSet& list, int type, Element& from, int distance, Element* exclude) {
    for (std::size_t beside : PathBeside(from.pos)) {
        if (!list.Contains(beside) || !holders.Contains(beside)) continue;
        Element* n = PlateAt(board, beside);
        if (n == exclude) continue;
        ReachPath(list, type, *n, from, distance + 1, exclude);
    }
}

void FoodTransfer::ReachPath(const CellSet& list, int type, Element& n, Element& from, int distance,
                             Element* exclude) {
    ElementPath* known = pathDic.Find(&n);
    if (known == nullptr) {
        pathDic[&n] = {&from, distance};
        ReachNeighbours(type, n, distance, exclude);
    } else if (distance < known->distance) {
        *known = {&from, distance};
        ExtendPathFrom(list, type, n, distance, exclude);
    }
}

void FoodTransfer::ReachNeighbours(int type, Element& n, int distance, Element* exclude) {
    for (std::size_t beside : PathBeside(n.pos)) {
        if (!holders.Contains(beside)) continue;
        Element* m = PlateAt(board, beside);
        if (m == exclude) continue;
        LinkPath(*m, n, distance + 1);
    }
}

void FoodTransfer::LinkPath(Element& m, Element& n, int distance) {
    ElementPath* known = pathDic.Find(&m);
    if (known == nullptr) pathDic[&m] = {&n, distance};
    else if (distance < known->distance) *known = {&n, distance};
}

// ---- giving and hopping ------------------------------------------------------

Element* FoodTransfer::ChooseSource(int type) {
    if (pathDic.size() < 2) return nullptr;
    int farthest = 0;
    for (const auto& [plate, path] : pathDic) farthest = std::max(farthest, path.distance);
    // The far plates, walked in place: a placement asks for a source often.
    int farCount = 0;
    int richest = 0; // the most foods of one other type in one far plate
    Element* lastFar = nullptr;
    for (const auto& [plate, path] : pathDic) {
        if (path.distance != farthest) continue;
        ++farCount;
        lastFar = plate;
        richest = std::max(richest, plate->MostOfAnotherType(type));
    }
    if (farCount == 1) return lastFar;

    // Prefer the far plate richest in one other type.
    const auto isRich = [&](const Element& plate) { return richest > 0 && plate.MostOfAnotherType(type) == richest; };
    int richCount = 0;
    Element* lastRich = nullptr;
    for (const auto& [plate, path] : pathDic)
        if (path.distance == farthest && isRich(*plate)) {
            ++richCount;
            lastRich = plate;
        }
    if (richCount == 1) return lastRich;

    Element* best = nullptr;
    for (const auto& [plate, path] : pathDic) {
        if (path.distance != farthest || (richCount > 0 && !isRich(*plate))) continue;
        if (best == nullptr || plate->GetNumByType(type) < best->GetNumByType(type)) best = plate;
    }
    return best;
}

bool FoodTransfer::TransferType(int type, Element& target) {
    Element* source = ChooseSource(type);
    if (source == nullptr) return false;
    const int count = source->GetNumByType(type);
    for (int k = 0; k < count; ++k) {
        if (source->GetNumByType(type) == 0 || target.CheckIsFull()) break;
        HopFood(*source, type);
    }
    Reevaluate();
    return true;
}

bool FoodTransfer::CanHop(const Element& from, const Element& to, int type) const {
    return Stands(from) && Stands(to) && from.GetNumByType(type) > 0 &&
           to.GetNumByType(type) > 0 && !to.CheckIsFull();
}

void FoodTransfer::HopFood(Element& v, int type) {
    if (!Stands(v)) return;
    const ElementPath* path = pathDic.Find(&v);
    if (path == nullptr || path->lastElemnt == nullptr) return; // v is the target
    Element& w = *path->lastElemnt;
    if (w.CheckIsFull()) {
        HopFood(w, type); // w passes one of its own on, then has room
        return;
    }
    if (lastMovePath && lastMovePath->from == &w && lastMovePath->to == &v && lastMovePath->type == type) {
        isCircle = true; // would undo the last step
        return;
    }
    // A hop needs a food at v and a slot at w: w may have just passed on its
    // last food of the type, and a plate only takes a type it holds. A hop
    // that cannot happen is not remembered as the last step.
    if (!CanHop(v, w, type)) return;
    lastMovePath = MovePath{&v, &w, type};
    if (MoveOne(v, w, type)) return; // w cleared
    HopFood(w, type);
}

void FoodTransfer::Reevaluate() {
    // At most kReevaluateLimit re-evaluations per placement, counted across
    // every chain of it. The count is never reset inside a placement: with a
    // reset, an outer evaluation still running starts a fresh chain for each
    // of its other types, one level deeper each time, and some boards never
    // settle. Chains that end by themselves within the limit are unchanged.
    if (++moveCount > kReevaluateLimit) return;
    // A state the chain had before is a ring: from it the chain could only
    // come round to it again until the limit, so it ends as the limit would
    // end it. A board alone is not enough: after a refused step the same
    // board leads elsewhere, as the next choice passes the refused plate over.
    if (!RememberState()) {
        moveCount = kReevaluateLimit;
        return;
    }
    Element* p = board.GetElement(board.lastPos);
    if (p == nullptr) return;
    if (p->isNew) BoardChanged();
    p->isNew = false;
    onMoveElement = p;
    Settle(*p, true);
}

} // namespace Proj_vemt
