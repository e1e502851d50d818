/*
 * Shows a platform-drawn ad over a game panel. A show drops the current widget, remembers the root
 * and the layout, asks the platform for the ad's kind, switches the panel's parts by it and,
 * unless the kind is 0, sends the rectangles and keeps the returned handle. currInformationFlowId
 * is the shared state: below 0 nothing is showing, and the platform's callback and the relayout
 * then do nothing. The remembered root and layout flag let those two find the right panel later
 * without being told which. The layouts differ in how parts are found and switched, and both end
 * in ShowAds.
 */
#include "sdk/ads/InformationFlow.h"

#include "framework/log/CLog.h"
#include "engine/core/Screen.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "sdk/ads/AdsAndroid.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/bridge/Util.h"
#include "sdk/bridge/ZelSDKManager.h"
#include "ui/framework/OutletObjects.h"

#include <charconv>

namespace ZelSDK {
namespace {

using Framework::CLog;

// One source for the whole program, built on first use, so it can be set at any point of start-up.
// While it is empty, PlatformRect falls back to the world corners.
InformationFlow::Corners& cornersSource() {
    static InformationFlow::Corners source;
    return source;
}

// The first layout of a panel: picture, footer, an optional snowflake and
// the mask over the picture (made when missing).
struct Panel {
    Kelvo::SceneObject* picture = nullptr;
    Kelvo::SceneObject* footer = nullptr;
    Kelvo::SceneObject* snowflake = nullptr;
    Kelvo::SceneObject* mask = nullptr;
    Kelvo::Text* text = nullptr;
};

// A missing child gives null rather than an error; the setters below accept null, so optional
// parts need no checks at their callers.
Kelvo::SceneObject* Child(Kelvo::SceneObject& parent, const char* name) {
    Kelvo::Transform* found = parent.transform()->Find(name);
    return found ? found->sceneObject() : nullptr;
}

// Without a picture the mask and the text stay null, as both are looked up under it. The caller
// has to check picture and footer before it goes on to ShowAds, which dereferences both.
Panel FindPanel(Kelvo::RectTransform& root) {
    Panel panel;
    Kelvo::SceneObject& object = *root.sceneObject();
    panel.picture = Child(object, "PictureRect");
    panel.footer = Child(object, "FooterRect");
    panel.snowflake = Child(object, "SnowflakeImg");
    if (!panel.picture) return panel;
    panel.mask = Child(*panel.picture, "PictureMask");
    if (!panel.mask) {
        // The new mask keeps the name searched for above, so a later call can find it instead of
        // stacking another one on the picture.
        panel.mask = Kelvo::SceneObject::Create("PictureMask", panel.picture->transform());
        panel.mask->GetOrAddComponent<Kelvo::Image>();
        auto* rect = panel.mask->GetOrAddComponent<Kelvo::RectTransform>();
        panel.mask->transform()->setLocalScale(glm::vec3(1.0f));
        // Anchors at opposite corners with no size offset stretch the mask over the whole picture,
        // so it follows the picture when that is resized.
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setSizeDelta({0, 0});
        rect->setAnchoredPosition({0, 0});
    }
    panel.text = panel.picture->GetComponentInChildren<Kelvo::Text>(true);
    return panel;
}

// The second layout: the panel's outlets.
struct BoundPanel {
    Kelvo::SceneObject* afterAd = nullptr;
    Kelvo::SceneObject* picture = nullptr;
    Kelvo::SceneObject* footer = nullptr;
    Kelvo::SceneObject* mask = nullptr;
    Kelvo::SceneObject* snowflake = nullptr;
};

// The order of this list must match the fields of BoundPanel, since the values are assigned by
// position: swapping two entries would compile and switch the wrong objects.
BoundPanel BindPanel(Kelvo::RectTransform& root) {
    const Framework::OutletObjects outlets(root.sceneObject());
    return {outlets.GetSceneObject("afterAd"), outlets.GetSceneObject("PictureRect"), outlets.GetSceneObject("FooterRect"),
            outlets.GetSceneObject("PictureMask"), outlets.GetSceneObject("SnowflakeImg")};
}

// Turns off only the Image component: the object stays active, so its children and its rectangle
// remain usable. The first layout needs this for the picture, whose child is the mask that must
// show while the picture's own image is off.
void SetEnabled(Kelvo::SceneObject* object, bool enabled) {
    if (!object) return;
    if (auto* image = object->GetComponent<Kelvo::Image>()) image->setEnabled(enabled);
}

void SetActive(Kelvo::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The text is hidden by its alpha and not by its active state, so the object itself stays as it is
// and its colour is kept.
void SetTextAlpha(Kelvo::Text* text, float alpha) {
    if (text) text->color.a = alpha;
}

// The panel's parts for an ad kind: 0 the game's own picture; 1 to 3 kinds of ad.
void ApplyStatus(const Panel& panel, int status) {
    // The text is visible for kind 3 only. For kind 2, for example, the text is transparent, the
    // picture's image is off, the mask is on and the footer is on. An unknown kind hides the text
    // and leaves the other parts as they were.
    SetTextAlpha(panel.text, status == 3 ? 1.0f : 0.0f);
    switch (status) {
    case 0: SetEnabled(panel.picture, true), SetActive(panel.mask, false), SetEnabled(panel.footer, false); break;
    case 1: SetEnabled(panel.picture, false), SetActive(panel.mask, true), SetEnabled(panel.footer, false); break;
    case 2: SetEnabled(panel.picture, false), SetActive(panel.mask, true), SetEnabled(panel.footer, true); break;
    case 3: SetEnabled(panel.picture, true), SetActive(panel.mask, false), SetEnabled(panel.footer, true); break;
    default: break;
    }
}

// The second layout switches whole objects; "afterAd" shows with the third kind only.
void ApplyStatus(const BoundPanel& panel, int status) {
    // Picture and mask are opposites for a known kind: 0 and 3 show the picture, 1 and 2 the mask,
    // while 2 and 3 add the footer. A kind outside 0 to 3 changes none of them and only hides
    // "afterAd".
    const bool known = status >= 0 && status <= 3;
    if (known) {
        SetActive(panel.picture, status == 0 || status == 3);
        SetActive(panel.mask, status == 1 || status == 2);
        SetActive(panel.footer, status >= 2);
    }
    SetActive(panel.afterAd, status == 3);
}

// The two callables are the two routes Dispatch can take and have to stay in step: same operation,
// same arguments in the same order.
int GetAdsStatusStatic(int scene, int id) {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetAdsStatusStatic(scene, id); },
                                        [&] { return AdsAndroid::GetAdsStatusStatic(scene, id); });
}

void RemoveAdsWidgetStatic(int index) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.RemoveAdsWidgetStatic(index); },
                                  [&] { AdsAndroid::RemoveAdsWidgetStatic(index); });
}

} // namespace

