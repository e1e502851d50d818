/*
 * Creates modules on demand from a table of factories, keeps them in one list sorted by falling
 * priority, and drives start, frame and shutdown over that list. Start sets the flag without which
 * Update and the resources pump do nothing, and Update passes over modules that are not
 * initialised. Hooks installed by other subsystems sit beside the type table in one RegistryState
 * and supply what this code does not know itself, such as release information and pause handling.
 */
#include "framework/module/GameFrameEntry.h"

#include "framework/log/CLog.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <map>
#include <set>
#include <vector>

namespace Framework {

std::string GameFrameEntry::GameMenuSceneName;
bool GameFrameEntry::IsGoGameMenu = false;
int GameFrameEntry::EnterHomeCount = 0;

namespace {

struct RegistryState {
    bool isStarted = false;
    // Addresses serve only as identity here. An entry must go when its module does, or a new
    // module placed at the same address would count as started already.
    std::set<const GameFrameModule*> startedModules;
    // std::less<> lets find and contains take a string_view without building a std::string.
    std::map<std::string, GameFrameEntry::ModuleFactory, std::less<>> types;
    GameFrameEntry::Pump resourcesPump;
    std::vector<std::function<void()>> shutdownHooks;
    std::vector<std::function<void()>> disposableActions;
    GameFrameEntry::CommonSettingsHooks settings;
    GameFrameEntry::PauseHost pauseHost;
    std::function<void(int)> homeEntryHook;
};

// Module headers register their types from static initialisers, whose order across source files is
// not fixed, so the state has to be built on first use.
RegistryState& State() {
    static RegistryState state;
    return state;
}

// "Framework.DodeZazuLogicModule" becomes "DodeZazuLogicModule"; a name without a dot is returned
// whole.
std::string SimpleName(std::string_view fullName) {
    auto dot = fullName.rfind('.');
    return std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1));
}

std::string NotInitialisedWarning(const GameFrameModule& module) {
    return SimpleName(module.ModuleTypeName()) + "模块没有初始化，不进行Shutdown操作";
}

} // namespace

GameFrameEntry::ModuleList& GameFrameEntry::Modules() {
    static ModuleList modules;
    return modules;
}

bool GameFrameEntry::RegisterType(std::string_view typeName, ModuleFactory factory) {
    // Registering a name again replaces its factory. The constant true result lets a header run
    // the registration by initialising a bool.
    State().types.insert_or_assign(std::string(typeName), std::move(factory));
    return true;
}

void GameFrameEntry::ResolveType(std::string_view typeName) {
    if (!typeName.starts_with("Framework.")) {
        throw FrameworkException("You must get a framework module, but '" + std::string(typeName) + "' is not.");
    }
    if (!State().types.contains(typeName)) {
        throw FrameworkException("Can not find framework module type '" + std::string(typeName) + "'.");
    }
}

GameFrameModule& GameFrameEntry::CreateModule(std::string_view typeName) {
    std::unique_ptr<GameFrameModule> module;
    try {
        // The result of find is used unchecked: GetModule calls ResolveType first, which throws
        // when the name is not in the table.
        module = State().types.find(typeName)->second();
    } catch (...) {
        // A factory that throws and one that returns null end in the same exception below; the
        // text of the first exception is not passed on.
        module.reset();
    }
    if (!module) throw FrameworkException("Can not create module '" + std::string(typeName) + "'.");
    CLog::GFDefaultLog("创建模块===" + SimpleName(typeName));

    // Before the first module of strictly lower priority: equal priorities
    // keep their order of creation.
    auto& modules = Modules();
    // With 100, 50, 50, 10 in the list, a new module of priority 50 passes the first three and
    // goes in before the 10.
    int priority = module->ModulePriority();
    auto place = modules.begin();
    while (place != modules.end() && (*place)->ModulePriority() >= priority) ++place;
    return **modules.insert(place, std::move(module));
}

void GameFrameEntry::ShutdownModule(std::type_index type) {
    auto& modules = Modules();
    for (auto it = modules.begin(); it != modules.end(); ++it) {
        GameFrameModule& held = **it;
        if (std::type_index(typeid(held)) != type) continue;
        // The module leaves the list before its hook runs, so HaveModule no longer finds it during
        // OnModuleShutdown. This local pointer keeps it alive until the return, which must follow
        // because erase has invalidated the iterator.
        std::unique_ptr<GameFrameModule> module = std::move(*it);
        modules.erase(it);
        State().startedModules.erase(module.get());
        if (module->IsInitialized) module->OnModuleShutdown();
        else Kelvo::Log::Warning(NotInitialisedWarning(*module));
        return;
    }
}

void GameFrameEntry::Initialize(GameFrameModule& module, std::function<void()> callback, const EventArgs& args) {
    // Set before OnModuleInit, because a module may complete its initialisation inside that call,
    // and a callback stored afterwards would come too late.
    module.InitCompleteCallback = std::move(callback);
    module.OnModuleInit(args);
}

void GameFrameEntry::Start() {
    // The process stays in the "C" locale, which formats numbers as en-US does.
    auto& started = State().startedModules;
    for (auto& module : Modules()) {
        if (started.contains(module.get())) continue;
        module->OnModuleStart();
        // Marked only after OnModuleStart returns: if it throws, the module stays unmarked and the
        // next Start tries it again.
        started.insert(module.get());
    }
    State().isStarted = true;
}

