// UIModule — sections:
//   start-up and shutdown                 module hooks, the UI root, the template loader
//   registry                              Open, the open screens and their stack, refreshes
//   closing                               closing one, all or all but one; unloading templates
//   template arrival and set-up           a loaded template becomes a set-up, opening screen
//   windows                               sorting orders and canvases of the window layer
//   loading overlay                       who wants the loading screen shown
//   nodes, canvas, animation, language    UI nodes, the canvas, screen animations, language refresh
#include "ui/framework/UIModule.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "ui/framework/ModuleLifeQueues.h"
#include "ui/framework/UIBundleTemplateLoader.h"
#include "ui/framework/UIRoutineRunner.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/framework/UIUtils.h"
#include "ui/lang/IUILang.h"

#include <algorithm>

namespace Framework {

namespace {

// Rounds of closing, or of close actions at shutdown, before giving up on
// screens that keep opening others.
constexpr int kCloseAllPasses = 100;

constexpr const char* kWindowLayer = "UIWindow";

// Runs one screen hook; a failure is logged and reported as false.
template <class F> bool RunHook(const BaseUI& screen, const char* hook, F&& call) {
    // Nothing thrown leaves here, so one failing screen cannot break a loop over the others or end
    // an open or close routine halfway. Callers that must react, such as SetUpScreen, test the
    // result.
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        CLog::Error("界面[" + std::string(screen.ClassName()) + "]的" + hook + "出错:" + error.what());
    } catch (...) {
        CLog::Error("界面[" + std::string(screen.ClassName()) + "]的" + hook + "出错");
    }
    return false;
}

void Stretch(Kelvo::SceneObject& object) {
    if (auto* rect = object.GetComponent<Kelvo::RectTransform>()) {
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
    }
}

// Hiding sets the scale to 0 and leaves the object active; an inactive object is activated first,
// even when the aim is to hide it.
void SetVisibleByScale(Kelvo::SceneObject& object, bool visible) {
    if (!object.activeSelf()) object.SetActive(true);
    object.transform()->setLocalScale(glm::vec3(visible ? 1.0f : 0.0f));
}

EventArgs ScreenArgs(BaseUI& screen) { return EventArgs{AnyValue(&screen)}; }

} // namespace

// life_ is a shared cell holding this pointer. Load callbacks keep only a weak reference to it and
// check both the cell and the pointer inside, so an answer that comes after shutdown or
// destruction is recognised.
UIModule::UIModule() : life_(std::make_shared<UIModule*>(this)) {}

UIModule::~UIModule() {
    *life_ = nullptr;
    // Routines still running must not reach a module that is gone.
    auto stop = [](BaseUI& screen) {
        for (auto& handle : screen.routines_) Kelvo::RoutineScheduler::Stop(handle);
        screen.routines_.clear();
    };
    for (auto& entry : registry_) stop(*entry.screen);
    for (auto& screen : closing_) stop(*screen);
    for (auto& screen : held_) stop(*screen);
}

// ---- start-up and shutdown -------------------------------------------------------------

void UIModule::OnModuleInit(const EventArgs&) {
    if (IsInitialized) {
        CompleteInit();
        return;
    }
    CLog::UILog("开始加载UIModule");
    Kelvo::SceneObject* found = Kelvo::SceneObject::FindWithTag("GFUICanvas");
    canvas_ = found;
    if (!found) {
        CLog::Error("UIcanvas未找到");
    } else {
        Kelvo::Transform* cameraNode = found->transform()->Find("UICamera");
        Kelvo::Camera* camera = cameraNode ? cameraNode->GetComponent<Kelvo::Camera>() : nullptr;
        if (!camera) CLog::Error("UI相机未找到");
        uiCamera_ = camera;
        if (!found->parent()) Kelvo::Object::DontDestroyOnLoad(found);
    }
    auto layers = Kelvo::SortingLayer::layerNames();
    if (std::find(layers.begin(), layers.end(), kWindowLayer) == layers.end()) {
        layers.emplace_back(kWindowLayer);
        Kelvo::SortingLayer::Define(layers);
    }
    std::weak_ptr<UIModule*> life = life_;
    Loader().Load("UI/UIRoot", [life](Kelvo::SceneObject* instance) {
        auto alive = life.lock();
        if (alive && *alive) (*alive)->OnUIRootLoaded(instance);
        else Kelvo::Object::Destroy(instance);
    });
    Loader().Kick();
}

