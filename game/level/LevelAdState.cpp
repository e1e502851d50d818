/*
 * Passes the ad rules' reads and their rating time straight to LevelControl and keeps no copy, so
 * values are current.
 */
#include "game/level/LevelAdState.h"

#include "game/level/LevelControl.h"

namespace Proj_vemt {

int LevelAdState::CurLevel() const { return level_.CurLevel(); }
int LevelAdState::TodayPassLevel() const { return level_.TodayPassLevel(); }
std::int64_t LevelAdState::EvaluateTime() const { return level_.EvaluateTime(); }
void LevelAdState::SetEvaluateTime(std::int64_t seconds) { level_.SetEvaluateTime(seconds); }

} // namespace Proj_vemt
