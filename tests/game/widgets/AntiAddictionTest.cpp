// The anti-addiction notice: once a run, only on Chinese phones, and never
// while the platform shows its common information page.
#include "tests/sdk/SdkTestHost.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/widgets/AntiAddiction.h"
#include "sdk/account/AppUserManager.h"
#include "ui/lang/LangModule.h"

#include <gtest/gtest.h>

using Proj_vemt::AntiAddiction;
using SdkTesting::SdkTestHost;

namespace {

// Builds the notice under a parent of its own on a simulated platform. The language settings and
// the once-a-run mark are static, so they are reset both on the way in and on the way out.
struct NoticeRig {
    explicit NoticeRig(nlohmann::json settings, bool chinesePhone)
        : registered((ZelSDK::AppUserManager::RegisterWithSdk(), true)), host(settings) {
        Framework::LangModule::ResetStaticsForTests();
        // 1 stands for a Chinese phone here and 0 for another. The flag is captured by value
        // because the hook is called after the constructor has returned.
        Framework::LangModule::SetHooks({.systemLanguage = [chinesePhone] { return chinesePhone ? 1 : 0; }});
        // The game language is Chinese in all cases, so a refusal on the other phone comes from
        // the phone's own language.
        Framework::LangModule::LangTypeStatic = Framework::ZH_CN;
        AntiAddiction::ResetRun();
        parent = Kelvo::SceneObject::Create("UIMessage");
        parent->AddComponent<Kelvo::RectTransform>();
        notice = AntiAddiction::Create(*parent);
    }
    ~NoticeRig() {
        Framework::LangModule::ResetStaticsForTests();
        AntiAddiction::ResetRun();
    }
    bool Shown() const { return notice->sceneObject()->activeSelf(); }
    std::string Line() const { return notice->AntiAddictionTxt->sceneObject()->GetComponent<Kelvo::Text>()->text; }

    // Must stay declared before host: members are built in this order, and the account manager has
    // to be registered before the host starts.
    bool registered;
    SdkTestHost host;
    Kelvo::SceneObject* parent = nullptr;
    AntiAddiction* notice = nullptr;
};

TEST(AntiAddiction, ShowsOnceARunOnlyOnAChinesePhone) {
    const struct {
        const char* name;
        nlohmann::json settings;
        bool chinesePhone;
        bool shown;
    } cases[] = {
        {"Chinese phone", nlohmann::json::object(), true, true},
        {"other phone", nlohmann::json::object(), false, false},
        {"common information page", {{"appInfoPageVersion", 2}}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NoticeRig rig(c.settings, c.chinesePhone);
        EXPECT_FALSE(rig.Shown());
        rig.notice->InitAntiAddiction(rig.parent->transform(), {0, 0, 720, 1920}, false, 0);
        // The notice sits 50 units short of the rectangle's height of 1920.
        EXPECT_EQ(rig.notice->sceneObject()->GetComponent<Kelvo::RectTransform>()->anchoredPosition(), glm::vec2(0, -1870));
        rig.notice->ShowAntiAddiction("#FF000080", "");
        EXPECT_EQ(rig.Shown(), c.shown);
        // A refused first show still uses up the run's one show.
        rig.notice->ShowAntiAddiction("", "later");
        EXPECT_EQ(rig.Shown(), c.shown);
        // The one line comes from the second call, even where the first showed nothing.
        EXPECT_EQ(rig.host.Count("已经显示过防沉迷提示了"), 1);
        if (!c.shown) continue;
        EXPECT_EQ(rig.Line(), AntiAddiction::TipsTextWithAge); // no age rating: the text with the age
        const auto color = rig.notice->AntiAddictionTxt->sceneObject()->GetComponent<Kelvo::Text>()->color;
        // The last two digits of the colour are its alpha: 80 in hex is 128, or about 0.502.
        EXPECT_NEAR(color.a, 128 / 255.0f, 1e-3);
        rig.notice->CloseAntiAddiction();
        EXPECT_FALSE(rig.Shown());
    }
}

TEST(AntiAddiction, ACloseBeforeTheShowChangesNothing) {
    NoticeRig rig(nlohmann::json{{"underAgeLimitLevel", 16}}, true);
    // Closing a notice that was not yet shown must neither use up the run's show nor block it.
    rig.notice->CloseAntiAddiction();
    // An unreadable colour is logged once, and the notice still appears.
    rig.notice->ShowAntiAddiction("not a colour", "");
    EXPECT_TRUE(rig.Shown());
    EXPECT_EQ(rig.Line(), AntiAddiction::TipsText); // an age rating: the plain text
    EXPECT_EQ(rig.host.Count("防沉迷文字颜色无法读取"), 1);
}

} // namespace
