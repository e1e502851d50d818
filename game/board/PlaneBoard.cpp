#include "game/board/PlaneBoard.h"

#include "framework/log/CLog.h"

#include <algorithm>
#include <utility>

namespace Proj_vemt {

namespace {

bool FreeFor(const PlaneBoard& board, Cell cell, const Element& element) {
    if (!PlaneBoard::IsInside(cell)) return false;
    const Element* standing = board.GetElement(cell);
    return standing == nullptr || standing == &element;
}

} // namespace

PlaneBoard::PlaneBoard() : transfer(*this) {
    // A placement clears at most every plate on the board: it allocates nothing.
    boardElements.reserve(row * column);
    removedElements.reserve(row * column);
}

bool PlaneBoard::CanPutIn(Cell cell, const Element& element, bool fromPlayer) const {
    if (!FreeFor(*this, cell, element)) return false;
    if (!fromPlayer || !element.isDouble || !element.AdjacencyDic) return true;
    return FreeFor(*this, cell + element.AdjacencyDic->pos, *element.OtherHalf());
}

void PlaneBoard::Stand(Cell cell, const ElementPtr& element) {
    if (element->uid == 0) element->uid = ++nextUid;
    element->pos = cell;
    element->canMove = false;
    plane[cell.x][cell.y] = element;
    standing.Add(cell);
    IndexPlate(cell, *element);
}

void PlaneBoard::IndexPlate(Cell cell, const Element& element) {
    // A plate that stood here before may have left its types behind.
    if (indexed.Contains(cell))
        for (std::size_t k = 0; k < typeCount; ++k) typeCells[k].cells.Remove(cell);
    indexed.Add(cell);
    for (int type : element.Kinds()) {
        TypeCells* entry = nullptr;
        TypeCells* unused = nullptr;
        for (std::size_t k = 0; k < typeCount && entry == nullptr; ++k) {
            if (typeCells[k].type == type) entry = &typeCells[k];
            else if (unused == nullptr && (typeCells[k].cells & standing).Empty()) unused = &typeCells[k];
        }
        if (entry == nullptr) {
            entry = unused != nullptr ? unused : &typeCells[typeCount++];
            *entry = {type, CellSet()};
        }
        entry->cells.Add(cell);
    }
}

CellSet PlaneBoard::HoldersOf(int type) const {
    for (std::size_t k = 0; k < typeCount; ++k)
        if (typeCells[k].type == type) return typeCells[k].cells & standing;
    return CellSet();
}

void PlaneBoard::FoodGone(const Element& element, int type) {
    for (std::size_t k = 0; k < typeCount; ++k)
        if (typeCells[k].type == type) typeCells[k].cells.Remove(element.pos);
}

void PlaneBoard::Enter(const ElementPtr& element) {
    lastPos = element->pos;
    boardElements.push_back(element);
    std::erase_if(readyPool, [&](const ElementPtr& ready) {
        return ready == element || ready->OtherHalf() == element.get();
    });
}

bool PlaneBoard::PutIn(Cell cell, ElementPtr element, bool fromPlayer) {
    if (!element || !CanPutIn(cell, *element, fromPlayer)) {
        Framework::CLog::Error("PlaneBoard.PutIn: no room at " + std::to_string(cell.x) + "," + std::to_string(cell.y));
        return false;
    }
    removedElements.clear();
    transfer.BeginPlacement();
    for (const ElementPtr& placed : boardElements) placed->isNew = false;
    Stand(cell, element);
    Enter(element);

    if (fromPlayer && element->isDouble && element->AdjacencyDic) {
        // Shares the pair's allocation, so it lives as long as `element`.
        const ElementPtr other(element, element->OtherHalf());
        Stand(cell + element->AdjacencyDic->pos, other);
        transfer.SettlePlate(*element, false);
        // The top-up can clear the other half (emptied, or six of one type);
        // a cleared half is not placed. The other half's placement belongs to
        // this one: it ages the plates before it, of which only the first
        // half can still be new, as the top-up ages none.
        if (GetElementIsAlive(*other)) {
            if (GetElementIsAlive(*element)) element->isNew = false;
            Enter(other); // it stands already
            transfer.SettlePlate(*other, true);
        }
    } else {
        transfer.SettlePlate(*element, true);
    }

    bool noSpace = false;
    if (readyPool.size() == 1 && readyPool.front()->isDouble)
        noSpace = CheckNoSpace(true, readyPool.front()->isRow);
    return CheckNoSpace(false, false) || noSpace;
}

void PlaneBoard::SetUpPlate(Cell cell, ElementPtr element) {
    if (!element || !FreeFor(*this, cell, *element)) {
        Framework::CLog::Error("PlaneBoard.SetUpPlate: no room at " + std::to_string(cell.x) + "," + std::to_string(cell.y));
        return;
    }
    Stand(cell, element);
    if (std::find(boardElements.begin(), boardElements.end(), element) == boardElements.end())
        boardElements.push_back(element);
}

ElementPtr PlaneBoard::PutOut(Cell cell) {
    if (!IsFull(cell)) return nullptr;
    ElementPtr lifted = std::move(plane[cell.x][cell.y]);
    standing.Remove(cell);
    std::erase(boardElements, lifted);
    // Half a double left behind would stay linked to a plate off the board.
    if (Element* other = lifted->OtherHalf(); other && GetElementIsAlive(*other)) {
        std::erase_if(boardElements, [other](const ElementPtr& plate) { return plate.get() == other; });
        plane[other->pos.x][other->pos.y].reset();
        standing.Remove(other->pos);
    }
    return lifted;
}

void PlaneBoard::CleanByType(Element& element) {
    if (!GetElementIsAlive(element)) return;
    ElementPtr& slot = plane[element.pos.x][element.pos.y];
    // Listed once at most: a double's other half stands unlisted until its
    // own placement, and its top-up can clear it before.
    if (const auto listed = std::find(boardElements.begin(), boardElements.end(), slot); listed != boardElements.end())
        boardElements.erase(listed);
    removedElements.push_back(std::move(slot));
    standing.Remove(element.pos);
}

bool PlaneBoard::CheckNoSpace(bool checkDouble, bool isRow) const {
    if (!checkDouble) return standing.HasEveryCell();
    for (int x = 0; x < row; ++x) {
        for (int y = 0; y < column; ++y) {
            if (IsFull({x, y})) continue;
            const Cell a = isRow ? Cell{x, y - 1} : Cell{x - 1, y};
            const Cell b = isRow ? Cell{x, y + 1} : Cell{x + 1, y};
            if ((IsInside(a) && !IsFull(a)) || (IsInside(b) && !IsFull(b))) return false;
        }
    }
    // No empty cell at all, or none with an empty partner.
    return true;
}

void PlaneBoard::DestroyLevel() {
    while (!boardElements.empty()) {
        ElementPtr plate = boardElements.back();
        plate->Destroy(*this);
        std::erase(boardElements, plate);
    }
    readyPool.clear();
    removedElements.clear();
}

} // namespace Proj_vemt
