#pragma once
// AntiAddiction — the health-advice banner for players who see the game in
// simplified Chinese on a Chinese phone: one line scrolling across a strip at
// the top or bottom of the UI, shown at most once per run. The account
// manager owns it (through IAntiAddiction) and asks for it; the banner
// decides whether it shows.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweener.h"
#include "sdk/account/IAntiAddiction.h"

#include <memory>
#include <string>

namespace Kelvo {
class RectTransform;
class SceneObject;
}

namespace Proj_vemt {

class AntiAddiction : public Kelvo::Component, public ZelSDK::IAntiAddiction {
public:
    static constexpr const char* TipsText =
        "抵制不良游戏,拒绝盗版游戏.注意自我保护,谨防受骗上当.适度游戏益脑,沉迷游戏伤身.合理安排时间,享受健康生活。";
    static constexpr const char* TipsTextWithAge =
        "抵制不良游戏,拒绝盗版游戏.注意自我保护,谨防受骗上当.适度游戏益脑,沉迷游戏伤身.合理安排时间,享受健康生活。"
        "本游戏适合8周岁(含)以上的用户使用，为了您的健康，请合理控制游戏时间。";

    // Builds the banner (a strip with its text, inactive) under the parent.
    static AntiAddiction* Create(Kelvo::SceneObject& parent);
    // One show and one close per run; tests start a new run.
    static void ResetRun() { isShowed = isClosed = false; }

    void InitAntiAddiction(Kelvo::Transform* parent, const ZelSDK::UIRectangle& UIrect, bool isTop, float OffsetY) override;
    void ShowAntiAddiction(const std::string& ContentCorlor, const std::string& txtContent) override;
    void CloseAntiAddiction() override;

    bool isEnable = false;
    std::string content;
    Kelvo::RectTransform* AntiAddictionTxt = nullptr;

protected:
    void OnDestroy() override;

private:
    void Prepare();
    Kelvo::Routine Scroll();

    ZelSDK::UIRectangle uiRect;
    std::shared_ptr<Kelvo::Tweener<glm::vec2>> scrollTween;
    static inline bool isClosed = false;
    static inline bool isShowed = false;
};

} // namespace Proj_vemt
