/*
 * Turns skin numbers into sprite names and image paths by joining fixed prefixes with a padded
 * number. Sprite names come from GetIndexName and have no folder or extension; most image paths
 * come from Img, which adds both. The results are only text, with no check that such an image
 * exists.
 */
#include "game/config/NewSkinConst.h"

#include "game/config/ExtesionMethod.h"

namespace Proj_vemt::NewSkinConst {

namespace {
constexpr const char* imgFolder = "SkinImgs";
constexpr const char* png = ".png";
// Pads to at least two digits and never shortens: 5 gives 05, 12 stays 12, 100 stays 100.
std::string NN(int n) { return ExtesionMethod::IntToString(n, true); }
std::string Img(const char* prefix, int n) { return GetIndexPath(imgFolder, prefix, png, n); }
} // namespace

std::string GetIndexName(const std::string& prefix, int n) { return prefix + NN(n); }
std::string GetIndexPath(const std::string& folder, const std::string& prefix, const std::string& extension, int n) {
    return folder + "/" + prefix + NN(n) + extension;
}
std::string GetFilePath(const std::string& folder, const std::string& name, const std::string& extension) {
    return folder + "/" + name + extension;
}

std::string GetHeadName(int n) { return GetIndexName("head_", n); }
std::string GetHeadFrameName(int n) { return GetIndexName("head_frame_", n); }
std::string GetCupPlatPointName(int n) { return GetIndexName("cupPlatPoint_", n); }
std::string GetSkinLableSelName(int n) { return GetIndexName("skinLable_", n); }
std::string GetSkinLableBgName(int n) { return GetIndexName("skinLableBg_", n); }
std::string GetTexLigName(int n) { return GetIndexName("texLig_", n); }
std::string GetCapName(int n) { return GetIndexName("cupGap_", n); }
std::string GetTapName(int n, bool second) { return GetIndexName("tap", n) + (second ? "_01" : ""); }
std::string GetLevelItemName(int n, bool selected) { return GetIndexName(selected ? "selectLv_" : "unlockLv_", n); }
// Part -1 means the whole ball: 5 with -1 gives ball05, while 5 with part 2 gives ball05_02.
std::string GetBallName(int n, int part) { return GetIndexName("ball", n) + (part == -1 ? "" : "_" + NN(part)); }

// Img cannot build this path because the variant follows the number: 7 with first false gives
// SkinImgs/skinIconBg07_02.png.
std::string GetSkinIconBgName(int n, bool first) {
    return GetFilePath(imgFolder, GetIndexName("skinIconBg", n) + "_" + (first ? "01" : "02"), png);
}
std::string GetPopUIBGPath(int n) { return Img("popUITop_", n); }
std::string GetBgBottomPath(int n) { return Img("bgBottom_", n); }
std::string GetGsCupIconPath(int n) { return Img("shiguan_", n); }
std::string GetBgPath(int n) { return Img("bg_", n); }
std::string GetBgIconPath(int n) { return Img(bgIconName, n); }
std::string GetCupIconPath(int n) { return Img(cupIconName, n); }
std::string GetBallIconPath(int n) { return Img(ballIconName, n); }
std::string GetCupHalfPath(int n) { return Img("cupHalf_", n); }
std::string GetCupLigFramPath(int n) { return Img("cupFrameLine_", n); }
std::string GetCupPath(int n) { return Img("cup_", n); }
// Returns a full path, unlike the other functions ending in Name that give bare sprite names: 4
// gives SkinImgs/cupPlat_04.png.
std::string GetCupPlatName(int n) { return Img("cupPlat_", n); }
std::string GetCupLigPath(int n) { return Img("cupLig_", n); }

} // namespace Proj_vemt::NewSkinConst