void InformationFlow::SetCornersSource(Corners corners) { cornersSource() = std::move(corners); }

// Turns points measured up from the bottom into a rectangle measured down from the top. On a
// screen 1920 high, a top-left of (100, 1500), a bottom-left of (100, 1200) and a top-right of
// (500, 1500) give 100, 1920 - 1500 = 420, 500 - 100 = 400 and 1500 - 1200 = 300.
std::vector<int> InformationFlow::PlatformRect(Kelvo::RectTransform& rect) {
    std::array<glm::vec2, 4> corners{};
    if (cornersSource()) {
        corners = cornersSource()(rect);
    } else {
        const auto world = rect.GetWorldCorners(); // bottom-left, top-left, top-right, bottom-right
        // The world corners come in another order than the Corners type promises, so the first two
        // are swapped here. Without that the height would come out negative.
        corners = {glm::vec2(world[1]), glm::vec2(world[0]), glm::vec2(world[2]), glm::vec2(world[3])};
    }
    const auto [topLeft, bottomLeft, topRight, bottomRight] = corners;
    const float height = static_cast<float>(Kelvo::Screen::height());
    return {static_cast<int>(topLeft.x), static_cast<int>(height - topLeft.y), static_cast<int>(topRight.x - topLeft.x),
            static_cast<int>(topLeft.y - bottomLeft.y)};
}

