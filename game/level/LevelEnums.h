#pragma once
// The level flow's enumerations; events and reports carry the numbers.
namespace Proj_vemt {

// The game's countable items as the props and the ad reports name them.
enum class ItemType { MatchProp = 0, ResortProp = 1, Coin = 2 };

// The argument of "LevelStateChange".
enum class LevelState { LevelStart = 0, LevelPause = 1, LevelContinue = 2, LevelRevive = 3, LeveFail = 4, LevelEnd = 5 };

enum class LevelFailType { Timeover = 0, NoEmptyLocation = 1, NoEnoughLocation = 2 };

} // namespace Proj_vemt