void UIModule::OnUIRootLoaded(Kelvo::SceneObject* instance) {
    if (!instance) {
        CLog::Error("UI/UIRoot加载失败");
        return;
    }
    Kelvo::SceneObject* canvasObject = canvas_.get();
    instance->transform()->SetParent(canvasObject ? canvasObject->transform() : nullptr, false);
    instance->transform()->setLocalScale(glm::vec3(1.0f));
    instance->SetActive(true);
    Stretch(*instance);
    auto* root = instance->GetComponent<Kelvo::RectTransform>();
    uiRoot_ = root;
    // Cached nodes belonged to an earlier root and must be looked up again under this one.
    nodeCache_.clear();
    FitUIRootWidth();
    // Screens may have claimed the overlay before the root existed, when there was nothing to
    // show; the count is applied now.
    UpdateLoadingOverlay();
    CompleteInit();
    // Screens whose templates arrived before the root have waited in held_ and can be set up from
    // here on.
    ReleaseHeldScreens();
}

// A portrait design matched by the screen's height keeps the UI 720 units
// wide, centred. Checked every frame: a resized window changes the canvas.
void UIModule::FitUIRootWidth() {
    Kelvo::RectTransform* root = uiRoot_.get();
    const Kelvo::SceneObject* canvasObject = canvas_.get();
    if (!root || !canvasObject) return;
    float inset = 0;
    const auto* scaler = canvasObject->GetComponent<Kelvo::CanvasScaler>();
    const auto* canvasRect = canvasObject->GetComponent<Kelvo::RectTransform>();
    // Example: a canvas 960 units wide gives an inset of (960 - 720) * 0.5 = 120, so the offsets
    // become 120 and -120 and 720 units remain. In the other cases the inset stays 0 and the root
    // fills the canvas.
    if (AppSetting::IsPortrait && AppSetting::isHeightCtrWidthFixedWidth && scaler &&
        scaler->matchWidthOrHeight == 1.0f && canvasRect && canvasRect->rect().width > 720)
        inset = (canvasRect->rect().width - 720) * 0.5f;
    if (root->offsetMin() == glm::vec2(inset, 0) && root->offsetMax() == glm::vec2(-inset, 0)) return;
    root->setOffsetMin({inset, 0});
    root->setOffsetMax({-inset, 0});
}

void UIModule::OnModuleShutdown() {
    // Nothing queued shows after the shutdown; each pending close action
    // runs once, before any screen is disposed (what they open is disposed
    // with the rest), and no hook runs after Dispose.
    ModuleLifeQueues::ClearAll();
    for (int pass = 0; pass < kCloseAllPasses; ++pass) {
        // The screens are collected first because an action can open others and change registry_.
        // Each pass picks up actions that the previous pass added, up to the limit.
        std::vector<std::shared_ptr<BaseUI>> pending;
        for (auto& entry : registry_)
            if (entry.screen->CloseAction) pending.push_back(entry.screen);
        if (pending.empty()) break;
        // The action is taken out before it runs, so it cannot run twice; one that an earlier
        // action already used up is empty here and skipped.
        for (auto& screen : pending)
            if (auto action = std::exchange(screen->CloseAction, nullptr)) RunHook(*screen, "CloseAction", action);
    }
    // Load answers still on their way find the module gone and drop their instance.
    *life_ = nullptr;
    // A fresh cell lets loads begun after a new init answer, while callbacks holding the old one
    // stay cut off.
    life_ = std::make_shared<UIModule*>(this);
    std::vector<std::shared_ptr<BaseUI>> screens;
    for (auto& entry : registry_) screens.push_back(entry.screen);
    screens.insert(screens.end(), closing_.begin(), closing_.end());
    // Newest first, as destructors run: a screen that still listens to an
    // older one is gone before the older one's Dispose speaks.
    std::reverse(screens.begin(), screens.end());
    // The lists are emptied before any Dispose runs, so a hook that asks for one of these screens
    // by name does not find it; the local copy keeps them alive meanwhile.
    registry_.clear();
    closing_.clear();
    held_.clear();
    for (auto& screen : screens) {
        for (auto& handle : screen->routines_) Kelvo::RoutineScheduler::Stop(handle);
        screen->routines_.clear();
        screen->closeStarted_ = true;
        // A held screen's instance is not its gameObject yet, so it needs its own destroy.
        Kelvo::Object::Destroy(screen->heldInstance_.get());
        if (screen->state_ != UIState::Disposed && screen->state_ != UIState::Closed) {
            Kelvo::Object::Destroy(screen->gameObject.get());
            screen->m_isDispose = true;
            RunHook(*screen, "Dispose", [&] { screen->Dispose(); });
        }
        screen->state_ = UIState::Closed;
    }
    OpenUIStack().clear();
    nodeCache_.clear();
    missingNodesLogged_.clear();
    loadingClaims_ = 0;
    pendingLoads_.clear();
    deferredUnloads_.clear();
    IsInitialized = false;
    Kelvo::Object::Destroy(canvas_.get());
    canvas_.reset();
    uiRoot_.reset();
    uiCamera_.reset();
}

