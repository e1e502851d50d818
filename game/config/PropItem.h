#pragma once
// PropItem — one item of a reward as a display shows it.
#include <string>

namespace Proj_vemt {

struct PropItem {
    int propid = 0;  // item id
    int propNum = 0; // count
    std::string propicon;
};

} // namespace Proj_vemt
