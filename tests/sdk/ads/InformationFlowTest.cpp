// Information-flow ads over a small panel: what the platform is handed, the
// panel's parts per ad kind, and one widget at a time.
#include "tests/sdk/SdkTestHost.h"

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "sdk/ads/InformationFlow.h"
#include "ui/framework/UIOutlet.h"

#include <gtest/gtest.h>

using namespace ZelSDK;
using SdkTesting::SdkTestHost;

namespace {

// A null parent makes the part a root object. The RectTransform is added here because panel() and
// the corners source work on that component.
Kelvo::SceneObject* Part(const char* name, Kelvo::SceneObject* parent) {
    auto* object = Kelvo::SceneObject::Create(name, parent ? parent->transform() : nullptr);
    object->AddComponent<Kelvo::RectTransform>();
    return object;
}

// Swaps the screen corners for fixed ones, so the expected rectangles can be worked out by hand.
// The corners source is static and its lambda holds this fixture's address, so the destructor has
// to clear it before the fixture goes.
class InformationFlowTest : public ::testing::Test {
protected:
    InformationFlowTest() {
        root = Part("AdPanel", nullptr);
        picture = Part("PictureRect", root);
        picture->AddComponent<Kelvo::Image>();
        Part("Title", picture)->AddComponent<Kelvo::Text>();
        footer = Part("FooterRect", root);
        footer->AddComponent<Kelvo::Image>();
        // Screen corners by part: the panel at x 100, its picture at x 130, its footer at x 110.
        InformationFlow::SetCornersSource([this](Kelvo::RectTransform& rect) {
            // The corners come in the order left top, left bottom, right top, right bottom, so a
            // part is 400 wide and 300 high. Whatever is neither root nor picture takes the
            // footer's values, x 110 and top 900, and that includes the parts of the second
            // layout.
            const float x = rect.sceneObject() == root ? 100.f : rect.sceneObject() == picture ? 130.f : 110.f;
            const float top = rect.sceneObject() == root ? 1000.f : 900.f;
            return std::array<glm::vec2, 4>{glm::vec2(x, top), glm::vec2(x, top - 300), glm::vec2(x + 400, top), glm::vec2(x + 400, top - 300)};
        });
    }
    ~InformationFlowTest() override { InformationFlow::SetCornersSource({}); }
    AdsManager& ads() { return *AdsManager::Instance(); }
    Kelvo::RectTransform& panel() { return *root->GetComponent<Kelvo::RectTransform>(); }
    // Looks the mask up anew on every call and gives null until a show has made one.
    Kelvo::SceneObject* mask() const {
        auto* found = picture->transform()->Find("PictureMask");
        return found ? found->sceneObject() : nullptr;
    }
    // The result points into the platform's own record and keeps its order. A list taken earlier
    // does not grow, so tests ask again after further calls.
    std::vector<const Platform::SimulatedPlatform::Call*> Calls(const std::string& method) const {
        std::vector<const Platform::SimulatedPlatform::Call*> found;
        for (const auto& call : host.platform->calls())
            if (call.method == method) found.push_back(&call);
        return found;
    }

    SdkTestHost host;
    Kelvo::SceneObject* root = nullptr;
    Kelvo::SceneObject* picture = nullptr;
    Kelvo::SceneObject* footer = nullptr;
};

TEST_F(InformationFlowTest, HandsThePlatformThePanelAndItsPartsRelativeToIt) {
    const int handle = ads().ShowInformationFlow(panel());
    EXPECT_GE(handle, 0);
    const auto shows = Calls("showAdsStatic");
    ASSERT_EQ(shows.size(), 1u);
    const auto rootRect = Platform::JavaAs<std::vector<int>>(shows[0]->args[2]);
    const auto pictureRect = Platform::JavaAs<std::vector<int>>(shows[0]->args[3]);
    const int height = Kelvo::Screen::height();
    // The corners' y grows upwards, but the platform gets the distance from the top of the screen:
    // the panel's top edge at 1000 becomes height - 1000. The width is 500 - 100 = 400, the height
    // 1000 - 700 = 300.
    EXPECT_EQ(rootRect, (std::vector<int>{100, height - 1000, 400, 300}));
    // Measured from the panel's top left corner: 130 - 100 = 30 to the right and 1000 - 900 = 100
    // down.
    EXPECT_EQ(pictureRect, (std::vector<int>{30, 100, 400, 300}));
    // The mask made for the picture covers it; kind 3 shows the picture, footer and text.
    ASSERT_NE(mask(), nullptr);
    auto* rect = mask()->GetComponent<Kelvo::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect->anchorMax(), glm::vec2(1, 1));
    EXPECT_FALSE(mask()->activeSelf());
    EXPECT_TRUE(footer->GetComponent<Kelvo::Image>()->enabled());
    EXPECT_FLOAT_EQ(picture->GetComponentInChildren<Kelvo::Text>()->color.a, 1.0f);
}