IUITemplateLoader& UIModule::Loader() {
    if (!loader_) loader_ = std::make_shared<UIBundleTemplateLoader>();
    return *loader_;
}

void UIModule::SetTemplateLoader(std::shared_ptr<IUITemplateLoader> loader) { loader_ = std::move(loader); }

// ---- registry ------------------------------------------------------------------------------

std::shared_ptr<BaseUI> UIModule::Open(std::string_view nameSpace, std::string_view className, EventArgs args) {
    const std::string fullName = std::string(nameSpace) + "." + std::string(className);
    if (!UIScreenTable::Contains(fullName)) {
        CLog::Error("未找到界面类:" + fullName);
        return nullptr;
    }
    // An open screen of the same short name is returned as it is, and the new args are not applied
    // to it.
    if (auto found = GetUI(className)) return found;
    std::shared_ptr<BaseUI> screen;
    try {
        screen = UIScreenTable::Create(fullName);
    } catch (const std::exception& error) {
        LogShowFailure(className, error);
        return nullptr;
    }
    return StartScreen(screen, std::move(args)) ? screen : nullptr;
}

void UIModule::LogShowFailure(std::string_view name, const std::exception& error) {
    CLog::Error("创建界面[" + std::string(name) + "]失败:" + error.what());
}

std::shared_ptr<BaseUI> UIModule::GetUI(std::string_view name) const {
    for (const auto& entry : registry_)
        if (entry.name == name) return entry.screen;
    return nullptr;
}

std::vector<std::shared_ptr<BaseUI>> UIModule::UIList() const {
    std::vector<std::shared_ptr<BaseUI>> list;
    for (const auto& entry : registry_) list.push_back(entry.screen);
    return list;
}

// One stack shared by all callers; as a function static it is made on first use and outlives a
// shutdown, which only empties it.
std::vector<std::shared_ptr<BaseUI>>& UIModule::OpenUIStack() {
    static std::vector<std::shared_ptr<BaseUI>> stack;
    return stack;
}

void UIModule::RefreshForName(std::string_view name) {
    auto screen = GetUI(name);
    // Before set-up there is nothing to refresh; set-up ends with a Refresh.
    if (!screen || (screen->state_ != UIState::Opening && screen->state_ != UIState::Open)) return;
    RunHook(*screen, "Refresh", [&] { screen->Refresh(); });
}

void UIModule::DestroyUnused(Kelvo::SceneObject* instance) {
    if (instance) Kelvo::Object::Destroy(instance);
}

