/*
 * Derives a notch margin from the screen's aspect ratio and insets a rectangle by it. Start runs
 * ApplyBangsOffset once on the component's own object. The margin reaches AppSetting before any
 * early return, so other code can read it even when no rectangle is moved.
 */
#include "ui/widgets/AdaptiveBangs.h"

#include "data/settings/AppSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"

#include <sstream>

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(AdaptiveBangs, "AdaptiveBangs")

float AdaptiveBangs::GetScreenRatio() {
    const float w = static_cast<float>(Kelvo::Screen::width());
    const float h = static_cast<float>(Kelvo::Screen::height());
    const float ratio = AppSetting::IsPortrait ? h / w : w / h;
    std::ostringstream line;
    line << "宽高比：" << ratio;
    Kelvo::Log::Info(line.str());
    currScreenRote = ratio;
    return ratio;
}

void AdaptiveBangs::ApplyBangsOffset(Kelvo::SceneObject* target) {
    // In landscape, 2400 x 1080 gives about 2.22 and a margin of 85; 1920 x 1080 gives about 1.78
    // and 0, as does exactly 2:1.
    const int margin = GetScreenRatio() > 2.0f ? kBangsMargin : 0;
    Kelvo::Log::Info("刘海屏适配高度:" + std::to_string(margin));
    AppSetting::BangsPixel = static_cast<float>(margin);
    AppSetting::IsBangs = margin != 0;
    if (!IsNeedAdaptiveBangs || !target) return;
    auto* rect = target->GetComponent<Kelvo::RectTransform>();
    if (!rect) return;
    const auto m = static_cast<float>(margin);
    // The margin is added to the present offsets, so each further call insets the rectangle again.
    glm::vec2 min = rect->offsetMin();
    glm::vec2 max = rect->offsetMax();
    if (AppSetting::IsPortrait) {
        max.y -= m;
        if (IsDoubleEnded) min.y += m;
    } else {
        min.x += m;
        if (IsDoubleEnded) max.x -= m;
    }
    rect->setOffsetMin(min);
    rect->setOffsetMax(max);
}

} // namespace Framework
