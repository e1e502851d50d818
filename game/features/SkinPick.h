#pragma once
// SkinPick — what a tap on a skin of the skin screen does: a skin owned is
// put on; a coin skin not owned is bought when the gold covers its price
// (exactly the price is enough); a level skin opens once the player has
// reached its level. A plain model: the screen applies the answer.
#include "game/config/NewSkinConfig.h"
#include "game/config/NewSkinConst.h"

#include <cstdint>

namespace Proj_vemt {

struct SkinPick {
    enum class Outcome { Use, Buy, Unlock, GoldNotEnough, LevelTooLow };
    Outcome outcome = Outcome::Use;
    int price = 0; // gold taken for Buy

    // The state a cell shows: the skin in use, owned, or still locked.
    static NewSkinConst::SkinItemState StateOf(const NewSkinConfig& row, int inUseId, bool owned);
    static SkinPick Decide(const NewSkinConfig& row, bool owned, std::int64_t gold, int level);
    // The skin is on after the answer (nothing stops it).
    bool PutsOn() const { return outcome == Outcome::Use || outcome == Outcome::Buy || outcome == Outcome::Unlock; }
};

} // namespace Proj_vemt
