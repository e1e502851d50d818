#pragma once
// BigNumExtension_M — turns a big number shown with a unit suffix ("1.5K")
// back into plain digits, scaled by 100 like every big value (150000), using
// the units of LargeNumConfig.
#include <string>

namespace Proj_vemt {

class BigNumExtension_M {
public:
    static std::string GetLargeNumStr(const std::string& display);
    // The unit's mag; 0 for an empty or unknown unit.
    static int GetMagByName(const std::string& unit);
    // mag + 2 zeros.
    static std::string GetZeroStr(const std::string& unit);
};

} // namespace Proj_vemt
