#pragma once
// UIModule — owns every screen. It finds the canvas tagged "GFUICanvas",
// loads the root layout "UI/UIRoot" into it, keeps one screen per class
// (keyed by the class name), places each screen under the node of its layer,
// orders window screens by when they were shown, plays the open and close
// animations and refreshes localised widgets after a language change.
//
//   auto& ui = Framework::GameFrameEntry::GetModule<Framework::UIModule>();
//   auto home = ui.Show<HomeUI>();          // or ui.Show<ReviveUI>({1})
//   ui.Close<HomeUI>();
//
// What always holds: at most one live instance per class; a Show while the
// previous instance of the class is closing waits for it to be disposed;
// every window keeps the sorting place it was given at Show (distinct,
// increasing in Show order, renumbered before passing 32767); the loading
// overlay is shown exactly while a screen that asked for it is loading;
// closing many screens copes with close actions that open or close others.
#include "framework/core/AnyValue.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/module/GameFrameModule.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ObjectRef.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/EUINode.h"
#include "ui/framework/IUITemplateLoader.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kelvo {
class Canvas;
class RectTransform;
class SceneObject;
class Transform;
} // namespace Kelvo

namespace Framework {

class UIModule : public GameFrameModule {
public:
    static constexpr const char* TypeName = "Framework.UIModule";
    const char* ModuleTypeName() const override { return TypeName; }
    static constexpr float UIScaleInTime = 0.5f;
    // Sorting orders stay within the 16-bit range of the canvas.
    static constexpr int MaxSortingOrder = 32767;

    UIModule();
    ~UIModule() override;

    int ModulePriority() const override { return 40; }
    void OnModuleInit(const EventArgs& args) override;
    void OnModuleStart() override {}
    void OnModuleUpdate(float, float) override { FitUIRootWidth(); }
    void OnModuleShutdown() override;

    // ---- opening -------------------------------------------------------------------
    // The open screen of class T, or a new one that starts loading now; an
    // open one is returned as it is (no new arguments, no refresh).
    template <class T> std::shared_ptr<T> Show(EventArgs args = {}) { return ShowOn<T>(nullptr, std::move(args)); }
    // The same on an object the caller made (a new inactive instance of a
    // template of its choice) in place of the screen's own template: nothing
    // is loaded or unloaded for it. With a screen of T open, or none made,
    // the object is destroyed.
    template <class T> std::shared_ptr<T> ShowOn(Kelvo::SceneObject* instance, EventArgs args = {}) {
        if (auto found = GetUI<T>()) {
            DestroyUnused(instance);
            return found;
        }
        std::shared_ptr<T> screen;
        try {
            screen = std::make_shared<T>();
        } catch (const std::exception& error) {
            LogShowFailure(T::UIClassName, error);
            DestroyUnused(instance);
            return nullptr;
        }
        return StartScreen(screen, std::move(args), instance) ? screen : nullptr;
    }
    // The same by "<nameSpace>.<className>" from the screen table; an
    // unknown name is logged and gives null.
    std::shared_ptr<BaseUI> Open(std::string_view nameSpace, std::string_view className, EventArgs args = {});

    // ---- registry ------------------------------------------------------------------
    template <class T> std::shared_ptr<T> GetUI() const {
        return std::dynamic_pointer_cast<T>(GetUI(std::string_view(T::UIClassName)));
    }
    std::shared_ptr<BaseUI> GetUI(std::string_view name) const;
    // Calls the screen's Refresh; a screen still loading gets it with its set-up.
    template <class T> void Refresh() { RefreshForName(T::UIClassName); }
    template <class T> void SetActive(bool visible) {
        if (auto screen = GetUI<T>()) screen->SetVisible(visible);
    }
    // Open screens in the order they were shown.
    std::vector<std::shared_ptr<BaseUI>> UIList() const;
    // Kept for callers of the shared list; CloseAll and CloseAllNow empty it.
    static std::vector<std::shared_ptr<BaseUI>>& OpenUIStack();

    // ---- closing -------------------------------------------------------------------
    template <class T> void Close() { CloseForName(T::UIClassName); }
    // Unknown names are ignored.
    void CloseForName(std::string_view name);
    template <class T> void CloseAllExclude() { CloseAllExclude(std::string_view(T::UIClassName)); }
    void CloseAllExclude(std::string_view name);
    // Newest first, each with its close animation.
    void CloseAll();
    // Newest first, no animation, no events, no unloading.
    void CloseAllNow();

    // ---- layers, canvas, animations ---------------------------------------------------
    // The named child of UIRoot (cached); before the root is there, null.
    // A name the root lacks is logged once and gives the canvas object.
    Kelvo::Transform* _GetUINode(std::string_view nodeName);
    // The highest window index among windows that are not yet disposed.
    int GetWindowNum() const;
    // Plays an open or close animation on target; ends when it has run.
    Kelvo::Routine UIAnim(Kelvo::ObjectRef<Kelvo::SceneObject> target, EUIAnim anim);
    // Refresh of every IUILang component under the canvas, inactive ones too.
    void RefreshLang();

