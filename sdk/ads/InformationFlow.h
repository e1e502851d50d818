#pragma once
// ZelSDK::InformationFlow — the native ad the platform draws over a
// placeholder panel of a game screen (the ads manager's information-flow
// operations). It asks the platform which kind of ad it has, switches the
// panel's parts to match, hands the platform the screen rectangles of the
// panel, its picture and its footer, and keeps the handle of the widget shown.
// Two panel layouts: the first finds its parts by child name ("PictureRect",
// "FooterRect", "SnowflakeImg", "PictureMask" made when missing), the second
// by the panel's outlets ("afterAd", "PictureRect", "FooterRect",
// "PictureMask", "SnowflakeImg") and switches whole objects.
//
// One widget at a time: a new show removes the one showing first. A change
// of screen size shows the ad again with the layout it was shown with.
#include "engine/routine/Routine.h"
#include "engine/scene/ObjectRef.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace Kelvo {
class RectTransform;
class SceneObject;
} // namespace Kelvo

namespace ZelSDK {

class InformationFlow {
public:
    // Screen points of a rectangle's corners (top-left, bottom-left,
    // top-right, bottom-right; y up from the bottom); the UI layer plugs in
    // its camera. Without one, the world corners stand in.
    using Corners = std::function<std::array<glm::vec2, 4>(Kelvo::RectTransform&)>;
    static void SetCornersSource(Corners corners);
    // [x, y (down from the top), width, height], each truncated.
    static std::vector<int> PlatformRect(Kelvo::RectTransform& rect);

    int InformationFlowscene = 2;
    int InformationFlowID = 99;
    bool isUseNewInfoFlow = false;
    int currInformationFlowId = -1;
    Kelvo::ObjectRef<Kelvo::RectTransform> LstInformationFlowRoot;
    std::vector<int> TitleColor{0, 0, 0}, ActionBackgroundColor{0, 0, 0}, ActionColor{0, 0, 0};

    void SetInformationFlowUIColor(int titleR, int titleG, int titleB, int backR, int backG, int backB, int actionR, int actionG,
                                   int actionB);
    // The widget handle, or -1 when there is no ad (the panel keeps the game's picture).
    int ShowInformationFlow(Kelvo::RectTransform& root);
    // The second layout, for the platform's scene SceneId.
    int ShowInformationFlowNew(Kelvo::RectTransform& root, int SceneId);
    void RemoveInformationFlow(int id);
    void requestGameOverBigAdsCallback(const std::string& data);
    // Removes and shows the ad again a moment after the screen's size changed.
    Kelvo::Routine NotifyScreenSizeChanged();

private:
    // Hands the panel's rectangles to the platform and keeps the handle.
    int ShowAds(int scene, Kelvo::RectTransform& root, Kelvo::SceneObject& picture, Kelvo::SceneObject& footer);
    // The scene of the last second-layout show, for its relayout.
    int lstSceneId_ = 0;
};

} // namespace ZelSDK