// Registers the screen and starts its template load; given, when set, is used in place of a loaded
// template and is destroyed if the screen is turned down. True means the start succeeded: a load
// can still fail later, and Refuse then closes the screen.
bool UIModule::StartScreen(const std::shared_ptr<BaseUI>& screen, EventArgs args, Kelvo::SceneObject* given) {
    if (!screen) {
        DestroyUnused(given);
        return false;
    }
    // The registry is keyed by the short class name: a second class of the
    // same name in another namespace cannot be open at the same time.
    if (GetUI(screen->ClassName())) {
        CLog::Error("已有同名界面打开:" + std::string(screen->NameSpace()) + "." + screen->ClassName());
        DestroyUnused(given);
        return false;
    }
    registry_.push_back({screen->ClassName(), screen});
    screen->_args = std::move(args);
    // The number is reserved at opening, not at set-up, so windows stack in the order they were
    // asked for even if their templates arrive in another order.
    if (screen->UINode == EUINode::UIWindow) screen->windowIndex = ReserveWindowIndex();
    screen->state_ = UIState::Loading;
    SetLoadingClaim(*screen, screen->EnableLoading);
    // The flag and the count must be in place before Load, because a loader may answer at once and
    // OnTemplateLoaded clears the one and lowers the other.
    screen->loadPending_ = true;
    const std::string path = "UI/" + screen->UIPath();
    ++pendingLoads_[path];
    if (given) {
        // Arrives as a loaded template would, but the loader holds nothing for it.
        OnTemplateLoaded(screen, given);
        // Clearing the flag that OnTemplateLoaded just set keeps TryUnload from giving back a
        // template the loader never loaded.
        screen->templateLoaded_ = false;
        return true;
    }
    std::weak_ptr<UIModule*> life = life_;
    std::weak_ptr<BaseUI> weak = screen;
    Loader().Load(path, [life, weak](Kelvo::SceneObject* instance) {
        auto alive = life.lock();
        auto target = weak.lock();
        if (!alive || !*alive || !target) {
            Kelvo::Object::Destroy(instance);
            return;
        }
        (*alive)->OnTemplateLoaded(target, instance);
    });
    return true;
}

// ---- closing ---------------------------------------------------------------------------------

void UIModule::CloseForName(std::string_view name) {
    if (auto screen = GetUI(name)) CloseScreen(screen);
}

void UIModule::CloseAllExclude(std::string_view name) {
    std::vector<std::shared_ptr<BaseUI>> targets;
    for (auto it = registry_.rbegin(); it != registry_.rend(); ++it)
        if (it->name != name) targets.push_back(it->screen);
    for (auto& screen : targets) CloseScreen(screen);
}

void UIModule::CloseAll() {
    // A close action may open or close other screens: walk a copy. Screens
    // opened during the walk stay registered, so they can still be closed.
    std::vector<std::shared_ptr<BaseUI>> targets;
    for (auto it = registry_.rbegin(); it != registry_.rend(); ++it) targets.push_back(it->screen);
    for (auto& screen : targets) CloseScreen(screen);
    OpenUIStack().clear();
}

void UIModule::CloseAllNow() {
    // A close may open another screen (a queued tip shows when the one
    // before it closes): close again until none is left.
    for (int pass = 0; pass < kCloseAllPasses && !registry_.empty(); ++pass) {
        std::vector<std::shared_ptr<BaseUI>> targets;
        for (auto it = registry_.rbegin(); it != registry_.rend(); ++it) targets.push_back(it->screen);
        // Without animation each screen is disposed inside this call, so the next pass finds in
        // registry_ only what the closes opened.
        for (auto& screen : targets) CloseScreen(screen, false);
    }
    OpenUIStack().clear();
}

// Closes a registered screen once. The animated way hands over to CloseRoutine, which does the
// rest over later frames; the other way destroys and disposes the screen before returning.
void UIModule::CloseScreen(const std::shared_ptr<BaseUI>& screen, bool animate) {
    if (!screen || screen->closeStarted_) return;
    const bool known = std::any_of(registry_.begin(), registry_.end(), [&](const Entry& e) { return e.screen == screen; });
    if (!known) return;
    LeaveRegistry(screen);
    // Its close action shut the module down: the screen is disposed already.
    if (screen->state_ == UIState::Closed) return;
    // While listed here the screen keeps its window order reserved and holds back the set-up of a
    // new screen with the same class name, see CanSetUp.
    closing_.push_back(screen);
    screen->state_ = UIState::Closing;
    if (animate) {
        Track(*screen, UIRoutineRunner::Instance().StartRoutine(CloseRoutine(screen, this)));
        return;
    }
    // A screen closed before set-up has never been bound, so its CloseBefore is not run.
    if (screen->isInstance) RunHook(*screen, "CloseBefore", [&] { screen->CloseBefore(); });
    screen->m_isDispose = true;
    Kelvo::Object::Destroy(screen->gameObject.get());
    DisposeScreen(*screen);
    screen->state_ = UIState::Closed;
}

