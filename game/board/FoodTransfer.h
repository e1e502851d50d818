#pragma once
// FoodTransfer — what happens between neighbouring plates after a placement:
// a single-type plate is topped up from a neighbour, then for each type of
// the placed plate the group of plates holding it (up to two steps away) is
// found, a receiving plate chosen, a path map built toward it, and foods hop
// plate by plate from the farthest giver, re-evaluating until the board
// settles. Runs at once in the model; every step is queued for the view.
//
// All members are scratch state of the placement in progress. Lists and maps
// enumerate in insertion order, which the tie-breaks depend on.
#include "game/board/Cell.h"
#include "game/board/CellSet.h"
#include "game/board/Element.h"
#include "game/board/PlateList.h"
#include "game/board/PlateMap.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Proj_vemt {

class PlaneBoard;

// Next plate toward the receiving plate; lastElemnt is null at the target.
struct ElementPath {
    Element* lastElemnt = nullptr;
    int distance = 0;
};
// One single-food step between plates.
struct MovePath {
    Element* from = nullptr;
    Element* to = nullptr;
    int type = -1;
};

class FoodTransfer {
public:
    // Re-evaluations one placement may make (see Reevaluate).
    static constexpr int kReevaluateLimit = 20;

    explicit FoodTransfer(PlaneBoard& board) : board(board) {}

    // Called by PlaneBoard::PutIn before anything else, once per placement
    // (a double's second half belongs to its first half's placement).
    void BeginPlacement();
    // Top-up with the neighbours; with `evaluate`, then the group evaluation
    // of the plate (and of its other half when it is a double).
    void SettlePlate(Element& plate, bool evaluate);

    // ---- scratch state (read by tests and tools) ----------------------------
    Element* onMoveElement = nullptr;
    CellSet elementMap; // the plates the group may take in: the evaluated ones and their neighbours
    // The group and the flood's finds are of the type in hand only: each
    // evaluation starts them afresh. Held in place, sized for a whole board.
    PlateList NearElementDic; // the evaluated plate first, then the flood's finds
    CellSet NearList;         // the plates the flood went through
    PlateList groupDic;       // the flood's finds, in the order found
    CellSet groupCells;       // their cells
    CellSet holders;          // the plates holding the type in hand: the walks test a bit, not a plate
    PlateMap<ElementPath> pathDic;
    std::optional<MovePath> lastMovePath;
    bool isCircle = false;
    int moveCount = 0;
    // What the rest of a chain depends on when it re-evaluates: every slot,
    // which plates are new, the cell re-evaluated, the last step and whether
    // a step was refused. No plate changes cells during a placement, so a
    // cell names its plate.
    struct ChainState {
        static constexpr std::size_t kCells = CellSet::kCells;
        // Compared in this order: states of one chain mostly differ in
        // their last step already.
        std::array<int, 6> chain; // the cell re-evaluated, the refusal, the last step
        std::uint32_t newCells;   // a bit per cell
        std::array<ElementItems, kCells> slots; // an empty cell holds -1s
        bool operator==(const ChainState& other) const = default;
    };
    // The states the placement's chain has re-evaluated in. Each
    // re-evaluation adds at most one, so the limit bounds them, and they are
    // held in place: a placement takes them many times.
    std::array<ChainState, kReevaluateLimit> seenStates;
    std::size_t seenStateCount = 0;

private:
    // ---- top-up -------------------------------------------------------------
    void TopUp(Element& a, Element& b);
    void MoveFoods(Element& from, Element& to, int type);
    // One food of `type` from `from` to `to`: its records, the gaps closed,
    // and the clears it causes. True when `to` cleared.
    bool MoveOne(Element& from, Element& to, int type);

    // ---- the group of one type ----------------------------------------------
    void Settle(Element& plate, bool evaluate);
    void EvaluateGroups(const std::array<Element*, 2>& plates);
    // True when the evaluation went on to a transfer.
    bool EvaluateType(Element& e, int type);
    // `cell` is a cell's CellSet::Index.
    bool FloodGroup(std::size_t cell, int type);
    // Adds the plate in `cell`, if any, to the group when it holds `type`
    // (once); true when it holds it.
    bool JoinGroup(std::size_t cell, int type);

    // ---- the receiving plate ------------------------------------------------
    Element* ChooseTarget(int type);
    // ChooseTarget's list, held here: a fresh list per call costs more
    // than its walk.
    PlateList targetCandidates;
    // Keeps the plates with the fewest foods in all.
    static void PickFewestFoods(PlateList& plates);
    static Element* PickFewestTypes(const PlateList& plates);

    // ---- the path map -------------------------------------------------------
    void BuildPathMap(int type, Element* target);
    // `distance` is from's, n's or m's distance: the caller has it at hand.
    void ExtendPathFrom(const CellSet& list, int type, Element& from, int distance, Element* exclude);
    void ReachPath(const CellSet& list, int type, Element& n, Element& from, int distance, Element* exclude);
    void ReachNeighbours(int type, Element& n, int distance, Element* exclude);
    void LinkPath(Element& m, Element& n, int distance);

    // ---- giving and hopping -------------------------------------------------
    Element* ChooseSource(int type);
    // True when a giver was found (and the chain re-evaluated).
    bool TransferType(int type, Element& target);
    void HopFood(Element& v, int type);
    // Both plates stand on the board, `from` holds the type and `to` has a
    // slot for it (a plate only takes a type it holds).
    bool CanHop(const Element& from, const Element& to, int type) const;
    void Reevaluate();
    // The plate stands on the board. Within a placement no plate enters a
    // cell a plate left, so the cell's bit says so without reading the grid.
    bool Stands(const Element& plate) const;

    // Adds the chain's state to seenStates; false when it was there.
    bool RememberState();

    // Evaluations that found nothing to move since the board last changed.
    // Run again on the same board (and with no step refused) they would find
    // nothing again, so they are not run: a chain's re-evaluations take the
    // same plates and types over and over. (Forgetting them only where a
    // plate changed skips no more of them on crowded boards, and costs more.)
    struct IdleEvaluation {
        const Element* plate;
        int type;
    };
    bool KnownIdle(const Element& plate, int type) const;
    void BoardChanged() { idleCount = 0; }
    // One per plate and type at most between two changes.
    std::array<IdleEvaluation, PlateList::kCapacity * Element::itemNum> idleEvaluations{};
    std::size_t idleCount = 0;

    PlaneBoard& board;
};

} // namespace Proj_vemt
