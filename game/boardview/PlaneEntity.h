#pragma once
// PlaneEntity — the scene component of one board cell; knows its cell and
// whether the board's model has a plate standing in it.
#include "engine/scene/Component.h"
#include "game/board/Cell.h"

namespace Proj_vemt {

class PlaneEntity final : public Kelvo::Component {
public:
    Cell pos{};

    // The cell holds a plate in the model (false as soon as it is cleared,
    // before its removal has played).
    bool IsFull() const;
    void ShowPre() {}
};

} // namespace Proj_vemt
