#pragma once
// LevelAdState — the level record as the ad rules read it (current level,
// levels passed today) and the rating time they write.
#include "game/services/AdControl.h"

namespace Proj_vemt {

class LevelControl;

class LevelAdState final : public IAdLevelState {
public:
    explicit LevelAdState(LevelControl& level) : level_(level) {}
    int CurLevel() const override;
    int TodayPassLevel() const override;
    std::int64_t EvaluateTime() const override;
    void SetEvaluateTime(std::int64_t seconds) override;

private:
    LevelControl& level_;
};

} // namespace Proj_vemt
