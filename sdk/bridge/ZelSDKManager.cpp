/*
 * Runs the SDK layer from one scene object that survives scene loads. InitSDK creates the
 * instance, attaches the sub-managers and starts a routine that fills the button action table at
 * the end of the frame. Platform texts enter through the handlers registered in Awake and leave as
 * callbacks, dispatched messages or stored feature states. Those states are worked out by
 * GetState, cached in dicFunctionState and applied to the buttons bound to each function.
 * Per-frame work rests until IsInstance is set.
 */
#include "sdk/bridge/ZelSDKManager.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/files/FileManager.h"
#include "data/settings/AppSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/IZelVideoBtn.h"
#include "sdk/bridge/SDKExtension.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/bridge/Util.h"

#include <algorithm>

namespace ZelSDK {

using Framework::CLog;
using Framework::SDK::BtnState;
using Framework::SDK::IZelVideoBtn;

namespace {

// Hooks for a manager that lives outside this layer: add runs with the host during set-up, restart
// on each later InitSDK call. Either may be empty.
struct ExternalHooks {
    std::function<void(Kelvo::SceneObject&)> add;
    std::function<void()> restart;
};

// A function-local static is built on first use, so hooks can be registered from other static
// initialisers whatever their order.
std::map<ZelSDKManager::ExternalManager, ExternalHooks>& externalManagers() {
    static std::map<ZelSDKManager::ExternalManager, ExternalHooks> hooks;
    return hooks;
}

// Held outside the instance, so the callback stays registered across Shutdown and a new InitSDK.
std::function<void()>& screenSizeChanged() {
    static std::function<void()> changed;
    return changed;
}

std::set<std::string>& knownGameNames() {
    static std::set<std::string> names;
    return names;
}

} // namespace

// ---- lifetime ----------------------------------------------------------------------------

ZelSDKManager* ZelSDKManager::Instance() {
    if (ZelSDKManager* existing = m_Instance.get()) return existing;
    // A host already in the scene under this name is reused; only a newly created one is marked to
    // survive scene loads here.
    Kelvo::SceneObject* host = Kelvo::SceneObject::Find(adsObjName);
    if (!host) {
        host = Kelvo::SceneObject::Create(adsObjName);
        Kelvo::Object::DontDestroyOnLoad(host);
        Kelvo::Log::Info("创建SDK宿主对象ZelSDKManager");
    }
    auto* manager = host->AddComponent<ZelSDKManager>();
    m_Instance = manager;
    // InitZelSDK attaches managers to this object and Shutdown destroys it, so it must be set
    // before either runs.
    manager->m_SdkHostObject = host;
    return manager;
}

void ZelSDKManager::Awake() {
    // Lower edge of the upper tap band used by CheckTestMode: on a screen 1920 high it is 1820.
    maxTouchPoint = static_cast<float>(Kelvo::Screen::height()) - 100.0f;
    RegisterMessage("onBackPressedCallback", [this](const std::string& data) { onBackPressedCallback(data); });
    // Both platform names lead to the same handler, so listeners see no difference between them.
    RegisterMessage("onBackPressedCallbackIOS", [this](const std::string& data) { onBackPressedCallback(data); });
    RegisterMessage("showCorvinGame", [this](const std::string& data) { showCorvinGame(data); });
    RegisterMessage("notifyScreenSizeChanged", [this](const std::string& data) { notifyScreenSizeChanged(data); });
    RegisterMessage("applicationWillResignActive", [this](const std::string&) { applicationWillResignActive(); });
    RegisterMessage("isRequestLocationInEeaOrUnknownCallback",
                    [this](const std::string& data) { isRequestLocationInEeaOrUnknownCallback(data); });
    // A mini-game platform keeps its small files in its own key-value store.
    Framework::FileManager::Instance().SetWebGLStore(
        {[](const std::string& key, const std::string& value) {
             // The SDK is looked up on every call, so one set after Awake is still picked up.
             // Without one, writes are dropped and reads return the fallback.
             if (ISDK* other = OtherPlatformSdk()) other->WebGlSetStringSync(key, value);
         },
         [](const std::string& key, const std::string& fallback) {
             ISDK* other = OtherPlatformSdk();
             return other ? other->WebGlGetStringSync(key, fallback) : fallback;
         }});
}

void ZelSDKManager::OnDestroy() {
    // Only the current instance clears the pointer; an older one destroyed late must not wipe out
    // its successor.
    if (m_Instance.get() == this) m_Instance.reset();
}

// The first call does the full set-up; a repeated call only runs the restart hooks, so managers
// are not attached twice.
void ZelSDKManager::InitSDK() {
    Kelvo::Log::Info(std::string("InitSDK useCommonGameActHelper:") + (useCommonGameActHelper ? "True" : "False"));
    CloseAdsTips = false;
    ZelSDKManager* manager = Instance();
    if (manager->IsInstance) {
        for (const auto& [slot, hooks] : externalManagers()) {
            if (hooks.restart) hooks.restart();
        }
        return;
    }
    manager->InitZelSDK();
    // Set last, because Update does nothing until this is true and should not run on half-built
    // managers.
    manager->IsInstance = true;
}

// Replaces both hooks of the slot. The add hook must be registered before the first InitSDK, since
// InitZelSDK reads it once; restart is looked up at every repeated call.
void ZelSDKManager::SetExternalManager(ExternalManager slot, std::function<void(Kelvo::SceneObject&)> add,
                                       std::function<void()> restart) {
    externalManagers()[slot] = {std::move(add), std::move(restart)};
}

void ZelSDKManager::SetScreenSizeChanged(std::function<void()> changed) { screenSizeChanged() = std::move(changed); }

void ZelSDKManager::InitZelSDK() {
    Kelvo::SceneObject* host = m_SdkHostObject.get();
    if (!host) {
        Kelvo::Log::Error("ZelSDKManager对象未找到");
    } else {
        // A slot that was never registered, or has an empty add, is skipped.
        auto external = [host](ExternalManager slot) {
            auto found = externalManagers().find(slot);
            if (found != externalManagers().end() && found->second.add) found->second.add(*host);
        };
        // This sequence fixes the order in which managers are attached, whatever order their hooks
        // were registered in.
        external(ExternalManager::AdsManager);
        external(ExternalManager::IapManager);
        external(ExternalManager::ReportManager);
        AddSdkTarnComponent<AppInfoManager>(*host, "AppInfoManager");
        external(ExternalManager::AppUserManager);
        AddSdkTarnComponent<SDKToolManager>(*host, "SDKToolManager");
    }
    StartRoutine(InitSDKOpenFunction());
}

// Waiting for the end of the frame lets actions set in the same frame through SetFunctionAction
// reach externalActions before the table is built.
Kelvo::Routine ZelSDKManager::InitSDKOpenFunction() {
    co_await Kelvo::WaitForEndOfFrame();
    RegisterFunctionActions();
}

void ZelSDKManager::Shutdown() {
    // Clearing this makes the next InitSDK take the full set-up path instead of the restart path.
    IsInstance = false;
    // Dropped before the host is destroyed, so Instance() cannot return the manager being torn
    // down.
    m_Instance.reset();
    Kelvo::Object::Destroy(m_SdkHostObject.get());
}

// ---- dispatch ------------------------------------------------------------------------------

bool ZelSDKManager::IsIgnoreSDK() { return Framework::AppSetting::IsIgnoreSDK; }
bool ZelSDKManager::IsVOVNativeMode() { return Framework::AppSetting::IsVOVNativeMode(); }

// Shares ownership of the SDK; passing null removes the current one, after which OtherPlatformSdk
// returns null.
void ZelSDKManager::SetOtherPlatformSdk(std::shared_ptr<ISDK> sdk) {
    CLog::GFDefaultLog("设置其他渠道SDK：" + (sdk ? sdk->ToString() : std::string("null")));
    otherPlatformSdk = std::move(sdk);
}

ISDK* ZelSDKManager::OtherPlatformSdk() {
    // Reads m_Instance directly rather than through Instance(), so a mere query never creates the
    // host object.
    ZelSDKManager* manager = m_Instance.get();
    return manager ? manager->otherPlatformSdk.get() : nullptr;
}

// ---- start-game request and back key ------------------------------------------------------------

void ZelSDKManager::AddKnownGameName(const std::string& name) { knownGameNames().insert(name); }

bool ZelSDKManager::IsKnownGameName(const std::string& name) {
    // The name ends up in file paths: nothing that could leave the game's folder.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
        return false;
    // The path check above comes first, so even a registered name such as "a/b" is refused.
    return name == Framework::AppSetting::DodeZazuName() || knownGameNames().count(name) > 0;
}

int ZelSDKManager::AddBackPressed(std::function<void(const std::string&)> handler) {
    // The counter only goes up, so a removed handler's id is not handed out again and a second
    // RemoveBackPressed with it erases nothing.
    onBackPressed[++nextBackPressedId] = std::move(handler);
    return nextBackPressedId;
}

void ZelSDKManager::RemoveBackPressed(int id) { onBackPressed.erase(id); }

// ---- per frame ---------------------------------------------------------------------------------

void ZelSDKManager::Update() {
    if (!IsInstance) return;
    if (!IsIgnoreBackKey && Kelvo::Input::GetKeyDown(Kelvo::KeyCode::Escape)) {
        Framework::MsgDispatcher::SendMessage(Framework::GlobalEventType::AndroidBackKey);
        if (SDKToolManager* tools = SDKToolManager::Instance()) tools->ShowExitDialog();
    }
    CheckTestMode();
}

// Five touches in a row that start in the lower or upper band send AppChangeTestMode with 1. The
// first four only raise the count and return; the fifth falls through to the reset at the end. A
// touch between the bands goes straight to that reset, so counting starts over.
void ZelSDKManager::CheckTestMode() {
    if (Kelvo::Input::touchCount() > 0) {
        const Kelvo::Touch touch = Kelvo::Input::GetTouch(0);
        // Only the start of a touch is recorded, so a finger held down counts once.
        if (touch.phase == Kelvo::TouchPhase::Began) touchPointY = touch.position.y;
    }
    if (Kelvo::Time::time() >= ClearTimer) {
        ClearTimer = Kelvo::Time::unscaledTime() + 1.0;
        EffectiveClick = 0;
    }
    // Zero means no touch is waiting. Each handled touch sets it back to zero, otherwise the same
    // one would be counted again next frame.
    if (touchPointY <= 0) return;
    if (touchPointY <= minTouchPoint || touchPointY >= maxTouchPoint) {
        if (EffectiveClick == 0) ClearTimer = Kelvo::Time::unscaledTime() + 1.0;
        ++EffectiveClick;
        if (EffectiveClick < 5) {
            touchPointY = 0;
            return;
        }
        Kelvo::Log::Info("触发测试模式：");
        Framework::MsgDispatcher::SendMessage(Framework::GlobalEventType::AppChangeTestMode, Framework::EventArgs{1});
    }
    EffectiveClick = 0;
    touchPointY = 0;
}

// ---- platform answers --------------------------------------------------------------------------

void ZelSDKManager::onBackPressedCallback(const std::string& data) {
    // Text that is not a JSON object gives a table without keys, so it needs no separate error
    // path before the code check.
    const KeyTable table = Util::DataParseOrEmpty(data);
    Kelvo::Log::Info("解析的PressedCallbackdic为:" + table.ToString());
    const std::string code = table.Get(VideoCallBackCode);
    Kelvo::Log::Info("PressedCallback Code: " + code);
    if (code.empty()) {
        Kelvo::Log::Info("callback data invalid");
        return;
    }
    // Iterates over a copy, since a handler may add or remove handlers. One removed during this
    // round is therefore still called.
    const auto handlers = onBackPressed;
    for (const auto& [id, handler] : handlers) handler(code);
}

void ZelSDKManager::showCorvinGame(const std::string& data) {
    Kelvo::Log::Info("收到平台层启动游戏需求:" + data);
    const std::string gameName = Util::DataParseOrEmpty(data).Get("gameName");
    // The name comes from outside the game, so it is checked before being either stored or
    // started.
    if (!IsKnownGameName(gameName)) {
        Kelvo::Log::Warning("平台层启动游戏名称不合法，已忽略:" + gameName);
        return;
    }
    if (!StartGame) {
        Kelvo::Log::Info("没有启动游戏的回调");
        // Holds a single request for AdddStartGameAction to deliver; a second request before then
        // replaces the first.
        pendingStartGame = gameName;
        return;
    }
    Kelvo::Log::Info("平台层通知启动Crv游戏===" + gameName);
    StartGame(gameName);
}

void ZelSDKManager::AdddStartGameAction(std::function<void(const std::string&)> action) {
    StartGame = std::move(action);
    // Storing an empty action leaves a pending request waiting for the next real one.
    if (!StartGame || !pendingStartGame) return;
    const std::string gameName = std::move(*pendingStartGame);
    // Cleared before the callback runs, so a callback that sets a new action does not start the
    // same game twice.
    pendingStartGame.reset();
    Kelvo::Log::Info("平台层通知启动Crv游戏===" + gameName);
    // A copy: the callback may store another one.
    const auto startGame = StartGame;
    startGame(gameName);
}

void ZelSDKManager::notifyScreenSizeChanged(const std::string& data) {
    Kelvo::Log::Info("notifyScreenSizeChanged:" + data);
    if (screenSizeChanged()) screenSizeChanged()();
}

void ZelSDKManager::applicationWillResignActive() {
    Framework::MsgDispatcher::SendMessage(Framework::GlobalEventType::ApplicationWillResignActive);
}

void ZelSDKManager::isRequestLocationInEeaOrUnknownCallback(const std::string& data) {
    Kelvo::Log::Info("isRequestLocationInEeaOrUnknownCallback:" + data);
    std::string result = Util::DataParseOrEmpty(data).Get("result");
    // Lower-casing makes "True" and "true" equal; any other text, including none, counts as false.
    // The unsigned char parameter matters because tolower is undefined for negative values.
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool inEea = result == "true";
    CLog::SDKLog(std::string("收到SDK发送的GDPR消息：") + (inEea ? "True" : "False"));
    // Must precede the button refresh, which reads the cached state and does not ask again.
    SetSDKFunctionState(SDKOpenFunction::GDPRUser, inEea);
    ReshsdkFunctionBtnState(SDKOpenFunction::GDPRUser);
}

// ---- feature switches ----------------------------------------------------------------------------

bool ZelSDKManager::GetSDKOpenFunctionState(SDKOpenFunction function, bool IsRefresh) {
    const std::string name = ToString(function);
    CLog::SDKLog(name + "==IsRefresh==" + (IsRefresh ? "True" : "False"));
    auto found = dicFunctionState.find(function);
    // The first answer is cached and reused until a caller passes IsRefresh or SetSDKFunctionState
    // overwrites it.
    if (found == dicFunctionState.end() || IsRefresh) SetSDKFunctionState(function, GetState(function));
    const bool state = dicFunctionState[function];
    CLog::SDKLog(name + "==Get==" + (state ? "True" : "False"));
    return state;
}

// Changes the cache only; bound buttons keep their look until ReshsdkFunctionBtnState runs.
void ZelSDKManager::SetSDKFunctionState(SDKOpenFunction function, bool state) {
    const char* text = state ? "True" : "False";
    CLog::SDKLog(ToString(function) + (dicFunctionState.count(function) ? "======" : "Add======") + text);
    dicFunctionState[function] = state;
}

// Works out the current state without touching the cache. While the manager behind a function does
// not exist, the answer is false.
bool ZelSDKManager::GetState(SDKOpenFunction function) {
    AppInfoManager* info = AppInfoManager::Instance();
    SDKToolManager* tools = SDKToolManager::Instance();
    switch (function) {
    case SDKOpenFunction::InstallVersion: return info && info->IsInstallVersion();
    case SDKOpenFunction::FirstStartVer: return info && info->IsFirstStartVer();
    case SDKOpenFunction::IsWifi: return info && info->IsWifi();
    case SDKOpenFunction::isRootSystem: return info && info->IsRootSystem();
    case SDKOpenFunction::ShowMoreGameStatic: return info && info->ShowMoreGameStatic();
    // Zero is the "on" value here, so an answer of 1 gives false; ShowGameBanHao below follows the
    // same convention.
    case SDKOpenFunction::DesignMode: return info && info->GetDesignModeStatic() == 0;
    case SDKOpenFunction::ShowPolicy:
    case SDKOpenFunction::ShowUserProtocol: return tools && tools->IsShowPolicy();
    case SDKOpenFunction::ShowRealName: return tools && tools->IsShowRealNameRegistration();
    case SDKOpenFunction::ShowContactInfo: return tools && tools->IsShowContactInformation();
    case SDKOpenFunction::ShowGameBanHao: return tools && tools->GetGameBanHaoType() == 0;
    case SDKOpenFunction::ShowOppoGameCenter: return tools && tools->CanShowOppoGameCenterStatic();
    case SDKOpenFunction::PrivacyRecall: return info && info->ShowPrivacyRecallStatic();
    default: break;
    }
    // Functions not handled in the switch, VideoIsReady among them, depend on a source set through
    // SetFunctionSource. With none, or an empty one, they read as off.
    auto source = externalSources.find(function);
    return source != externalSources.end() && source->second && source->second();
}

void ZelSDKManager::SetFunctionSource(SDKOpenFunction function, std::function<bool()> source) {
    // Does not refresh the cache: a state already stored stays in use until a refresh is asked
    // for.
    externalSources[function] = std::move(source);
}

void ZelSDKManager::SetFunctionAction(SDKOpenFunction function, std::function<void()> action) {
    externalActions[function] = std::move(action);
    // Once the start-up routine has run, a late action still reaches new bindings.
    if (!dicFunctionAction.empty()) dicFunctionAction[function] = externalActions[function];
}

// Fills the table with the built-in actions and then lays the external ones over it, so an
// external action wins where both exist.
void ZelSDKManager::RegisterFunctionActions() {
    // Wraps a member function so that the manager is looked up at click time; the action stays
    // valid when the manager is created later and does nothing when there is none.
    auto tools = [](void (SDKToolManager::*operation)()) {
        return [operation] {
            if (SDKToolManager* manager = SDKToolManager::Instance()) (manager->*operation)();
        };
    };
    dicFunctionAction[SDKOpenFunction::AdsVideo] = [this] { AdsVideoFunction(); };
    dicFunctionAction[SDKOpenFunction::ShowShare] = [] {};
    dicFunctionAction[SDKOpenFunction::ShowPolicy] = tools(&SDKToolManager::GotoPrivacyPolicyStatic);
    dicFunctionAction[SDKOpenFunction::ShowUserProtocol] = tools(&SDKToolManager::GotoTermsServiceStatic);
    dicFunctionAction[SDKOpenFunction::ShowGameBanHao] = tools(&SDKToolManager::ShowGameBanHao);
    dicFunctionAction[SDKOpenFunction::ShowOppoGameCenter] = tools(&SDKToolManager::OpenOppoGameCenterStatic);
    dicFunctionAction[SDKOpenFunction::PrivacyRecall] = [] {
        if (AppInfoManager* info = AppInfoManager::Instance()) info->OpenPrivacyRecallActStatic();
    };
    // Draw video, login, feedback, GDPR and restore come from the ads, account and purchase managers.
    for (const auto& [function, action] : externalActions) dicFunctionAction[function] = action;
}

void ZelSDKManager::AdsVideoFunction() {
    // The toast appears only when tips are enabled and no video is ready.
    if (CloseAdsTips || SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, false)) return;
    if (SDKToolManager* tools = SDKToolManager::Instance()) tools->ShowToast(SDKExtension::Text("Sdk_NoAdsTips"));
}

