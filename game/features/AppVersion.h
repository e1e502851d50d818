#pragma once
// AppVersion — the running app's version name, stamped on the feature
// records at load; empty when the platform SDK is not up.
#include <string>

namespace Proj_vemt {

class AppVersion {
public:
    static std::string Name();
};

} // namespace Proj_vemt
