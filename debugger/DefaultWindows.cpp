/*
 * Builds the debugger's own windows and pairs each with the path it is to be registered under.
 * Nothing is registered here: DebuggerSystem walks the list once, on its first activation, after
 * the registrations that were waiting, and passes each pair on. The slashes in the paths become
 * nested groups, so this list alone shapes the built-in part of the tab tree.
 */
#include "debugger/DefaultWindows.h"

#include "debugger/windows/EnvironmentInformationWindow.h"
#include "debugger/windows/GraphicsInformationWindow.h"
#include "debugger/windows/InputAccelerationInformationWindow.h"
#include "debugger/windows/InputCompassInformationWindow.h"
#include "debugger/windows/InputGyroscopeInformationWindow.h"
#include "debugger/windows/InputLocationInformationWindow.h"
#include "debugger/windows/InputSummaryInformationWindow.h"
#include "debugger/windows/InputTouchInformationWindow.h"
#include "debugger/windows/OperationsWindow.h"
#include "debugger/windows/PathInformationWindow.h"
#include "debugger/windows/ProfilerInformationWindow.h"
#include "debugger/windows/QualityInformationWindow.h"
#include "debugger/windows/RuntimeMemoryInformationWindow.h"
#include "debugger/windows/RuntimeMemorySummaryWindow.h"
#include "debugger/windows/SceneInformationWindow.h"
#include "debugger/windows/ScreenInformationWindow.h"
#include "debugger/SettingsWindow.h"
#include "debugger/windows/SystemInformationWindow.h"
#include "debugger/windows/TimeInformationWindow.h"
#include "debugger/windows/WebPlayerInformationWindow.h"

namespace Debugger {

// Every call makes new window objects, so a second call would give separate windows with the same
// paths, which a DebuggerWindowGroup refuses as duplicates.
std::vector<std::pair<std::string, std::shared_ptr<IDebuggerWindow>>> DefaultWindows::Create() {
    using K = MemoryKind;
    // One window class serves all the memory tabs except the summary; the kind passed in is what
    // tells them apart.
    auto memory = [](K kind) { return std::make_shared<RuntimeMemoryInformationWindow>(kind); };
    // Order matters: a group takes its tab place when its first path is registered.
    // "Information/Input/Summary" comes fifth, so Input stands after System, Environment, Screen
    // and Graphics, and later Input paths join that group. A new path must be unique and must not
    // run through a name that is already a window: "Other/Settings/Audio" would throw, because
    // "Other/Settings" is no group.
    return {
        {"Information/System", std::make_shared<SystemInformationWindow>()},
        {"Information/Environment", std::make_shared<EnvironmentInformationWindow>()},
        {"Information/Screen", std::make_shared<ScreenInformationWindow>()},
        {"Information/Graphics", std::make_shared<GraphicsInformationWindow>()},
        {"Information/Input/Summary", std::make_shared<InputSummaryInformationWindow>()},
        {"Information/Input/Touch", std::make_shared<InputTouchInformationWindow>()},
        {"Information/Input/Location", std::make_shared<InputLocationInformationWindow>()},
        {"Information/Input/Acceleration", std::make_shared<InputAccelerationInformationWindow>()},
        {"Information/Input/Gyroscope", std::make_shared<InputGyroscopeInformationWindow>()},
        {"Information/Input/Compass", std::make_shared<InputCompassInformationWindow>()},
        {"Information/Other/Scene", std::make_shared<SceneInformationWindow>()},
        {"Information/Other/Path", std::make_shared<PathInformationWindow>()},
        {"Information/Other/Time", std::make_shared<TimeInformationWindow>()},
        {"Information/Other/Quality", std::make_shared<QualityInformationWindow>()},
        {"Information/Other/Web Player", std::make_shared<WebPlayerInformationWindow>()},
        {"Profiler/Summary", std::make_shared<ProfilerInformationWindow>()},
        {"Profiler/Memory/总览", std::make_shared<RuntimeMemorySummaryWindow>()},
        {"Profiler/Memory/All", memory(K::All)},
        {"Profiler/Memory/贴图", memory(K::Texture)},
        {"Profiler/Memory/Mesh", memory(K::Mesh)},
        {"Profiler/Memory/材质", memory(K::Material)},
        {"Profiler/Memory/Shader", memory(K::Shader)},
        {"Profiler/Memory/动画", memory(K::AnimationClip)},
        {"Profiler/Memory/音频", memory(K::AudioClip)},
        {"Profiler/Memory/Font", memory(K::Font)},
        {"Profiler/Memory/Text", memory(K::TextAsset)},
        {"Profiler/Memory/序列化", memory(K::ScriptableObject)},
        {"Other/Settings", std::make_shared<SettingsWindow>()},
        {"Other/Operations", std::make_shared<OperationsWindow>()},
    };
}

} // namespace Debugger
