#pragma once
// PlaneBoard — the board's model: the 5 x 4 grid of plates, the plates
// standing on it, the plates waiting in the ready area, the move queue, and
// what placing a plate does (transfers, clears, the lose check). No scene
// objects: the board control plays the queued records and shows the plates.
#include "game/board/Cell.h"
#include "game/board/CellSet.h"
#include "game/board/Element.h"
#include "game/board/FoodTransfer.h"
#include "game/board/MoveQueue.h"

#include <array>
#include <vector>

namespace Proj_vemt {

class PlaneBoard {
public:
    static constexpr int row = 5;
    static constexpr int column = 4;
    static constexpr int planeNum = 6;

    PlaneBoard();
    PlaneBoard(const PlaneBoard&) = delete;
    PlaneBoard& operator=(const PlaneBoard&) = delete;

    // ---- grid ----------------------------------------------------------------
    static constexpr bool IsInside(Cell cell) { return cell.x >= 0 && cell.x < row && cell.y >= 0 && cell.y < column; }
    Element* GetElement(Cell cell) const { return IsInside(cell) ? plane[cell.x][cell.y].get() : nullptr; }
    // The cell holds a plate (false as soon as its plate is cleared in the model).
    bool IsFull(Cell cell) const { return GetElement(cell) != nullptr; }
    // The plate stands on the board in its cell.
    bool GetElementIsAlive(const Element& element) const { return GetElement(element.pos) == &element; }
    // The cells holding a plate.
    CellSet StandingCells() const { return standing; }
    // The cells holding a plate with `type`. Kept as plates stand and foods
    // move, so the transfer's walks test a bit instead of reading plates.
    CellSet HoldersOf(int type) const;
    // A food step took the last food of `type` off a standing plate. (A
    // plate only takes a type it holds, so no step adds a type.)
    void FoodGone(const Element& plate, int type);

    // ---- placing -------------------------------------------------------------
    // The plate fits at `cell`; a player's double also needs its other half's
    // cell inside the board and empty.
    bool CanPutIn(Cell cell, const Element& element, bool fromPlayer) const;
    // Places a plate and runs every transfer and clear it causes, queueing
    // their records. A player's double is placed whole: the other half goes
    // into its cell, the dragged half is topped up, then the other half is
    // placed (unless that top-up cleared it). True when the placement left no
    // room, and the revive screen must open.
    bool PutIn(Cell cell, ElementPtr element, bool fromPlayer);
    // Stands a plate in a cell without any transfer: boards built by tools,
    // tests and the GM board.
    void SetUpPlate(Cell cell, ElementPtr element);
    // Lifts the plate off a cell without any record (move prop). A double
    // plate is lifted whole: both halves leave their cells, still linked.
    ElementPtr PutOut(Cell cell);
    // Takes the plate standing in `element`'s cell off the grid.
    void CleanByType(Element& element);
    // No empty cell, or with `checkDouble` no two neighbouring empty cells in
    // the double's direction.
    bool CheckNoSpace(bool checkDouble, bool isRow) const;
    // Every plate leaves the board and the ready area, without records.
    void DestroyLevel();

    // ---- state ---------------------------------------------------------------
    std::array<std::array<ElementPtr, column>, row> plane{};
    std::vector<ElementPtr> boardElements; // placing order, both halves of a double
    Cell lastPos{};
    // Plates still waiting in the ready area (for a double, its first half);
    // PutIn takes the placed one out.
    std::vector<ElementPtr> readyPool;
    MoveQueue moveQueue;
    FoodTransfer transfer;

private:
    void Stand(Cell cell, const ElementPtr& element);
    // A placed plate that stands: the last placed, in placing order, out of
    // the ready area.
    void Enter(const ElementPtr& element);

    // Plates cleared since the placement began: the transfer still holds
    // pointers to them until it returns.
    std::vector<ElementPtr> removedElements;
    CellSet standing;
    // Per food type, the cells whose plates held it when they stood, less
    // those whose last food of it left since; read through `standing`, so
    // a plate leaving needs no change. Entries left without cells are used
    // again, so every type of every standing plate finds room.
    struct TypeCells {
        int type = 0;
        CellSet cells;
    };
    std::array<TypeCells, row * column * Element::itemNum> typeCells{};
    std::size_t typeCount = 0;
    CellSet indexed; // the cells whose plates were ever entered
    void IndexPlate(Cell cell, const Element& element);
    int nextUid = 0;
};

} // namespace Proj_vemt
