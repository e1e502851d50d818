#pragma once
// ZelSDK::InformationFlow — the native ad the platform draws over a
// placeholder panel of a game screen (the ads manager's information-flow
// operations). It asks the platform which kind of ad it has, switches the
// panel's parts to match, hands the platform the screen rectangles of the
// panel, its picture and its footer, and keeps the handle of the widget shown.
//
// One widget at a time: a new show removes the one showing first.
#include "engine/routine/Routine.h"
#include "engine/scene/ObjectRef.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace Kelvo {
class RectTransform;
}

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
    void RemoveInformationFlow(int id);
    void requestGameOverBigAdsCallback(const std::string& data);
    // Removes and shows the ad again a moment after the screen's size changed.
    Kelvo::Routine NotifyScreenSizeChanged();
};

} // namespace ZelSDK
