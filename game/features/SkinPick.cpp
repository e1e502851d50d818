/*
 * Both functions answer from their arguments alone, and the first matching test wins.
 */
#include "game/features/SkinPick.h"

#include <algorithm>

namespace Proj_vemt {

NewSkinConst::SkinItemState SkinPick::StateOf(const NewSkinConfig& row, int inUseId, bool owned) {
    // Tested before ownership, so the skin in use shows Select even when owned is false.
    if (row.id == inUseId) return NewSkinConst::SkinItemState::Select;
    return owned ? NewSkinConst::SkinItemState::Unlock : NewSkinConst::SkinItemState::Lock;
}

SkinPick SkinPick::Decide(const NewSkinConfig& row, bool owned, std::int64_t gold, int level) {
    if (owned) return {Outcome::Use};
    if (row.unlockType == static_cast<int>(NewSkinConst::UnlockType::Level))
        return {level >= row.unlockParam ? Outcome::Unlock : Outcome::LevelTooLow};
    // Every unlock type other than Level lands here. A negative price becomes 0.
    const int price = std::max(row.unlockParam, 0);
    if (gold < price) return {Outcome::GoldNotEnough, price};
    return {Outcome::Buy, price};
}

} // namespace Proj_vemt
