#pragma once
// BaseUI — base of every screen. A screen is a plain object the UI module
// creates on Show; it loads its template "UI/" + UIPath(), binds it
// (UIObject), gives window screens their own sorting canvas, plays its open
// and close animations and calls the hooks below in a fixed order.
//
// A screen's life, in the order things happen:
//   Loading    template requested; the loading overlay shown when EnableLoading
//   Held       template here, waiting for "UI/UIRoot" or for an older screen
//              of the same class to finish closing
//   SetUp      InitializeComponent, Initialize, SetVisible, InitializeSkin,
//              SetUp, window canvas, then Refresh
//   Opening    open animation; then OpenLater and "OpenUI" [screen]
//   Open
//   Closing    CloseAction (once, on every way of closing), CloseBefore
//              and the close animation (both only when it was set up)
//   Disposed   "GF_VisibleUI" [screen, false], object destroyed, Dispose
//   Closed     template unloaded, "CloseUI" [screen]
// A screen closed while loading skips set-up; one closed while opening
// skips OpenLater and "OpenUI". No hook runs after Dispose. A set-up hook
// that throws, or a template that fails to load, refuses the screen: logged,
// removed from the module, its CloseAction run.
//
// Derived screens set UINode, OpenAnim, CloseAnim (and EnableLoading) in
// their constructor; overrides of Dispose, OpenLater and CloseBefore call
// the base first.
#include "framework/core/AnyValue.h"
#include "framework/log/CLog.h"
#include "engine/routine/Routine.h"
#include "ui/framework/EUINode.h"
#include "ui/framework/UIObject.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Framework {

class UIModule;

enum class UIState { Created, Loading, Held, SetUp, Opening, Open, Closing, Disposed, Closed };

class BaseUI : public UIObject, public std::enable_shared_from_this<BaseUI> {
public:
    // ---- chosen by the derived constructor ---------------------------------------
    EUINode UINode = EUINode::UIWindow;
    EUIAnim OpenAnim = EUIAnim::None;
    EUIAnim CloseAnim = EUIAnim::None;
    // Shows the module's "Loading" overlay while the template loads.
    bool EnableLoading = false;
    // Runs once when the screen closes, whichever way (or is refused).
    std::function<void()> CloseAction;

    // ---- arguments of Show ---------------------------------------------------------
    // The argument at index; the empty T when absent, null or out of range.
    // Another type gives the empty T and an error line.
    template <class T> T GetArg(int index) const;
    // The first argument that is a T, else the empty T.
    template <class T> T GetArg() const;
    const EventArgs& Args() const { return _args; }

    // ---- state ------------------------------------------------------------------------
    UIState State() const { return state_; }
    // 1 for the lowest window; 0 for screens of other layers.
    int WindowIndex() const { return windowIndex; }
    int SortingOrder() const;

    // ---- operations -----------------------------------------------------------------
    void Dispose() override;
    // Also sends "GF_VisibleUI" [screen, visible].
    void SetVisible(bool visible) override;
    // Called once after set-up and by UIModule::Refresh (which waits for set-up).
    virtual void Refresh() {}
    // Closes this instance (never a newer one of the same class).
    void CloseSelf();
    // Ends when the object exists ("GF_LoadUIOver" [screen]) or the screen is
    // disposed. Start it on a component: co_await runner->StartRoutine(ui->AwaitIEnumerator()).
    Kelvo::Routine AwaitIEnumerator();
    // Calls done once, on the same terms.
    void Await(std::function<void()> done);

protected:
    virtual Kelvo::Routine OpenAnimCustomize();
    virtual Kelvo::Routine CloseAnimCustomize();
    virtual void OpenLater() {}
    virtual void CloseBefore() {}

private:
    friend class UIModule;

    void ReportWrongArg(int index, const char* wanted) const;

    EventArgs _args;
    int windowIndex = 0;
    UIState state_ = UIState::Created;
    // Lifecycle bookkeeping kept by the module.
    bool wantsLoading_ = false;     // holds a claim on the loading overlay
    bool loadPending_ = false;      // the template request has not answered
    bool templateLoaded_ = false;   // the loader holds the template
    bool unloadRequested_ = false;  // closed: unload once the load has answered
    bool closeStarted_ = false;
    std::vector<Kelvo::RoutineHandle> routines_;
    Kelvo::ObjectRef<Kelvo::SceneObject> heldInstance_; // arrived, waiting its turn
};

template <class T> T BaseUI::GetArg(int index) const {
    if (index < 0 || index >= static_cast<int>(_args.size()) || _args[static_cast<std::size_t>(index)].IsNull()) return T{};
    if (const T* value = _args[static_cast<std::size_t>(index)].template TryGet<T>()) return *value;
    ReportWrongArg(index, typeid(T).name());
    return T{};
}

template <class T> T BaseUI::GetArg() const {
    for (const auto& arg : _args)
        if (const T* value = arg.template TryGet<T>()) return *value;
    return T{};
}

} // namespace Framework
