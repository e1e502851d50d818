/*
 * Collects facts about the machine from SDL, POSIX calls and system files, and lays them out as
 * one section of label and value rows. Small helpers each turn one lookup into display text,
 * several with a fixed word for a failed lookup. DrawContent runs them and passes the rows to
 * DrawSection.
 */
#include "debugger/windows/SystemInformationWindow.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "debugger/windows/InfoFormat.h"
#include "sdk/bridge/AppInfoManager.h"

namespace Debugger {
namespace {

using namespace InfoFormat;

// The device id is personal data: the overlay (and so any screenshot of it)
// shows only its ends, enough to tell two devices apart.
std::string MaskedId(const std::string& id) {
    // Up to eight characters, the two ends would together show the whole id, so it becomes stars.
    // ABCDEFGHI, with nine, shows as ABCD...FGHI.
    if (id.size() <= 8) return std::string(id.size(), '*');
    return id.substr(0, 4) + "..." + id.substr(id.size() - 4);
}

std::string HostName() {
    char name[256] = {};
    // One zeroed byte is held back because gethostname need not terminate a name it cuts short.
    return gethostname(name, sizeof name - 1) == 0 ? name : "Unknown";
}

std::string OperatingSystem() {
    struct utsname info = {};
    if (uname(&info) != 0) return "Linux";
    const std::string pretty = KeyedValue("/etc/os-release", "PRETTY_NAME");
    return std::string(info.sysname) + " " + info.release + (pretty.empty() ? "" : " (" + pretty + ")");
}

std::string Battery(float& level) {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    // SDL leaves a negative percent when the charge is unknown. That stays at -1 as a marker,
    // while 55 becomes 0.55.
    level = percent < 0 ? -1.0f : static_cast<float>(percent) / 100.0f;
    switch (state) {
    case SDL_POWERSTATE_ON_BATTERY: return "Discharging";
    case SDL_POWERSTATE_NO_BATTERY: return "NotCharging";
    case SDL_POWERSTATE_CHARGING: return "Charging";
    case SDL_POWERSTATE_CHARGED: return "Full";
    default: return "Unknown";
    }
}

} // namespace

void SystemInformationWindow::DrawContent() {
    auto* info = ZelSDK::AppInfoManager::Instance();
    float battery = -1;
    // Runs before the rows are built, because it also fills battery, which the Battery Level row
    // reads.
    const std::string batteryStatus = Battery(battery);
    std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    std::string mhz = KeyedValue("/proc/cpuinfo", "cpu MHz");
    // Drops the decimals: 2400.123 becomes 2400. An empty text has no dot and later shows as 0.
    if (const std::size_t dot = mhz.find('.'); dot != std::string::npos) mhz.resize(dot);
    DrawSection("<b>System Information</b>",
                {{"Device Unique ID", info ? MaskedId(info->Dev_ID()) : ""},
                 {"Device Name", HostName()},
                 {"Device Type", "Desktop"},
                 {"Device Model", model.empty() ? "Unknown" : model},
                 {"Processor Type", KeyedValue("/proc/cpuinfo", "model name")},
                 {"Processor Count", std::to_string(SDL_GetCPUCount())},
                 {"Processor Frequency", (mhz.empty() ? "0" : mhz) + " MHz"},
                 {"System Memory Size", std::to_string(SDL_GetSystemRAM()) + " MB"},
                 {"Operating System Family", "Linux"},
                 {"Operating System", OperatingSystem()},
                 {"Battery Status", batteryStatus},
                 {"Battery Level", BatteryLevel(battery)},
                 {"Supports Audio", Bool(SDL_GetCurrentAudioDriver() != nullptr)},
                 {"Supports Location Service", Bool(false)},
                 {"Supports Accelerometer", Bool(false)},
                 {"Supports Gyroscope", Bool(false)},
                 {"Supports Vibration", Bool(false)}});
}

} // namespace Debugger
