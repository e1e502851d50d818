#pragma once
// DebugKeys — whether the features' debug keys act: only in a debug build
// of the game running on a test build of the phone (not a release version).
// A player's build (NDEBUG) never reads them.
#include "data/userdata/GlobalData.h"

namespace Proj_vemt {

class DebugKeys {
public:
    static bool Enabled() {
#ifdef NDEBUG
        return false;
#else
        return !Framework::GlobalData::IsReleaseVersion();
#endif
    }
};

} // namespace Proj_vemt