void ZelSDKManager::BindFunctionBtn(SDKOpenFunction function, const std::vector<FunctionButton*>& buttons) {
    auto& bound = dicFunctionBtns[function];
    for (FunctionButton* button : buttons) {
        if (!button) continue;
        // The action is looked up once, at binding. Buttons therefore have to be bound after
        // RegisterFunctionActions has filled the table, or they get only their visibility here.
        if (auto action = dicFunctionAction.find(function); action != dicFunctionAction.end())
            button->AddClick(action->second);
        bound.emplace_back(button);
        button->sceneObject()->SetActive(GetSDKOpenFunctionState(function, false));
    }
    // Drops entries of destroyed buttons, so repeated binding does not let the list grow with dead
    // ones.
    CheckNull(function);
}

void ZelSDKManager::ReshsdkFunctionBtnState(SDKOpenFunction function) {
    auto found = dicFunctionBtns.find(function);
    if (found == dicFunctionBtns.end()) return;
    // Read once from the cache, so all buttons of the function get the same state; callers store a
    // new state first.
    const bool open = GetSDKOpenFunctionState(function, false);
    for (const auto& button : found->second) {
        // Destroyed buttons stay in the list until CheckNull runs, so each one is tested before
        // use.
        if (FunctionButton* live = button.get()) live->sceneObject()->SetActive(open);
    }
}