void GameFrameEntry::Update(float elapseSeconds, float realElapseSeconds) {
    if (!State().isStarted) return;
    // A module made after a shutdown (the registry stays started) waits
    // until its initialisation has completed.
    for (auto& module : Modules()) {
        if (module->IsInitialized) module->OnModuleUpdate(elapseSeconds, realElapseSeconds);
    }
}

void GameFrameEntry::ResourcesModuleUpdate(float elapseSeconds, float realElapseSeconds) {
    auto& state = State();
    if (state.isStarted && state.resourcesPump) state.resourcesPump(elapseSeconds, realElapseSeconds);
}

void GameFrameEntry::Shutdown() {
    auto& modules = Modules();
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
        if ((*it)->IsInitialized) (*it)->OnModuleShutdown();
        else Kelvo::Log::Warning(NotInitialisedWarning(**it));
    }
    // The list is emptied only after the whole walk, so a module that is shutting down can still
    // reach the others through HaveModule.
    modules.clear();
    auto& state = State();
    state.startedModules.clear();
    // Neither list is emptied here, so a later Shutdown runs the same hooks and actions again.
    for (auto& hook : state.shutdownHooks) hook();
    for (auto& action : state.disposableActions) action();
}

// The queue is a copy, so popping from it leaves the registry alone. Its pointers do not own the
// modules and end with them.
std::queue<GameFrameModule*> GameFrameEntry::GetAllModule() {
    std::queue<GameFrameModule*> all;
    for (auto& module : Modules()) all.push(module.get());
    return all;
}

bool GameFrameEntry::IsStarted() { return State().isStarted; }

void GameFrameEntry::SetResourcesModulePump(Pump pump) { State().resourcesPump = std::move(pump); }
void GameFrameEntry::AddShutdownHook(std::function<void()> hook) { State().shutdownHooks.push_back(std::move(hook)); }
void GameFrameEntry::AddDisposableAction(std::function<void()> action) {
    State().disposableActions.push_back(std::move(action));
}

void GameFrameEntry::SetCommonSettingsHooks(CommonSettingsHooks hooks) { State().settings = std::move(hooks); }

void GameFrameEntry::CommonSettings() {
    const auto& hooks = State().settings;
    if (hooks.initSdk) hooks.initSdk();
    if (hooks.setConverterDpi) {
        float dpi = hooks.screenDpi ? hooks.screenDpi() : 0;
        // A missing screenDpi hook gives 0, and 0 or less is replaced by 96; a reported 320 is
        // passed on as it is.
        hooks.setConverterDpi(dpi <= 0 ? 96 : dpi);
    }
    Kelvo::Time::setTargetFrameRate(60);
    if (hooks.keepScreenAwake) hooks.keepScreenAwake();
    // Culture: the process keeps the "C" locale, which formats as en-US.
    if (hooks.setAdsGameName) hooks.setAdsGameName();
    bool release = hooks.isReleaseVersion && hooks.isReleaseVersion();
    // A development build logs regardless of isSupportLog. A release build logs only if that hook
    // is installed and returns true, and only this case goes on to the toast and the report below.
    bool showLog = !release || (hooks.isSupportLog && hooks.isSupportLog());
    CLog::SetIsShowLog(showLog);
    if (release && showLog) {
        if (hooks.showToast && hooks.logOnWarningText) hooks.showToast(hooks.logOnWarningText());
        if (hooks.reportGMLogOpen) hooks.reportGMLogOpen();
    }
    if (hooks.checkResourceCollection) hooks.checkResourceCollection();
}

void GameFrameEntry::SetPauseHost(PauseHost host) { State().pauseHost = std::move(host); }

void GameFrameEntry::SetHomeEntryHook(std::function<void(int)> hook) { State().homeEntryHook = std::move(hook); }

void GameFrameEntry::EnterHomeUI() {
    ++EnterHomeCount;
    // The visit is counted even without a hook; the first visit hands over 1.
    if (const auto& hook = State().homeEntryHook) hook(EnterHomeCount);
}

void GameFrameEntry::PauseGame(bool pause, bool setTimeScale) {
    // Applied whether or not a host is installed. Resuming sets the scale to 1, not to the value
    // it had before the pause.
    if (setTimeScale) Kelvo::Time::setTimeScale(pause ? 0.0f : 1.0f);
    const auto& host = State().pauseHost;
    if (host.isInitialized && host.isInitialized() && host.setGamePause) host.setGamePause(pause);
}

bool GameFrameEntry::IsPauseGame() {
    const auto& host = State().pauseHost;
    // Without a host the game counts as not paused.
    return host.isPaused && host.isPaused();
}

// Destroys the modules without calling OnModuleShutdown or the shutdown hooks. The type table is
// kept: the static initialisers that fill it run once per process, so after clearing it GetModule
// would throw for each type.
void GameFrameEntry::ResetForTests() {
    Modules().clear();
    auto& state = State();
    state.isStarted = false;
    state.startedModules.clear();
    state.resourcesPump = nullptr;
    state.shutdownHooks.clear();
    state.disposableActions.clear();
    state.settings = {};
    state.pauseHost = {};
    state.homeEntryHook = {};
    GameMenuSceneName.clear();
    IsGoGameMenu = false;
    EnterHomeCount = 0;
}

} // namespace Framework