    Kelvo::SceneObject* canvas() const { return canvas_.get(); }
    Kelvo::Canvas* Canvas() const;
    Kelvo::RectTransform* UIRoot() const { return uiRoot_.get(); }
    Kelvo::Camera* UICamera() const { return uiCamera_.get(); }
    // The root's "Loading" child, the loading overlay.
    Kelvo::SceneObject* Loading() const;

    // Window sorting: (index - 1) * 200 + 100 when on, else (index - 1) * 3 + 10.
    bool UIWindowCanvasSortingOrderBy300 = false;
    int SortingOrderOf(int windowIndex) const;

    // The bundle loader unless replaced (tests).
    void SetTemplateLoader(std::shared_ptr<IUITemplateLoader> loader);

private:
    friend class BaseUI;
    struct Entry {
        std::string name;
        std::shared_ptr<BaseUI> screen;
    };

    bool StartScreen(const std::shared_ptr<BaseUI>& screen, EventArgs args, Kelvo::SceneObject* given = nullptr);
    static void DestroyUnused(Kelvo::SceneObject* instance);
    static void LogShowFailure(std::string_view name, const std::exception& error);
    // Every way of closing one screen ends here; a second request is ignored.
    void CloseScreen(const std::shared_ptr<BaseUI>& screen, bool animate = true);
    void RefreshForName(std::string_view name);
    void OnUIRootLoaded(Kelvo::SceneObject* instance);
    void FitUIRootWidth();
    IUITemplateLoader& Loader();

    // ---- screen lifecycle ------------------------------------------------------------
    void OnTemplateLoaded(const std::shared_ptr<BaseUI>& screen, Kelvo::SceneObject* instance);
    void OnTemplateArrived(const std::shared_ptr<BaseUI>& screen, Kelvo::ObjectRef<Kelvo::SceneObject> instance);
    bool CanSetUp(const BaseUI& screen) const;
    void ReleaseHeldScreens();
    void SetUpScreen(const std::shared_ptr<BaseUI>& screen);
    void SetUpWindowCanvas(BaseUI& screen);
    // Marks the screen closing, runs its close action once and drops every
    // list that knew it as open or waiting.
    void LeaveRegistry(const std::shared_ptr<BaseUI>& screen);
    void Refuse(const std::shared_ptr<BaseUI>& screen, const std::string& reason);
    void DisposeScreen(BaseUI& screen);
    void FinishClose(BaseUI& screen);
    void TryUnload(BaseUI& screen);
    void RunDeferredUnloads(const std::string& path);
    void SetLoadingClaim(BaseUI& screen, bool wants);
    void UpdateLoadingOverlay();
    int ReserveWindowIndex();
    void RenumberWindows();
    std::vector<BaseUI*> LiveWindows() const;
    void Track(BaseUI& screen, Kelvo::RoutineHandle handle);
    Kelvo::RoutineHandle PlayAnim(BaseUI& screen, EUIAnim anim, bool opening);
    void Unregister(const BaseUI& screen);
    void RemoveFrom(std::vector<std::shared_ptr<BaseUI>>& list, const BaseUI& screen);
    static Kelvo::Routine OpenRoutine(std::shared_ptr<BaseUI> screen, UIModule* module);
    static Kelvo::Routine CloseRoutine(std::shared_ptr<BaseUI> screen, UIModule* module);
    static Kelvo::Routine CallAfterTwoFrames(std::shared_ptr<BaseUI> screen, UIModule* module,
                                             Kelvo::ObjectRef<Kelvo::SceneObject> instance);

    std::vector<Entry> registry_;
    // Closing screens, until disposed: they still hold their window place and
    // keep a newer instance of their class from setting up.
    std::vector<std::shared_ptr<BaseUI>> closing_;
    // Screens whose template has arrived but which wait for their turn.
    std::vector<std::shared_ptr<BaseUI>> held_;
    std::map<std::string, Kelvo::ObjectRef<Kelvo::Transform>, std::less<>> nodeCache_;
    std::set<std::string, std::less<>> missingNodesLogged_;
    Kelvo::ObjectRef<Kelvo::SceneObject> canvas_;
    Kelvo::ObjectRef<Kelvo::RectTransform> uiRoot_;
    Kelvo::ObjectRef<Kelvo::Camera> uiCamera_;
    std::shared_ptr<IUITemplateLoader> loader_;
    int loadingClaims_ = 0;
    // Template loads still on their way, and unloads held back until they answer.
    std::map<std::string, int, std::less<>> pendingLoads_;
    std::map<std::string, int, std::less<>> deferredUnloads_;
    // Load answers that come after Shutdown (or after the module is gone) see it expired.
    std::shared_ptr<UIModule*> life_;
};

inline const bool kUIModuleRegistered = GameFrameEntry::RegisterModuleType<UIModule>();

} // namespace Framework