// The screen is passed by shared_ptr so the coroutine frame keeps it alive after it has left both
// registry_ and closing_. The order is CloseBefore, close animation, end of frame, hide and
// Dispose, another end of frame, then unload and message.
Kelvo::Routine UIModule::CloseRoutine(std::shared_ptr<BaseUI> screen, UIModule* module) {
    BaseUI& ui = *screen;
    const bool wasSetUp = ui.isInstance;
    if (wasSetUp) {
        RunHook(ui, "CloseBefore", [&] { ui.CloseBefore(); });
        co_await module->PlayAnim(ui, ui.CloseAnim, false);
    }
    ui.m_isDispose = true;
    co_await Kelvo::WaitForEndOfFrame();
    if (wasSetUp) RunHook(ui, "SetVisible", [&] { ui.SetVisible(false); });
    Kelvo::Object::Destroy(ui.gameObject.get());
    module->DisposeScreen(ui);
    co_await Kelvo::WaitForEndOfFrame();
    module->FinishClose(ui);
}

void UIModule::DisposeScreen(BaseUI& screen) {
    RunHook(screen, "Dispose", [&] { screen.Dispose(); });
    screen.m_isDispose = true;
    screen.state_ = UIState::Disposed;
    RemoveFrom(closing_, screen);
    // With this screen out of closing_, a held screen of the same class name can be set up, which
    // happens inside this call.
    ReleaseHeldScreens();
}

void UIModule::FinishClose(BaseUI& screen) {
    // Only a request: when the load is still pending, OnTemplateLoaded calls TryUnload again and
    // the template goes back then.
    screen.unloadRequested_ = true;
    TryUnload(screen);
    screen.state_ = UIState::Closed;
    MsgDispatcher::SendMessage(Framework::GlobalEventType::CloseUI, ScreenArgs(screen));
}

void UIModule::TryUnload(BaseUI& screen) {
    // Only a template that has arrived is given back, and never while a load
    // of the same template is on its way (the loader shares one per path).
    if (!screen.unloadRequested_ || screen.loadPending_ || !std::exchange(screen.templateLoaded_, false)) return;
    const std::string path = "UI/" + screen.UIPath();
    // Example: screen A is closed while screen B loads the same path. pendingLoads_ is 1, so A's
    // unload is counted in deferredUnloads_; when B's template arrives the count falls to 0 and
    // RunDeferredUnloads makes the one call owed.
    if (pendingLoads_[path] > 0) ++deferredUnloads_[path];
    else Loader().Unload(path);
}

void UIModule::RunDeferredUnloads(const std::string& path) {
    if (pendingLoads_[path] > 0) return;
    for (int count = std::exchange(deferredUnloads_[path], 0); count > 0; --count) Loader().Unload(path);
}

void UIModule::LeaveRegistry(const std::shared_ptr<BaseUI>& screen) {
    // Set before the close action runs, so an action that closes this same screen again returns at
    // once.
    screen->closeStarted_ = true;
    // The action runs while the screen is still registered, so a screen it
    // opens is in the registry before this one leaves.
    if (auto action = std::exchange(screen->CloseAction, nullptr))
        RunHook(*screen, "CloseAction", action);
    Unregister(*screen);
    SetLoadingClaim(*screen, false);
    // A screen still waiting for set-up leaves held_ too, and its parked instance, which
    // gameObject does not refer to yet, is destroyed.
    RemoveFrom(held_, *screen);
    Kelvo::Object::Destroy(screen->heldInstance_.get());
    screen->heldInstance_.reset();
}

// Ends a screen that could not be loaded or set up: no animation, no routine, no place in
// closing_. Dispose runs only if it was bound. When a close is already under way, that path does
// the cleaning up and this one just logs.
void UIModule::Refuse(const std::shared_ptr<BaseUI>& screen, const std::string& reason) {
    CLog::Error(reason);
    if (screen->closeStarted_) return;
    LeaveRegistry(screen);
    if (screen->state_ == UIState::Closed) return; // its close action shut the module down
    Kelvo::Object::Destroy(screen->gameObject.get());
    screen->m_isDispose = true;
    if (screen->isInstance) RunHook(*screen, "Dispose", [&] { screen->Dispose(); });
    screen->unloadRequested_ = true;
    TryUnload(*screen);
    screen->state_ = UIState::Closed;
}

void UIModule::Unregister(const BaseUI& screen) {
    std::erase_if(registry_, [&](const Entry& entry) { return entry.screen.get() == &screen; });
}

void UIModule::RemoveFrom(std::vector<std::shared_ptr<BaseUI>>& list, const BaseUI& screen) {
    std::erase_if(list, [&](const std::shared_ptr<BaseUI>& item) { return item.get() == &screen; });
}