// Only stores the colours. They are sent with the next ShowAds, so a widget already on screen
// keeps the ones it was given.
void InformationFlow::SetInformationFlowUIColor(int titleR, int titleG, int titleB, int backR, int backG, int backB, int actionR,
                                                int actionG, int actionB) {
    TitleColor = {titleR, titleG, titleB};
    ActionBackgroundColor = {backR, backG, backB};
    ActionColor = {actionR, actionG, actionB};
}

// Each return before ShowAds leaves the handle below 0, so a panel that failed or has no ad is
// remembered as the last root but is not touched by the callback or the relayout.
int InformationFlow::ShowInformationFlow(Kelvo::RectTransform& root) {
    // The platform keeps one widget per handle: the one showing goes before
    // the handle is replaced, or it would stay on screen for good.
    if (currInformationFlowId >= 0) RemoveInformationFlow(currInformationFlowId);
    isUseNewInfoFlow = false;
    LstInformationFlowRoot = &root;
    const Panel panel = FindPanel(root);
    if (!panel.picture || !panel.footer) {
        CLog::Error("Ads:信息流面板缺少PictureRect或FooterRect");
        return -1;
    }
    // ApplyStatus does not touch the snowflake, so the show has to hide it itself.
    SetTextAlpha(panel.text, 0.0f);
    SetActive(panel.snowflake, false);
    AdsManager* ads = AdsManager::Instance();
    int status = GetAdsStatusStatic(InformationFlowscene, InformationFlowID);
    // The platform's kind is overruled once ads are removed: 0 makes ApplyStatus bring back the
    // game's picture, and the return below keeps a widget from being requested.
    if (ads && ads->GetRemoveAdsState_Override() == 1) status = 0;
    CLog::AdsLog("Ads:信息流状态=====" + std::to_string(status));
    ApplyStatus(panel, status);
    if (status == 0) return -1;
    return ShowAds(InformationFlowscene, root, *panel.picture, *panel.footer);
}

int InformationFlow::ShowInformationFlowNew(Kelvo::RectTransform& root, int SceneId) {
    if (currInformationFlowId >= 0) RemoveInformationFlow(currInformationFlowId);
    isUseNewInfoFlow = true;
    LstInformationFlowRoot = &root;
    // Kept because the relayout gets no arguments and must ask for the same scene again. The first
    // layout needs no such copy, as its scene is a field.
    lstSceneId_ = SceneId;
    const BoundPanel panel = BindPanel(root);
    if (!panel.picture || !panel.footer) {
        CLog::Error("Ads:信息流面板缺少PictureRect或FooterRect");
        return -1;
    }
    SetActive(panel.afterAd, false);
    SetActive(panel.snowflake, false);
    AdsManager* ads = AdsManager::Instance();
    int status = GetAdsStatusStatic(SceneId, InformationFlowID);
    if (ads && ads->GetRemoveAdsState_Override() == 1) {
        CLog::AdsLog("Ads:去除广告，信息流状态设置成0");
        status = 0;
    }
    CLog::AdsLog("Ads:信息流状态=====" + std::to_string(status));
    ApplyStatus(panel, status);
    if (status == 0) return -1;
    return ShowAds(SceneId, root, *panel.picture, *panel.footer);
}

