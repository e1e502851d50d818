#pragma once
// DebugKeys — whether the features' debug keys act: only on a test build of
// the phone (not a release version). The simulated phone reports a test
// build under the developer switch (--dev), whatever the compiler's build
// type, so a player's run never reads them.
#include "data/userdata/GlobalData.h"

namespace Proj_vemt {

class DebugKeys {
public:
    static bool Enabled() { return !Framework::GlobalData::IsReleaseVersion(); }
};

} // namespace Proj_vemt
