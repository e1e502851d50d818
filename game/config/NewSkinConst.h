#pragma once
// NewSkinConst — the skin kinds and unlock rules of NewSkinConfig rows
// (stored as numbers in the table), and the sprite and image names of the
// skins. NN in a name is the number with at least two digits (05, 12).
#include <string>

namespace Proj_vemt::NewSkinConst {

enum class SkinType { ballSkin = 1, cupSkin = 2, bgSkin = 3, headSkin = 4, headFramSkin = 5 };
enum class UnlockType { Coin = 0, Level = 1 };
enum class UnlockResult { Success = 0, GoldNotEnough = 1, AllUnlocked = 2 };
enum class SkinItemState { Unlock = 0, Lock = 1, Select = 2 };
enum class BallClassifyType { Img = 0, Color = 1 };

inline constexpr const char* ballAtlasName = "BallSkin";
inline constexpr const char* bgSkinAtlasName = "BgSkin";
inline constexpr const char* ballIconName = "iconBall_";
inline constexpr const char* cupIconName = "iconCup_";
inline constexpr const char* bgIconName = "iconBg_";

// ---- shared forms ------------------------------------------------------------------
std::string GetIndexName(const std::string& prefix, int n);                     // prefix NN
std::string GetIndexPath(const std::string& folder, const std::string& prefix, const std::string& extension, int n);
std::string GetFilePath(const std::string& folder, const std::string& name, const std::string& extension);

// ---- sprite names ------------------------------------------------------------------
std::string GetHeadName(int n);       // head_NN
std::string GetHeadFrameName(int n);  // head_frame_NN
std::string GetCupPlatPointName(int n);
std::string GetSkinLableSelName(int n);
std::string GetSkinLableBgName(int n);
std::string GetTexLigName(int n);
std::string GetCapName(int n);
std::string GetTapName(int n, bool second);              // tapNN, "_01" appended when second
std::string GetLevelItemName(int n, bool selected);      // selectLv_NN or unlockLv_NN
std::string GetBallName(int n, int part);                // ballNN, "_" and the part unless it is −1

// ---- image paths (folder "SkinImgs") ----------------------------------------------------
std::string GetSkinIconBgName(int n, bool first);        // SkinImgs/skinIconBgNN_01.png or _02
std::string GetPopUIBGPath(int n);
std::string GetBgBottomPath(int n);
std::string GetGsCupIconPath(int n);
std::string GetBgPath(int n);
std::string GetBgIconPath(int n);
std::string GetCupIconPath(int n);
std::string GetBallIconPath(int n);
std::string GetCupHalfPath(int n);
std::string GetCupLigFramPath(int n);
std::string GetCupPath(int n);
std::string GetCupPlatName(int n);
std::string GetCupLigPath(int n);

} // namespace Proj_vemt::NewSkinConst
