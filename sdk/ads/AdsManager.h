#pragma once
// ZelSDK::AdsManager — the game's entry to the platform's ads: the banner,
// interstitials (plain and timed) with their pause, rewarded videos with
// their result, the platform's video-button status, the draw video and the
// ad-removal state. Platform operations follow ZelSDKManager::Dispatch.
//
// A rewarded video is one request at a time: a request inside the 4 s lock
// or while another is in flight is answered false at once; the platform's
// result is taken once, only for the kind asked, and a request the platform
// never answers times out as a failure.
//
// Contents: banner | interstitials | rewarded video | ad removal |
// information-flow ads | dispatched operations | platform answers.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "sdk/ads/InformationFlow.h"
#include "sdk/bridge/VideFlag.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ZelSDK {

class AdsManager : public Kelvo::Component {
public:
    using VideoCallBack = std::function<void(const std::string& videoFlag, bool success)>;

    static AdsManager* Instance() { return instance_.get(); }
    // Puts the manager on the SDK host at start-up and plugs it into the
    // host's restart and screen-size answers and the report's mode starts.
    static void RegisterWithSdk();

    std::string GameName = "SDKTest";
    bool IsOpenAdsRepory = false;
    float FirstInterstTimes = 0;
    // Real seconds a shown video may take before it counts as failed.
    double VideoAnswerTimeout = 120.0;

    // ---- banner ------------------------------------------------------------------
    void ShowBanner(int Pos, bool filterHighMemorySDK);
    void HideBanner();

    // ---- interstitials -----------------------------------------------------------------
    void ShowInterst(bool IsPauseGame);
    void ShowInterstNew(const std::string& interName, bool IsPauseGame);
    void ShowTimerInterst(const std::string& interName, bool IsPauseGame);
    bool IsCanShowInters();
    bool IsCanShowTimerInters();
    void SetFirstInterstTimes(float tiems) { FirstInterstTimes = tiems; }
    int AddInterstPlayCallBack(std::function<void(bool)> handler);
    void RemoveInterstPlayCallBack(int id) { m_InterstPlayCallBack.erase(id); }
    int AddInterstCloseCallBack(std::function<void()> handler);
    void RemoveInterstCloseCallBack(int id) { m_InterstCloseCallBack.erase(id); }

    // ---- rewarded video ----------------------------------------------------------------------
    bool isVideoReady();
    bool IsCanShowVideo();
    // CallBack gets the flag's number as text and the success, exactly once.
    void ShowVide(VideFlag videFlag, VideoCallBack CallBack);
    bool IsVideoRequestPending() const { return pending_.has_value(); }

    // ---- ad removal -----------------------------------------------------------------------------
    void SetRemoveAds_M();
    int GetRemoveAdsState_Override();
    bool IsOpenRemoveAds_Override() { return GetRemoveAdsState_Override() == 1; }
    void SetRestoreAdsStatic_Override();
    // ---- information-flow ads ----------------------------------------------------------------
    InformationFlow& informationFlow() { return informationFlow_; }
    int ShowInformationFlow(Kelvo::RectTransform& root) { return informationFlow_.ShowInformationFlow(root); }
    int ShowInformationFlowNew(Kelvo::RectTransform& root, int SceneId) {
        return informationFlow_.ShowInformationFlowNew(root, SceneId);
    }
    void RemoveInformationFlow(int id) { informationFlow_.RemoveInformationFlow(id); }
    void NotifyScreenSizeChanged() { StartRoutine(informationFlow_.NotifyScreenSizeChanged()); }

    // ---- dispatched operations -------------------------------------------------------------------
    void ShowBannerStatic(int pos);
    void ShowBannerStatic(int pos, bool filterHighMemorySDK);
    void HideBannerStatic();
    void ShowInterstitialStatic(const std::string& game);
    bool ShowInterstitialResult(const std::string& game, const std::string& interName, const std::string& mtype);
    bool IsInterstitialReadyStatic(const std::string& game, const std::string& mtype);
    bool IsShowVideoStatic();
    bool IsVideoReadyStatic();
    bool IsVideoDefaultShowStatic();
    void ShowVideoStatic(int flag);
    void RequestVideoStatic(int flag);
    bool IsCustomVideoReadyStatic(int flag);
    int GetVideoStatus();
    int GetRemoveAdsState();
    void SetRemoveAdsStatic();
    void SetRestoreAdsStatic();
    bool IsOpenRemoveAds();
    void SetRemoveVideoAdsStatic();
    int GetRemoveVideoAdsState();
    void SetRestoreVideoAdsStatic();
    float GetBannerSizeScale(int pos);
    bool DelayShowBigAdsStatic();
    void RequestGameOverBigAdsStatic();
    int GetDrawVideoButtonStatusStatic();
    void ShowDrawVideoStatic();

    // ---- platform answers ---------------------------------------------------------------------------
    void afterVideo(const std::string& data);
    void setVideoButtonStatus(const std::string& data);
    void showInterstitialResult(const std::string& data);
    void showInterstitialClose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct PendingVideo {
        int id = 0;
        VideFlag flag = VideFlag::Flag1;
        VideoCallBack callBack;
        bool awaitingPlatform = false; // the platform was asked and may answer
    };

    void RegisterFunctions();
    bool CheckCanShowInterst();
    bool IsCanShowInters(const std::string& mtype);
    void StartPause();
    Kelvo::Routine Wait05();
    Kelvo::Routine ShowVideRoutine(int requestId);
    Kelvo::Routine VideoTimeout(int requestId);
    // Hands the pending request its one answer.
    void FinishVideo(bool success);

    static inline Kelvo::ObjectRef<AdsManager> instance_;
    std::map<int, std::function<void(bool)>> m_InterstPlayCallBack;
    std::map<int, std::function<void()>> m_InterstCloseCallBack;
    int nextHandlerId_ = 0;
    // The object of the event system the pause switched off.
    Kelvo::ObjectRef<Kelvo::SceneObject> eventSystem;
    bool pauseRunning_ = false;
    double ShowVideoInterval = 0;
    std::optional<PendingVideo> pending_;
    InformationFlow informationFlow_;
    int nextRequestId_ = 0;
};

} // namespace ZelSDK
