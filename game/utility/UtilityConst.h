#pragma once
// UtilityConst — the game's fixed asset names and texts. {0} and {1} are
// CompositeFormat places.
namespace Proj_vemt::UtilityConst {

// Log text: level {0} is configured wrongly, please check: {1}.
inline constexpr const char* ErrorLogLevelTip = "关卡{0}配置有误请检查:{1}";
// Name of shelf cell {0}.
inline constexpr const char* cellPosHeadStr = "huojia_{0}";
inline constexpr const char* COUNTRYFLAG = "";
// Atlas of the player heads and head frames, and of the challenge screens'
// art: the rows of a rank list and their heads share one picture, so a list
// draws in one call per texture.
inline constexpr const char* HEAD = "HeadAndFrame";
// Animations of a fence: half open, closed, opening.
inline constexpr const char* FenceHalfAni = "FenceHalf";
inline constexpr const char* FenceWholeAni = "FenceWhole";
inline constexpr const char* FenceUnlockAni = "FenceUnlock";

// Asset paths.
namespace ABPATH {
// Row template of the rank list.
inline constexpr const char* RankItem = "ui/MainMenu/item/RankItem";
inline constexpr const char* HuoJia = "Templates/TOVR_HuoJia";
inline constexpr const char* Fence = "TOVR_ZL";
// Ice-crack stage {0}.
inline constexpr const char* IceCrack = "ICE_Crack_0{0}";
// The hidden-food question mark, off and at stage {0}.
inline constexpr const char* MatQuestionOff = "Effect/qel_effect_question_off";
inline constexpr const char* MatQuestionOn = "Effect/qel_effect_question_on_0{0}";
// Effect of a cleared plate.
inline constexpr const char* MacthEffect = "Effect/Scene/tovr_effect_xiaochu01";
} // namespace ABPATH

} // namespace Proj_vemt::UtilityConst
