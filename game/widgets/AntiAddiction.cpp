/*
 * Builds a strip in code and moves one line of text across it in an endless loop. Create leaves
 * the strip hidden and its tween paused; InitAntiAddiction places it, ShowAntiAddiction checks the
 * phone and the info page version, sets text and colour and starts Scroll, and CloseAntiAddiction
 * hides it again. Init has to come before Show, because it stores the width Scroll needs and does
 * nothing once isShowed is set. The isShowed and isClosed flags are static, so they hold for the
 * run and not for one banner.
 */
#include "game/widgets/AntiAddiction.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/tween/UITweens.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "ui/framework/UIUtils.h"
#include "ui/lang/LangModule.h"

#include <optional>

namespace Proj_vemt {
namespace {

constexpr float kStripHeight = 50.0f;
constexpr float kScrollSeconds = 20.0f;

// "#RRGGBB" or "#RRGGBBAA" (the "#" optional); none when it does not read.
std::optional<Kelvo::Color> HtmlColor(std::string text) {
    if (!text.empty() && text.front() == '#') text.erase(0, 1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Each pair of digits fills one channel in order, so six digits leave alpha at the 1 set here:
    // "#FF8000" gives 1, 128/255 (about 0.5), 0 and 1.
    Kelvo::Color color{1, 1, 1, 1};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        unsigned value = 0;
        for (char c : text.substr(i * 2, 2)) {
            const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                              : (c >= 'a' && c <= 'f')                   ? c - 'a' + 10
                              : (c >= 'A' && c <= 'F')                   ? c - 'A' + 10
                                                                         : -1;
            // One bad digit rejects the whole text, so the caller keeps its white and not a
            // half-read colour.
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        color[static_cast<int>(i)] = static_cast<float>(value) / 255.0f;
    }
    return color;
}

} // namespace

AntiAddiction* AntiAddiction::Create(Kelvo::SceneObject& parent) {
    Kelvo::SceneObject* strip = Kelvo::SceneObject::Create("AntiAddiction", parent.transform());
    auto* rect = strip->AddComponent<Kelvo::RectTransform>();
    // Anchors and pivot sit at the top left, so InitAntiAddiction can place the strip by its
    // distance from the parent's top, with y negative downwards.
    rect->setAnchorMin({0, 1});
    rect->setAnchorMax({0, 1});
    rect->setPivot({0, 1});
    rect->setSizeDelta({720, kStripHeight});
    auto* band = strip->AddComponent<Kelvo::Image>();
    band->color = {0, 0, 0, 0.45f};
    band->raycastTarget = false;
    Kelvo::SceneObject* line = Kelvo::SceneObject::Create("AntiAddictionTxt", strip->transform());
    auto* lineRect = line->AddComponent<Kelvo::RectTransform>();
    lineRect->setAnchorMin({0, 0.5f});
    lineRect->setAnchorMax({0, 0.5f});
    lineRect->setPivot({0, 0.5f});
    lineRect->setSizeDelta({2600, kStripHeight});
    // The line's left edge starts at 720, the strip's initial width, so the text comes in from the
    // right.
    lineRect->setAnchoredPosition({720, 0});
    auto* text = line->AddComponent<Kelvo::Text>();
    text->fontSize = 26;
    text->alignment = Kelvo::TextAnchor::MiddleLeft;
    text->horizontalOverflow = Kelvo::HorizontalWrapMode::Overflow;
    text->raycastTarget = false;
    text->language = "zh-Hans";
    auto* banner = strip->AddComponent<AntiAddiction>();
    banner->AntiAddictionTxt = lineRect;
    banner->Prepare();
    return banner;
}

// What the template's start does: the text by age, the scroll ready and paused, the banner hidden.
void AntiAddiction::Prepare() {
    ZelSDK::AppUserManager* users = ZelSDK::AppUserManager::Instance();
    // Without a user manager, or at limit level 0, the longer text with the age line is chosen;
    // ShowAntiAddiction replaces either one when it is given a text.
    content = users && users->GetUnderAgeLimitLevelStatic() != 0 ? TipsText : TipsTextWithAge;
    if (AntiAddictionTxt) {
        // The end point is a placeholder that Scroll replaces once the text's width can be
        // measured. Auto-kill is off because Scroll restarts this same tween later.
        scrollTween = Kelvo::UITweens::DOAnchorPos(*AntiAddictionTxt, {100, 100}, kScrollSeconds);
        scrollTween->SetAutoKill(false)->SetEase(Kelvo::Ease::Linear);
        scrollTween->Pause();
        scrollTween->SetLoops(-1, Kelvo::LoopType::Restart);
    }
    sceneObject()->SetActive(false);
}

void AntiAddiction::OnDestroy() {
    // The tween loops without end, so it would not finish by itself when the component goes.
    if (scrollTween) scrollTween->Kill(false);
    scrollTween.reset();
}

void AntiAddiction::InitAntiAddiction(Kelvo::Transform* parent, const ZelSDK::UIRectangle& UIrect, bool isTop, float OffsetY) {
    if (isShowed) return;
    uiRect = UIrect;
    if (parent) sceneObject()->transform()->SetParent(parent, false);
    // Over the game's windows, under the phone's own screens and the rating prompt.
    Framework::UIUtils::SortAboveWindows(*sceneObject(), 20);
    sceneObject()->transform()->setLocalScale(glm::vec3(1.0f));
    float width = UIrect.width;
    // BangsPixel is added once for each side: a width of 1280 with 60 pixels gives 1400. uiRect
    // keeps the width without this addition.
    if (Framework::AppSetting::IsBangs && !Framework::AppSetting::IsPortrait) width += 2 * Framework::AppSetting::BangsPixel;
    auto* rect = sceneObject()->GetComponent<Kelvo::RectTransform>();
    rect->setSizeDelta({width, rect->sizeDelta().y});
    // For the bottom the strip's own height is taken off: a height of 1280 with OffsetY 0 gives y
    // = -1230, so the strip fills the last 50 units.
    rect->setAnchoredPosition(isTop ? glm::vec2(0, OffsetY) : glm::vec2(0, -(UIrect.height - kStripHeight + OffsetY)));
}

void AntiAddiction::ShowAntiAddiction(const std::string& ContentCorlor, const std::string& txtContent) {
    if (isShowed) {
        Framework::CLog::Log("已经显示过防沉迷提示了");
        return;
    }
    // Set before the checks below, so a show that they refuse also uses up the run's one try.
    isShowed = true;
    isEnable = Framework::LangModule::CheckIsChinaPhone();
    ZelSDK::SDKToolManager* tools = ZelSDK::SDKToolManager::Instance();
    if (tools && tools->GetAppInfoPageVersion() == 2) {
        Framework::CLog::Log("显示防沉迷失败----启用公共信息页");
        isEnable = false;
    }
    if (!isEnable) return;
    Kelvo::Color color{1, 1, 1, 1};
    if (!ContentCorlor.empty()) {
        if (auto parsed = HtmlColor(ContentCorlor)) color = *parsed;
        else Framework::CLog::Warning("防沉迷文字颜色无法读取，使用白色：" + ContentCorlor);
    }
    if (!txtContent.empty()) content = txtContent;
    if (auto* text = AntiAddictionTxt ? AntiAddictionTxt->sceneObject()->GetComponent<Kelvo::Text>() : nullptr) {
        text->text = content;
        text->color = color;
    }
    sceneObject()->SetActive(true);
    StartRoutine(Scroll());
}

Kelvo::Routine AntiAddiction::Scroll() {
    co_await Kelvo::WaitFrame(); // the text's layout has its width by now
    if (!scrollTween || !AntiAddictionTxt) co_return;
    auto* text = AntiAddictionTxt->sceneObject()->GetComponent<Kelvo::Text>();
    const float width = text ? text->preferredWidth() : AntiAddictionTxt->rect().width;
    // A text 2000 wide on a UI 720 wide ends at x = -2720. The text has left the strip at -2000,
    // and the remaining 720 units are an empty pause before the loop starts over.
    scrollTween->ChangeEndValue(glm::vec2(-(width + uiRect.width), 0), false);
    scrollTween->Restart();
    scrollTween->Play();
}

void AntiAddiction::CloseAntiAddiction() {
    // Does nothing before a show was asked for, or after the first close.
    if (!isShowed || isClosed) return;
    sceneObject()->SetActive(false);
    if (scrollTween) scrollTween->Kill(false);
    isClosed = true;
}

} // namespace Proj_vemt
