#pragma once
// ModelRegister — which game a data manager belongs to, and whether it takes
// part in server sync (keeping its file in the user's folder).
#include <string>

namespace Framework {

struct ModelRegister {
    std::string GameName;
    bool AutoSyn = true;
};

} // namespace Framework
