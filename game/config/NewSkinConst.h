#pragma once
// NewSkinConst — the skin kinds and unlock rules of NewSkinConfig rows
// (stored as numbers in the table).
namespace Proj_vemt::NewSkinConst {

enum class SkinType { ball = 1, cup = 2, bg = 3, headSkin = 4, headFramSkin = 5 };
enum class UnlockType { Coin = 0, Level = 1 };

} // namespace Proj_vemt::NewSkinConst