// ---- template arrival and set-up ---------------------------------------------------------

void UIModule::OnTemplateLoaded(const std::shared_ptr<BaseUI>& screen, Kelvo::SceneObject* instance) {
    const std::string path = "UI/" + screen->UIPath();
    screen->loadPending_ = false;
    screen->templateLoaded_ = instance != nullptr;
    --pendingLoads_[path];
    // Closed while loading: the instance is dropped, and an unload asked for in the meantime can
    // go ahead now that loadPending_ is off.
    if (screen->closeStarted_) {
        Kelvo::Object::Destroy(instance);
        TryUnload(*screen);
        RunDeferredUnloads(path);
        return;
    }
    // Must follow the decrement above: unloads deferred by other screens run once no load of this
    // path is pending.
    RunDeferredUnloads(path);
    if (!instance) {
        Refuse(screen, "界面模板加载失败:UI/" + screen->UIPath());
        return;
    }
    // Parked beside the kept root while it waits: a scene load in those two
    // frames must not take it away.
    if (!instance->transform()->parent()) Kelvo::Object::DontDestroyOnLoad(instance);
    Track(*screen, UIRoutineRunner::Instance().StartRoutine(CallAfterTwoFrames(screen, this, instance)));
}

// The instance travels as an ObjectRef because it may be destroyed during the two frames;
// OnTemplateArrived checks for that.
Kelvo::Routine UIModule::CallAfterTwoFrames(std::shared_ptr<BaseUI> screen, UIModule* module,
                                            Kelvo::ObjectRef<Kelvo::SceneObject> instance) {
    co_await Kelvo::WaitFrame();
    co_await Kelvo::WaitFrame();
    module->OnTemplateArrived(screen, instance);
}

void UIModule::OnTemplateArrived(const std::shared_ptr<BaseUI>& screen, Kelvo::ObjectRef<Kelvo::SceneObject> instance) {
    if (screen->closeStarted_) {
        Kelvo::Object::Destroy(instance.get());
        return;
    }
    if (!instance || instance->destroyRequested()) {
        Refuse(screen, "界面模板实例已被销毁:UI/" + screen->UIPath());
        return;
    }
    screen->heldInstance_ = instance;
    screen->state_ = UIState::Held;
    held_.push_back(screen);
    ReleaseHeldScreens();
}

// Set-up needs the UI root and no other screen of the same class name in closing_, so a reopened
// screen waits until the old one is disposed.
bool UIModule::CanSetUp(const BaseUI& screen) const {
    if (!uiRoot_) return false;
    const std::string_view name = screen.ClassName();
    return std::none_of(closing_.begin(), closing_.end(),
                        [&](const std::shared_ptr<BaseUI>& old) { return old.get() != &screen && old->ClassName() == name; });
}

void UIModule::ReleaseHeldScreens() {
    // Walks a copy, since set-up runs screen hooks that can change held_. A screen handled by a
    // nested call is no longer Held and is skipped.
    const auto waiting = held_;
    for (const auto& screen : waiting) {
        if (screen->state_ != UIState::Held || !CanSetUp(*screen)) continue;
        // Removed before set-up, so a nested call cannot take the same screen again.
        RemoveFrom(held_, *screen);
        SetUpScreen(screen);
    }
}

void UIModule::SetUpScreen(const std::shared_ptr<BaseUI>& screen) {
    Kelvo::SceneObject* instance = screen->heldInstance_.get();
    screen->heldInstance_.reset();
    if (!instance || instance->destroyRequested()) {
        Refuse(screen, "界面模板实例已被销毁:UI/" + screen->UIPath());
        return;
    }
    instance->transform()->SetParent(_GetUINode(EUINodeName(screen->UINode)), false);
    Stretch(*instance);
    screen->state_ = UIState::SetUp;
    const bool boundOk = RunHook(*screen, "SetUp", [&] {
        screen->initSceneObject(instance);
        SetUpWindowCanvas(*screen);
    });
    if (!boundOk) {
        // Refuse destroys gameObject only, which may not be set when binding failed early, so the
        // instance is destroyed here as well.
        Kelvo::Object::Destroy(instance);
        Refuse(screen, "界面[" + std::string(screen->ClassName()) + "]初始化失败，已关闭");
        return;
    }
    if (screen->closeStarted_) return; // a hook closed it
    SetLoadingClaim(*screen, false);
    if (!RunHook(*screen, "Refresh", [&] { screen->Refresh(); })) {
        Refuse(screen, "界面[" + std::string(screen->ClassName()) + "]初始化失败，已关闭");
        return;
    }
    // Refresh may have closed the screen; going on would overwrite the Closing state and start an
    // open animation.
    if (screen->closeStarted_) return;
    screen->state_ = UIState::Opening;
    Track(*screen, UIRoutineRunner::Instance().StartRoutine(OpenRoutine(screen, this)));
}