TEST_F(InformationFlowTest, ASecondShowRemovesTheWidgetShowingFirst) {
    const int first = ads().ShowInformationFlow(panel());
    const int second = ads().ShowInformationFlow(panel());
    EXPECT_NE(first, second);
    const auto removed = Calls("removeAdsWidgetStatic");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(Platform::JavaAs<int>(removed[0]->args[0]), first);
    // The mask made by the first show is reused.
    int masks = 0;
    for (int i = 0; i < picture->childCount(); ++i) masks += picture->GetChild(i)->name() == "PictureMask";
    EXPECT_EQ(masks, 1);
}

TEST_F(InformationFlowTest, NoAdWhenAdsAreRemovedAndTheGamesPictureStays) {
    host.platform->install().SetRemoveAdsState(1);
    // The checks here are EXPECT, not ASSERT: a failure must not leave the test before the install
    // state is set back.
    EXPECT_EQ(ads().ShowInformationFlow(panel()), -1);
    EXPECT_TRUE(Calls("showAdsStatic").empty());
    EXPECT_TRUE(picture->GetComponent<Kelvo::Image>()->enabled());
    EXPECT_FALSE(footer->GetComponent<Kelvo::Image>()->enabled());
    EXPECT_EQ(host.Count("Ads:信息流状态=====0"), 1);
    // The install record outlives the host: later cases play with ads.
    host.platform->install().SetRemoveAdsState(0);
}

// The argument decides whether something is removed, not what: -1 makes no call and leaves the
// current id at 7, while 5 removes widget 7 and sets the id to -1.
TEST_F(InformationFlowTest, RemovalAlwaysTakesTheCurrentWidget) {
    ads().informationFlow().currInformationFlowId = 7;
    ads().RemoveInformationFlow(-1);
    EXPECT_TRUE(Calls("removeAdsWidgetStatic").empty());
    ads().RemoveInformationFlow(5);
    const auto removed = Calls("removeAdsWidgetStatic");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(Platform::JavaAs<int>(removed[0]->args[0]), 7);
    EXPECT_EQ(ads().informationFlow().currInformationFlowId, -1);
}

TEST_F(InformationFlowTest, AScreenSizeChangeShowsTheAdAgainAfterAMoment) {
    ads().NotifyScreenSizeChanged();
    EXPECT_EQ(host.Count("信息流还没有显示"), 1);
    ads().ShowInformationFlow(panel());
    ads().NotifyScreenSizeChanged();
    // The new show is delayed: 0.1 s after the change there is still one show call, and by 0.3 s
    // the old widget is removed and the second show is made.
    host.Seconds(0.1);
    EXPECT_EQ(Calls("showAdsStatic").size(), 1u);
    host.Seconds(0.2);
    EXPECT_EQ(Calls("removeAdsWidgetStatic").size(), 1u);
    EXPECT_EQ(Calls("showAdsStatic").size(), 2u);
}

TEST_F(InformationFlowTest, AWithdrawnAdRestoresThePanel) {
    ads().ShowInformationFlow(panel());
    // The result code is text inside the JSON, not a number. With 3 the widget is removed and the
    // panel goes back to the game's picture.
    ads().informationFlow().requestGameOverBigAdsCallback(R"({"result":"3"})");
    EXPECT_TRUE(picture->GetComponent<Kelvo::Image>()->enabled());
    EXPECT_FALSE(footer->GetComponent<Kelvo::Image>()->enabled());
    EXPECT_EQ(Calls("removeAdsWidgetStatic").size(), 1u);
}