void ZelSDKManager::CheckNull(SDKOpenFunction function) {
    auto found = dicFunctionBtns.find(function);
    if (found == dicFunctionBtns.end()) return;
    auto& list = found->second;
    // Erasing shifts the list's elements, so this must not be called while the same list is being
    // iterated.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& button) { return !button.alive(); }),
               list.end());
}

void ZelSDKManager::CheckVideoIsReady() {
    if (!GetSDKOpenFunctionState(SDKOpenFunction::AdsVideo, false)) return;
    // Asks the source directly instead of the cache, as readiness changes during play;
    // ChangeVideoBtnState then stores the answer.
    ChangeVideoBtnState(GetState(SDKOpenFunction::VideoIsReady));
}

void ZelSDKManager::ChangeVideoBtnState(bool IsReady) {
    CheckNull(SDKOpenFunction::AdsVideo);
    auto& bound = dicFunctionBtns[SDKOpenFunction::AdsVideo];
    // The platform may switch videos off during the run: ask again each time,
    // so bound buttons follow the latest answer instead of the first one.
    if (!GetSDKOpenFunctionState(SDKOpenFunction::AdsVideo, true)) {
        for (const auto& button : bound) {
            // The cast gives null both for a destroyed button and for one that is not a video
            // button, so both are skipped.
            if (auto* video = dynamic_cast<IZelVideoBtn*>(button.get())) video->SetButtonState(BtnState::Hide);
        }
        return;
    }
    // Keeps the cached value in step with what the buttons show, for later reads without refresh.
    SetSDKFunctionState(SDKOpenFunction::VideoIsReady, IsReady);
    // A copy, so the loop stays valid even if SetButtonState leads to another button being bound.
    const auto buttons = bound;
    for (const auto& button : buttons) {
        // With videos switched on, ready buttons become Active and the others ActiveNotClick,
        // which keeps them apart from the Hide state used above.
        if (auto* video = dynamic_cast<IZelVideoBtn*>(button.get()))
            video->SetButtonState(IsReady ? BtnState::Active : BtnState::ActiveNotClick);
    }
}

} // namespace ZelSDK