Kelvo::Routine UIModule::OpenRoutine(std::shared_ptr<BaseUI> screen, UIModule* module) {
    BaseUI& ui = *screen;
    co_await module->PlayAnim(ui, ui.OpenAnim, true);
    // Closed during its animation: it never counts as opened.
    if (ui.closeStarted_ || ui.m_isDispose) co_return;
    ui.state_ = UIState::Open;
    RunHook(ui, "OpenLater", [&] { ui.OpenLater(); });
    // OpenLater may close the screen, and then no OpenUI message is sent for it.
    if (ui.closeStarted_) co_return;
    MsgDispatcher::SendMessage(Framework::GlobalEventType::OpenUI, ScreenArgs(ui));
}

// ---- windows ------------------------------------------------------------------------------

int UIModule::SortingOrderOf(int windowIndex) const {
    // Window 3 gets (3 - 1) * 200 + 100 = 500 with the wide step, or (3 - 1) * 3 + 10 = 16 with
    // the narrow one. That leaves 199 or 2 unused orders between neighbouring windows.
    const int order = UIWindowCanvasSortingOrderBy300 ? (windowIndex - 1) * 200 + 100 : (windowIndex - 1) * 3 + 10;
    return std::min(order, MaxSortingOrder);
}

// Windows sorted from lowest to highest, including closing ones until they are disposed, so a new
// window is placed above one still playing its close animation.
std::vector<BaseUI*> UIModule::LiveWindows() const {
    std::vector<BaseUI*> windows;
    auto add = [&](const std::shared_ptr<BaseUI>& screen) {
        if (screen->UINode == EUINode::UIWindow && screen->windowIndex > 0 && screen->state_ != UIState::Disposed &&
            screen->state_ != UIState::Closed)
            windows.push_back(screen.get());
    };
    for (const auto& entry : registry_) add(entry.screen);
    for (const auto& screen : closing_) add(screen);
    std::sort(windows.begin(), windows.end(), [](BaseUI* a, BaseUI* b) { return a->windowIndex < b->windowIndex; });
    return windows;
}

// This is the highest index in use, not a count: with windows 1 and 4 open it returns 4.
int UIModule::GetWindowNum() const {
    const auto windows = LiveWindows();
    return windows.empty() ? 0 : windows.back()->windowIndex;
}

int UIModule::ReserveWindowIndex() {
    int next = GetWindowNum() + 1;
    // The largest index whose order does not pass MaxSortingOrder; integer division rounds down,
    // and the + 1 is there because indexes start at 1.
    const int limit = UIWindowCanvasSortingOrderBy300 ? (MaxSortingOrder - 100) / 200 + 1 : (MaxSortingOrder - 10) / 3 + 1;
    if (next > limit) {
        RenumberWindows();
        next = GetWindowNum() + 1;
        if (next > limit) CLog::Error("打开的窗口过多，排序值已到上限");
    }
    return next;
}

// Closes the gaps while keeping the order: indexes 2, 5 and 9 become 1, 2 and 3. A window not
// bound yet has no canvas to change and gets its order from the new index in SetUpWindowCanvas.
void UIModule::RenumberWindows() {
    int index = 0;
    for (BaseUI* window : LiveWindows()) {
        window->windowIndex = ++index;
        if (Kelvo::SceneObject* object = window->gameObject.get())
            if (auto* canvas = object->GetComponent<Kelvo::Canvas>()) canvas->sortingOrder = SortingOrderOf(index);
    }
}

