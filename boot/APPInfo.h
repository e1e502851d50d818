#pragma once
// APPInfo — what runs once per process before the first scene loads: the
// release platform, the seams between the layers, the platform SDK and the
// framework's host component. The executable calls InitializeApp() right
// after the engine is up (our engine has no load-time hook of its own).
#include "data/settings/AppSetting.h"

namespace Framework {

class APPInfo {
public:
    static constexpr EReleasePlatform releasePlatform = EReleasePlatform::RPAndroid;

    static void InitializeApp();
};

} // namespace Framework
