#pragma once
// ZelSDK::ZelSDKManager — the one component that hosts the SDK layer. It owns
// the scene object "ZelSDKManager" on which the manager components live,
// starts the layer once per run, receives the platform's app-wide answers
// (back key, start-game request, screen size, GDPR, losing focus), watches
// the back key and the five-tap test gesture each frame, keeps the feature
// switches and their bound buttons, and fixes the dispatch rule every
// manager operation follows (Dispatch below).
//
// Contents: lifetime | dispatch | feature switches | platform answers.
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "sdk/bridge/FunctionButton.h"
#include "sdk/bridge/ISDK.h"
#include "sdk/bridge/SDKOpenFunction.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace ZelSDK {

class ZelSDKManager : public Kelvo::Component {
public:
    // ---- lifetime -----------------------------------------------------------------
    static constexpr const char* adsObjName = "ZelSDKManager";
    static inline bool useCommonGameActHelper = true;
    // Suppresses the toast shown when a video button is clicked with no video.
    static inline bool CloseAdsTips = false;
    static inline std::string VideoCallBackCode = "code";

    // The singleton; the first read creates the host object (kept across
    // scene loads) and the component on it.
    static ZelSDKManager* Instance();
    // The singleton when it exists; never creates it.
    static ZelSDKManager* Existing() { return m_Instance.get(); }
    // Starts the SDK layer, or restarts its listeners on a later call.
    static void InitSDK();
    void Shutdown();

    // Managers that belong to other parts of the SDK layer plug in here: `add`
    // puts one on the host in its place of the start-up order, `restart` runs
    // on every later InitSDK.
    enum class ExternalManager { AdsManager, IapManager, ReportManager, AppUserManager };
    static void SetExternalManager(ExternalManager slot, std::function<void(Kelvo::SceneObject&)> add,
                                   std::function<void()> restart = {});
    // Run when the platform tells of a new screen size (the ads lay out again).
    static void SetScreenSizeChanged(std::function<void()> changed);
    // Gives the host a component T unless it has one, logging the addition.
    template <class T> static void AddSdkTarnComponent(Kelvo::SceneObject& host, const char* name) {
        if (host.GetComponent<T>()) return;
        host.AddComponent<T>();
        Kelvo::Log::Info(std::string("添加SDK组件:") + name);
    }

    bool IsInstance = false;
    bool IsIgnoreBackKey = false;

    // ---- dispatch --------------------------------------------------------------------
    static bool IsIgnoreSDK();
    static bool IsVOVNativeMode();
    // The alternative operation set; setting it logs "设置其他渠道SDK：".
    void SetOtherPlatformSdk(std::shared_ptr<ISDK> sdk);
    static ISDK* OtherPlatformSdk();

    // Every forwarding operation of the managers: the type's default while
    // the SDK is ignored, the alternative set in the native mini-game mode,
    // else the Android wrapper.
    template <class R, class Alt, class Android> static R Dispatch(Alt&& alternative, Android&& android) {
        if (IsIgnoreSDK()) return R();
        if (ISDK* other = OtherPlatformSdk(); other && IsVOVNativeMode()) return alternative(*other);
        return android();
    }

    // ---- start-game request ----------------------------------------------------------------
    // A request that came while no callback was stored is kept and handed to
    // the next callback stored (the platform may ask before the boot scene
    // has started); an empty action only forgets the callback.
    void AdddStartGameAction(std::function<void(const std::string&)> action);
    // Game names a start-game request may name; the running game is always known.
    static void AddKnownGameName(const std::string& name);
    static bool IsKnownGameName(const std::string& name);

    // ---- back key ------------------------------------------------------------------------------
    int AddBackPressed(std::function<void(const std::string&)> handler);
    void RemoveBackPressed(int id);

    // ---- feature switches ----------------------------------------------------------------------
    bool GetSDKOpenFunctionState(SDKOpenFunction function, bool IsRefresh);
    void SetSDKFunctionState(SDKOpenFunction function, bool state);
    bool GetState(SDKOpenFunction function);
    void BindFunctionBtn(SDKOpenFunction function, const std::vector<FunctionButton*>& buttons);
    void ReshsdkFunctionBtnState(SDKOpenFunction function);
    void CheckNull(SDKOpenFunction function);
    void CheckVideoIsReady();
    void ChangeVideoBtnState(bool IsReady);
    bool HasFunctionAction(SDKOpenFunction function) const { return dicFunctionAction.count(function) > 0; }
    // Sources and click actions of switches served by managers of other parts.
    void SetFunctionSource(SDKOpenFunction function, std::function<bool()> source);
    void SetFunctionAction(SDKOpenFunction function, std::function<void()> action);
    // A source asking another part's manager M; false while M does not exist.
    template <class M> static std::function<bool()> ManagerSource(bool (M::*operation)()) {
        return [operation] {
            M* manager = M::Instance();
            return manager && (manager->*operation)();
        };
    }

    // ---- platform answers (messages to "ZelSDKManager") -------------------------------------------
    void onBackPressedCallback(const std::string& data);
    void showCorvinGame(const std::string& data);
    void notifyScreenSizeChanged(const std::string& data);
    void applicationWillResignActive();
    void isRequestLocationInEeaOrUnknownCallback(const std::string& data);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitZelSDK();
    Kelvo::Routine InitSDKOpenFunction();
    void RegisterFunctionActions();
    void CheckTestMode();
    void AdsVideoFunction();

    static inline Kelvo::ObjectRef<ZelSDKManager> m_Instance;
    Kelvo::ObjectRef<Kelvo::SceneObject> m_SdkHostObject;
    std::shared_ptr<ISDK> otherPlatformSdk;
    std::function<void(const std::string&)> StartGame;
    std::optional<std::string> pendingStartGame;
    std::map<int, std::function<void(const std::string&)>> onBackPressed;
    int nextBackPressedId = 0;

    std::map<SDKOpenFunction, bool> dicFunctionState;
    std::map<SDKOpenFunction, std::vector<Kelvo::ObjectRef<FunctionButton>>> dicFunctionBtns;
    std::map<SDKOpenFunction, std::function<void()>> dicFunctionAction;
    std::map<SDKOpenFunction, std::function<bool()>> externalSources;
    std::map<SDKOpenFunction, std::function<void()>> externalActions;

    float touchPointY = 0;
    float minTouchPoint = 100;
    float maxTouchPoint = 0;
    int EffectiveClick = 0;
    double ClearTimer = 0;
};

} // namespace ZelSDK