void UIModule::SetUpWindowCanvas(BaseUI& screen) {
    if (screen.UINode != EUINode::UIWindow) return;
    Kelvo::SceneObject* object = screen.gameObject.get();
    if (!object) return;
    auto* canvas = object->GetOrAddComponent<Kelvo::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = SortingOrderOf(screen.windowIndex);
    canvas->setSortingLayerName(kWindowLayer);
    object->GetOrAddComponent<Kelvo::GraphicRaycaster>();
}

// ---- loading overlay ------------------------------------------------------------------------

void UIModule::SetLoadingClaim(BaseUI& screen, bool wants) {
    // Each screen counts at most once, so repeated calls change nothing. With two screens loading
    // the count is 2; the first to be set up lowers it to 1 and the overlay stays until the second
    // brings it to 0.
    if (screen.wantsLoading_ == wants) return;
    screen.wantsLoading_ = wants;
    loadingClaims_ += wants ? 1 : -1;
    UpdateLoadingOverlay();
}

void UIModule::UpdateLoadingOverlay() {
    Kelvo::SceneObject* loading = Loading();
    if (!loading) return;
    const bool visible = loadingClaims_ > 0;
    if (!visible && !loading->activeSelf()) return; // never shown yet: leave it as authored
    SetVisibleByScale(*loading, visible);
}

Kelvo::SceneObject* UIModule::Loading() const {
    Kelvo::RectTransform* root = uiRoot_.get();
    if (!root) return nullptr;
    Kelvo::Transform* found = root->transform()->Find("Loading");
    return found ? found->sceneObject() : nullptr;
}

// ---- nodes, canvas, animation, language -------------------------------------------------------

Kelvo::Transform* UIModule::_GetUINode(std::string_view nodeName) {
    // A cached node counts only while it still exists; a destroyed one leads to a new search.
    if (auto cached = nodeCache_.find(nodeName); cached != nodeCache_.end() && cached->second) return cached->second.get();
    Kelvo::RectTransform* root = uiRoot_.get();
    if (!root) return nullptr;
    Kelvo::Transform* rootTransform = root->transform();
    for (int i = 0; i < rootTransform->childCount(); ++i) {
        Kelvo::Transform* child = rootTransform->GetChild(i);
        if (child->name() == nodeName) {
            nodeCache_[std::string(nodeName)] = child;
            return child;
        }
    }
    // Each missing name is logged once. The fallback is not cached, so a node added later is found
    // on the next call.
    if (missingNodesLogged_.emplace(nodeName).second) CLog::Error("未找到UI节点:" + std::string(nodeName));
    Kelvo::SceneObject* canvasObject = canvas_.get();
    return canvasObject ? canvasObject->transform() : rootTransform;
}

Kelvo::Canvas* UIModule::Canvas() const {
    Kelvo::SceneObject* object = canvas_.get();
    return object ? object->GetComponent<Kelvo::Canvas>() : nullptr;
}

Kelvo::Routine UIModule::UIAnim(Kelvo::ObjectRef<Kelvo::SceneObject> target, EUIAnim anim) {
    co_await UIRoutineRunner::Instance().StartRoutine(UIUtils::ObjectAnim(target, anim, UIUtils::AnimDuration(anim)));
}

void UIModule::RefreshLang() {
    Kelvo::SceneObject* object = canvas_.get();
    if (!object) return;
    auto widgets = object->GetComponentsInChildren<IUILang>(true);
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) (*it)->Refresh();
}

// Starts the routine and returns its handle, which OpenRoutine and CloseRoutine await so that they
// go on when the animation ends.
Kelvo::RoutineHandle UIModule::PlayAnim(BaseUI& screen, EUIAnim anim, bool opening) {
    Kelvo::Routine routine;
    if (anim == EUIAnim::Customize) routine = opening ? screen.OpenAnimCustomize() : screen.CloseAnimCustomize();
    else routine = UIAnim(screen.gameObject, anim);
    // Tracked so Shutdown stops the screen's own animation routine too.
    Kelvo::RoutineHandle handle = UIRoutineRunner::Instance().StartRoutine(std::move(routine));
    Track(screen, handle);
    return handle;
}

void UIModule::Track(BaseUI& screen, Kelvo::RoutineHandle handle) {
    // Finished handles are dropped on each call to keep the list short; what remains is what
    // shutdown and the destructor must stop.
    std::erase_if(screen.routines_, [](const Kelvo::RoutineHandle& old) { return !old.running(); });
    if (handle.running()) screen.routines_.push_back(std::move(handle));
}

} // namespace Framework
