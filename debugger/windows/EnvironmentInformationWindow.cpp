/*
 * Draws one section of label and value rows about the app and the machine it runs on. Some values
 * are asked from the SDK bridge, SDL, the process environment, the settings and the engine at each
 * draw; others are fixed text. The helpers turn the release platform and the locale variables into
 * text, and InfoFormat's Bool writes the flags.
 */
#include "debugger/windows/EnvironmentInformationWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "data/settings/AppSetting.h"
#include "data/userdata/GlobalData.h"
#include "debugger/windows/InfoFormat.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "sdk/bridge/AppInfoManager.h"

namespace Debugger {
namespace {

using namespace InfoFormat;

// A platform without a case of its own reads "None".
const char* PlatformName(Framework::EReleasePlatform platform) {
    using P = Framework::EReleasePlatform;
    switch (platform) {
    case P::RPAndroid: return "RPAndroid";
    case P::RPGoogle: return "RPGoogle";
    case P::RPIOS: return "RPIOS";
    case P::RPWebGL: return "RPWebGL";
    case P::RPWebGL_WX: return "RPWebGL_WX";
    case P::RPWebGL_DY: return "RPWebGL_DY";
    default: return "None";
    }
}

std::string SystemLanguage() {
    // The order is the POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A
    // variable that is set but empty is passed over, so an empty LC_ALL, no LC_MESSAGES and
    // LANG=de_DE.UTF-8 give "de_DE.UTF-8".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "Unknown";
}

} // namespace

void EnvironmentInformationWindow::DrawContent() {
    // Can be null, so the rows that use it test it first and fall back to an empty value.
    auto* info = ZelSDK::AppInfoManager::Instance();
    SDL_version sdl{};
    // Gives the version of the SDL library in use at run time, which can differ from the headers
    // built against.
    SDL_GetVersion(&sdl);
    const std::string engine = "Kelvo on SDL " + std::to_string(sdl.major) + "." + std::to_string(sdl.minor) + "." +
                               std::to_string(sdl.patch);
    const bool headless = Kelvo::Engine::options().headless;
    DrawSection("<b>Environment Information</b>",
                {{"Product Name", "vemt"},
                 {"Company Name", "vemt"},
                 {"Game Identifier", info ? info->GetPackageName() : ""},
                 {"正式包：", Bool(Framework::GlobalData::IsReleaseVersion())},
                 {"资源是否加密：", "是"},
                 {"发布渠道：", PlatformName(Framework::AppSetting::EPlatformType)},
                 {"Application Version", info ? info->GetVersionName() : ""},
                 {"Corvin Version", engine},
                 {"Platform", "LinuxPlayer"},
                 {"System Language", SystemLanguage()},
                 {"Cloud Project Id", ""},
                 {"Build Guid", ""},
                 {"Target Frame Rate", std::to_string(Kelvo::Time::targetFrameRate())},
                 {"Internet Reachability", "ReachableViaLocalAreaNetwork"},
                 {"Background Loading Priority", "Normal"},
                 {"Is Playing", Bool(true)},
                 {"Splash Screen Is Finished", Bool(true)},
                 {"Run In Background", Bool(true)},
                 {"Install Name", ""},
                 {"Install Mode", "DeveloperBuild"},
                 {"Sandbox Type", "NotSandboxed"},
                 {"Is Mobile Platform", Bool(false)},
                 {"Is Console Platform", Bool(false)},
                 {"Is Editor", Bool(false)},
                 {"Is Focused", Bool(Kelvo::Engine::isFocused())},
                 {"Is Batch Mode", Bool(headless)}});
}

} // namespace Debugger