// Call it after ApplyStatus and with no widget showing: the handle is overwritten here, and an
// earlier one would be lost.
int InformationFlow::ShowAds(int scene, Kelvo::RectTransform& root, Kelvo::SceneObject& picture, Kelvo::SceneObject& footer) {
    std::vector<int> rootRect = PlatformRect(root);
    std::vector<int> pictureRect = PlatformRect(*picture.GetComponent<Kelvo::RectTransform>());
    std::vector<int> footerRect = PlatformRect(*footer.GetComponent<Kelvo::RectTransform>());
    // The root goes out in screen coordinates, but its parts are placed relative to it. With the
    // root at (100, 420), a picture at (120, 450) is sent as (20, 30). Widths and heights stay as
    // they are.
    for (std::vector<int>* part : {&pictureRect, &footerRect}) {
        (*part)[0] -= rootRect[0];
        (*part)[1] -= rootRect[1];
    }
    currInformationFlowId = ZelSDKManager::Dispatch<int>(
        [&](ISDK& sdk) {
            return sdk.ShowAdsStatic(scene, InformationFlowID, rootRect, pictureRect, footerRect, TitleColor,
                                     ActionBackgroundColor, ActionColor);
        },
        [&] {
            return AdsAndroid::ShowAdsStatic(scene, InformationFlowID, rootRect, pictureRect, footerRect, TitleColor,
                                             ActionBackgroundColor, ActionColor);
        });
    return currInformationFlowId;
}

void InformationFlow::RemoveInformationFlow(int id) {
    if (id < 0) return;
    CLog::AdsLog("Ads:InformationFlow====移除信息流[" + std::to_string(currInformationFlowId) + "]");
    RemoveAdsWidgetStatic(currInformationFlowId);
    currInformationFlowId = -1;
}

void InformationFlow::requestGameOverBigAdsCallback(const std::string& data) {
    CLog::AdsLog("Ads:requestGameOverBigAdsCallback" + data);
    const std::string text = Util::DataParseOrEmpty(data).Get("result");
    int result = 0;
    // Text that does not start with a number, or a number too large for an int, counts as 0 and so
    // takes the path of every result other than 3.
    if (std::from_chars(text.data(), text.data() + text.size(), result).ec != std::errc()) result = 0;
    if (currInformationFlowId < 0) {
        CLog::AdsLog("Ads:请求移除信息流失败，信息流ID为小于0");
        return;
    }
    Kelvo::RectTransform* root = LstInformationFlowRoot.get();
    if (isUseNewInfoFlow) {
        // If the panel is gone, all parts are null and the switches below do nothing, yet a result
        // of 3 still gets to the removal of the widget at the end.
        const BoundPanel panel = root ? BindPanel(*root) : BoundPanel{};
        if (result != 3) {
            SetActive(panel.snowflake, false);
            return;
        }
        // Result 3 puts the panel back to the look of kind 0: the game's picture alone, with no
        // mask and no footer.
        SetActive(panel.picture, true);
        for (Kelvo::SceneObject* part : {panel.mask, panel.footer, panel.afterAd}) SetActive(part, false);
    } else {
        const Panel panel = root ? FindPanel(*root) : Panel{};
        if (result != 3) {
            SetActive(panel.snowflake, false);
            return;
        }
        SetEnabled(panel.picture, true);
        SetActive(panel.mask, false);
        SetEnabled(panel.footer, false);
        SetTextAlpha(panel.text, 0.0f);
    }
    RemoveAdsWidgetStatic(currInformationFlowId);
}

Kelvo::Routine InformationFlow::NotifyScreenSizeChanged() {
    if (currInformationFlowId < 0 || !LstInformationFlowRoot) {
        CLog::AdsLog("Ads:InformationFlow====信息流还没有显示，不用处理分辨率变化导致信息流错位问题");
        co_return;
    }
    co_await Kelvo::WaitForSeconds(0.2f);
    CLog::AdsLog("Ads:InformationFlow====屏幕分辨率发生变化,关闭信息流。重新打开一次 Screen.height[" +
                 std::to_string(Kelvo::Screen::height()) + "] Screen.width[" + std::to_string(Kelvo::Screen::width()) + "]");
    // The widget is removed before the panel is looked at, so it leaves the screen even when the
    // panel was destroyed during the wait. The root is read from its handle only after the wait
    // for the same reason.
    RemoveInformationFlow(currInformationFlowId);
    // A panel of the second layout has no first-layout children: it is shown again as it was.
    Kelvo::RectTransform* root = LstInformationFlowRoot.get();
    if (!root) co_return;
    if (isUseNewInfoFlow) ShowInformationFlowNew(*root, lstSceneId_);
    else ShowInformationFlow(*root);
}

} // namespace ZelSDK