// The second layout: a panel whose parts are its outlets, placed anywhere
// below it (here one level deeper than the first layout would look).
class NewInformationFlowTest : public InformationFlowTest {
protected:
    // The base constructor has run already, so root exists. The outlet names differ from the
    // object names (PictureRect is the object Picture), so finding the parts depends on the
    // outlets.
    NewInformationFlowTest() {
        Kelvo::SceneObject* body = Part("Body", root);
        auto bind = [&](const char* name, Kelvo::SceneObject* object) {
            outlets.push_back({name, "GameObject", object});
            return object;
        };
        newPicture = bind("PictureRect", Part("Picture", body));
        newFooter = bind("FooterRect", Part("Footer", body));
        newMask = bind("PictureMask", Part("Mask", newPicture));
        afterAd = bind("afterAd", Part("After", body));
        snowflake = bind("SnowflakeImg", Part("Snow", body));
        root->AddComponent<Framework::UIOutlet>()->outletInfos = outlets;
    }
    // Which of picture, mask, footer, afterAd are active.
    std::array<bool, 4> Parts() const {
        // activeSelf reads the part's own switch and ignores its parents. Kind 1 needs that: its
        // mask is on below a picture that is off.
        return {newPicture->activeSelf(), newMask->activeSelf(), newFooter->activeSelf(), afterAd->activeSelf()};
    }
    std::vector<Framework::OutletInfo> outlets;
    Kelvo::SceneObject *newPicture, *newFooter, *newMask, *afterAd, *snowflake;
};

TEST_F(NewInformationFlowTest, EachAdKindSwitchesWholeParts) {
    const struct {
        int status;
        std::array<bool, 4> parts;
        bool shown;
    } cases[] = {
        {0, {true, false, false, false}, false}, {1, {false, true, false, false}, true},
        {2, {false, true, true, false}, true},   {3, {true, false, true, true}, true},
        {7, {true, true, true, false}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The parts start active in each case, so one that is expected off must have been switched
        // off by this very show.
        for (auto* part : {newPicture, newMask, newFooter, afterAd, snowflake}) part->SetActive(true);
        const int scene = 40 + c.status;
        // Registered anew per case to answer with this row's status. The scene, 40 + status,
        // differs from row to row and is checked here and again in the show call.
        Platform::JavaBridge::RegisterMethod("com.common.game.GameActHelper", "getAdsStatusStatic",
                                             [&](const Platform::JavaArgs& args) {
                                                 EXPECT_EQ(Platform::JavaAs<int>(args[0]), scene);
                                                 return Platform::JavaValue{c.status};
                                             });
        const int handle = ads().ShowInformationFlowNew(panel(), scene);
        EXPECT_EQ(Parts(), c.parts);
        EXPECT_FALSE(snowflake->activeSelf());
        EXPECT_EQ(handle >= 0, c.shown);
        // Status 0 comes first and gives no handle, so there may be no show call yet, and back()
        // on an empty vector is undefined.
        if (c.shown) { EXPECT_EQ(Platform::JavaAs<int>(Calls("showAdsStatic").back()->args[0]), scene); }
    }
    EXPECT_EQ(mask(), nullptr) << "the second layout makes no mask of its own";
}

TEST_F(NewInformationFlowTest, RemovedAdsKeepTheGamesPicture) {
    host.platform->install().SetRemoveAdsState(1);
    EXPECT_EQ(ads().ShowInformationFlowNew(panel(), 5), -1);
    EXPECT_EQ(Parts(), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(host.Count("Ads:去除广告，信息流状态设置成0"), 1);
    host.platform->install().SetRemoveAdsState(0);
}

TEST_F(NewInformationFlowTest, AWithdrawalAndARelayoutKeepTheSecondLayout) {
    const int first = ads().ShowInformationFlowNew(panel(), 5);
    ASSERT_GE(first, 0);
    ads().informationFlow().requestGameOverBigAdsCallback(R"({"result":"3"})");
    EXPECT_EQ(Parts(), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(Calls("removeAdsWidgetStatic").size(), 1u);
    // After a change of screen size the panel is shown again as it was: its
    // scene, its outlets; the first layout's look-up would find no parts here.
    ads().NotifyScreenSizeChanged();
    host.Seconds(0.3);
    const auto shows = Calls("showAdsStatic");
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(Platform::JavaAs<int>(shows[1]->args[0]), 5);
    EXPECT_EQ(Parts(), (std::array<bool, 4>{true, false, true, true}));
    EXPECT_EQ(host.Count("Ads:信息流面板缺少PictureRect或FooterRect"), 0);
}

} // namespace
