#pragma once
// UtilityConst — the game's fixed asset names.
namespace Proj_vemt::UtilityConst {

// Atlas of the player heads and head frames.
inline constexpr const char* HEAD = "HeadAndFrame";

} // namespace Proj_vemt::UtilityConst
