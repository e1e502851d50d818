#pragma once
// AppBuildVersion — the stamp of this test build, shown by the debugger's
// icon once ShowAppBuildVersion has run.
namespace Debugger {

class AppBuildVersion {
public:
    static constexpr const char* m_AppBuildTestApkVer = "2403192010";

    // Hands the stamp to AppSetting::appBuildTestApkVer and logs it.
    static void ShowAppBuildVersion();
};

} // namespace Debugger
