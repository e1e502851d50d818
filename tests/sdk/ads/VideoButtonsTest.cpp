/*
 * Runs the UI and model video buttons against a simulated platform and checks when they show, what
 * a click starts and which callbacks answer. The fixture loads a table of three rows, and Button()
 * makes a button for one row whose outcomes collect in results and clicks. Platform messages and
 * video answers arrive in later frames, so the tests advance the host before they look. The last
 * two cases work without the fixture, on the table's reader and on the plain button's click
 * filter.
 */
#include "tests/sdk/SdkTestHost.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "sdk/ads/VideoBtnManager.h"
#include "sdk/ads/ZelVideoBtn.h"

#include <gtest/gtest.h>

using namespace ZelSDK;
using Framework::SDK::BtnShowType;
using Framework::SDK::VideoBtnData;
using Framework::Tools::BtnState;
using Framework::Tools::ModelVideoBtn;
using Framework::Tools::UIVideoBtn;
using SdkTesting::SdkTestHost;

namespace {

class VideoButtonsTest : public ::testing::Test {
protected:
    VideoButtonsTest() {
        std::map<int, VideoBtnData> rows;
        rows[1] = VideoBtnData{1, VideFlag::Flag1, BtnShowType::SingleShow, 7, "p1", "p2", ""};
        rows[2] = VideoBtnData{2, VideFlag::Flag2, BtnShowType::MultipleShow, -1, "", "", "revive"};
        // This row stays hidden until it is asked for. Ids outside 1 to 3 have no row, which the
        // test with 99 relies on.
        rows[3] = VideoBtnData{3, VideFlag::Flag1, BtnShowType::Condition, -1, "", "", ""};
        Framework::SDK::VideoBtnManager::SetVideoBtnData(rows);
        host.Frames(1); // the click actions of the switches
    }
    // The object is inactive while the component is added and videoID is set, so the button first
    // becomes active with its row already chosen. The two callbacks follow after that and feed
    // results and clicks.
    template <class T> T* Button(int id, const char* name = "Video") {
        auto* object = Kelvo::SceneObject::Create(name);
        object->SetActive(false);
        T* button = object->AddComponent<T>();
        button->videoID = id;
        object->SetActive(true);
        button->AddVideoPlayCallBack([this](bool success) { results.push_back(success); });
        button->AddVideoBtnEvent([this](bool plays) { clicks.push_back(plays); });
        return button;
    }
    // Passes the time in which the simulated video plays and its answer comes back.
    void WatchTheVideo() {
        host.Seconds(0.3);
        host.Frames(2);
    }

    SdkTestHost host;
    std::vector<bool> results;
    // Holds true for a click that starts a video and false for one that meets the not-ready state.
    // A click refused by a cooldown adds nothing.
    std::vector<bool> clicks;
};

TEST_F(VideoButtonsTest, UiButtonFollowsThePlatformsVideoState) {
    UIVideoBtn* button = Button<UIVideoBtn>(1);
    host.Frames(1);
    EXPECT_EQ(button->ButtonState(), BtnState::Active);
    struct Step {
        bool ready;
        const char* status;
        BtnState state;
        bool visible;
    };
    for (const Step s : {Step{false, "1", BtnState::ActiveNotClick, true}, Step{true, "2", BtnState::Active, true}}) {
        SCOPED_TRACE(s.status);
        host.platform->SetVideoAvailability(s.ready, s.status);
        host.Frames(1);
        EXPECT_EQ(button->ButtonState(), s.state);
        EXPECT_EQ(button->sceneObject()->activeSelf(), s.visible);
    }
    // The platform switches videos off later in the run: the button goes.
    host.platform->state().videoOffered = false;
    host.platform->SetVideoAvailability(false, "0");
    host.Frames(1);
    EXPECT_FALSE(button->sceneObject()->activeSelf());
}

TEST_F(VideoButtonsTest, ButtonsMadeAfterTheSwitchCameBackOnShow) {
    host.platform->state().videoOffered = false;
    UIVideoBtn* early = Button<UIVideoBtn>(1, "Early");
    host.Frames(1);
    ASSERT_FALSE(early->sceneObject()->activeSelf()) << "videos are off";
    host.platform->state().videoOffered = true; // back on, with no status message
    // Made while videos are on again, so the earlier switch-off must not stick to these two.
    UIVideoBtn* later = Button<UIVideoBtn>(1, "Later");
    ModelVideoBtn* model = Button<ModelVideoBtn>(2, "LaterModel");
    host.Frames(1);
    EXPECT_TRUE(later->sceneObject()->activeSelf());
    EXPECT_TRUE(model->sceneObject()->activeSelf());
}

TEST_F(VideoButtonsTest, ClickStartsOneVideoAndHandsTheResultOnce) {
    UIVideoBtn* button = Button<UIVideoBtn>(1);
    host.Frames(1);
    button->OnPointerClick();
    button->OnPointerClick(); // within 1 s: the play cooldown answers first
    EXPECT_EQ(host.Count("目前正处于视频播放CD中"), 1);
    WatchTheVideo();
    // One entry for two clicks: the refused one raises no click event.
    EXPECT_EQ(clicks, std::vector<bool>{true});
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(host.platform->CallCount("showVideoStatic"), 1);
    EXPECT_EQ(host.NewEvents("video_click").size(), 1u);
    EXPECT_EQ(host.NewEvents("video_success").size(), 1u);

    UIVideoBtn* other = Button<UIVideoBtn>(1, "Other");
    host.Seconds(2);
    other->OnPointerClick(); // 3 s after the first video: the class-wide cooldown holds
    EXPECT_EQ(host.Count("目前正处于视频播放CD中"), 2);
    // With these 3 s about 5.3 s have passed since the first click (0.3 + 2 + 3), and the cooldown
    // shared by the buttons is over.
    host.Seconds(3);
    other->OnPointerClick();
    WatchTheVideo();
    EXPECT_EQ(host.platform->CallCount("showVideoStatic"), 2);
}

TEST_F(VideoButtonsTest, APressOfTheObjectsButtonPlaysTheVideo) {
    // A player's tap reaches the Button on the object, not the video button.
    auto* object = Kelvo::SceneObject::Create("Tapped");
    object->SetActive(false);
    // Added before the video button and while the object is inactive, so it is in place when the
    // video button becomes active.
    auto* press = object->AddComponent<Kelvo::Button>();
    UIVideoBtn* button = object->AddComponent<UIVideoBtn>();
    button->videoID = 1;
    object->SetActive(true);
    button->AddVideoPlayCallBack([this](bool success) { results.push_back(success); });
    host.Frames(1);
    press->onClick.Invoke();
    WatchTheVideo();
    EXPECT_EQ(host.platform->CallCount("showVideoStatic"), 1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(VideoButtonsTest, NotClickableButtonShowsTheNoAdToastAndStartsNothing) {
    host.platform->SetVideoAvailability(false, "1");
    UIVideoBtn* button = Button<UIVideoBtn>(1);
    host.Frames(2);
    ASSERT_EQ(button->ButtonState(), BtnState::ActiveNotClick);
    // Drops the calls made at start-up, so the counts below come from the two clicks.
    host.platform->ClearRecords();
    button->OnPointerClick();
    button->OnPointerClick();
    EXPECT_EQ(host.Count("目前正处于视频点击CD中"), 1);
    // The second click falls to the click cooldown, so it adds no entry and no second toast.
    EXPECT_EQ(clicks, std::vector<bool>{false});
    EXPECT_EQ(host.platform->CallCount("showToast"), 1);
    EXPECT_EQ(host.platform->CallCount("showVideoStatic"), 0);
}

TEST_F(VideoButtonsTest, EnableGuardRunsOnRealTime) {
    UIVideoBtn* button = Button<UIVideoBtn>(1);
    host.Frames(1);
    Kelvo::Time::setTimeScale(0); // a paused game
    // Lets the guard started by the first activation run out. Game time stands still at scale 0,
    // so a guard counting scaled time would still be closed after this.
    host.Seconds(0.6);
    host.platform->ClearRecords();
    button->sceneObject()->SetActive(false);
    button->sceneObject()->SetActive(true);
    EXPECT_EQ(host.Count("激励视频多次激活，CD未好"), 0);
    button->sceneObject()->SetActive(false);
    button->sceneObject()->SetActive(true); // within 0.5 s
    EXPECT_EQ(host.Count("激励视频多次激活，CD未好"), 1);
    // The time scale is global and would freeze later tests.
    Kelvo::Time::setTimeScale(1);
}

TEST_F(VideoButtonsTest, ResetToAValidRowShowsTheButtonAgain) {
    UIVideoBtn* button = Button<UIVideoBtn>(99); // no such row
    host.Frames(1);
    EXPECT_FALSE(button->sceneObject()->activeSelf());
    // The object is inactive by now, so the reset itself has to bring it back; the button gets no
    // other call.
    button->ResetVideoBtnData(1);
    host.Frames(1);
    EXPECT_TRUE(button->sceneObject()->activeSelf());
    EXPECT_EQ(button->ButtonState(), BtnState::Active);
}

TEST_F(VideoButtonsTest, CustomReportTextsKeepTheRow) {
    auto* object = Kelvo::SceneObject::Create("Custom");
    object->SetActive(false);
    UIVideoBtn* button = object->AddComponent<UIVideoBtn>();
    button->videoID = 1;
    // Set before the object becomes active. The text replaces the name in the click report, while
    // row 1 still decides whether the button shows.
    button->SetVideoBtnData("shop_coins", "a", "b");
    object->SetActive(true);
    host.Frames(1);
    EXPECT_TRUE(object->activeSelf());
    button->OnPointerClick();
    ASSERT_EQ(host.NewEvents("video_click").size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(host.NewEvents("video_click")[0]).value("video_name", ""), "shop_coins");
}

TEST_F(VideoButtonsTest, ConditionButtonShowsOnlyWhenAsked) {
    UIVideoBtn* button = Button<UIVideoBtn>(3);
    host.Frames(1);
    EXPECT_FALSE(button->sceneObject()->activeSelf());
    // The question has a side effect: besides answering true, it makes the button's object active.
    EXPECT_TRUE(button->CheckCanShowVideo());
    EXPECT_TRUE(button->sceneObject()->activeSelf());
}

TEST_F(VideoButtonsTest, ModelButtonComesBackAfterBeingHidden) {
    ModelVideoBtn* button = Button<ModelVideoBtn>(2);
    host.Frames(1);
    // The first step hides the button and the second brings it back, so it has to hear the
    // platform's message while its own object is inactive.
    for (const auto& [status, visible, state] :
         {std::tuple{"0", false, BtnState::Hide}, std::tuple{"2", true, BtnState::Active},
          std::tuple{"1", true, BtnState::ActiveNotClick}, std::tuple{"2", true, BtnState::Active}}) {
        SCOPED_TRACE(status);
        // The status is a char pointer, so it is turned into a string to compare the text and not
        // the addresses.
        host.platform->SetVideoAvailability(std::string(status) == "2", status);
        host.Frames(1);
        EXPECT_EQ(button->sceneObject()->activeSelf(), visible);
        EXPECT_EQ(button->ButtonState(), state);
    }
    button->OnMouseUpAsButton();
    WatchTheVideo();
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(VideoButtonsTest, ResultForADestroyedButtonIsDropped) {
    ModelVideoBtn* button = Button<ModelVideoBtn>(2);
    host.Frames(1);
    // The video is under way when the object is destroyed, so its result finds the callback's
    // owner gone and must not be delivered.
    button->ClickVideoBtn();
    Kelvo::Object::Destroy(button->sceneObject());
    WatchTheVideo(); // the answer arrives after the button is gone
    EXPECT_TRUE(results.empty());
}

TEST_F(VideoButtonsTest, RewardReportNamesTheVideoKind) {
    UIVideoBtn* button = Button<UIVideoBtn>(1); // kind 0, no report label
    host.Frames(1);
    host.platform->ClearRecords();
    button->OnPointerClick();
    WatchTheVideo();
    std::vector<std::string> rewards;
    for (const auto& event : host.platform->events()) {
        if (event.method == "onEvent") rewards.push_back(event.id + "|" + event.data + "|" + std::to_string(event.value));
    }
    EXPECT_EQ(rewards, std::vector<std::string>{"videoreward|Reze|1"});
}

// The table ships in the configuration bundle's "Datas" form; a bare array
// is read as well.
TEST(VideoBtnTable, ReadsTheDatasFormAndABareArray) {
    using Framework::SDK::VideoBtnManager;
    for (const std::string& text : {std::string(R"({"Datas":[{"id":2,"Video_param1":"ProcessRewardUI"}]})"),
                                   std::string(R"([{"id":2,"Video_param1":"ProcessRewardUI"}])")}) {
        SCOPED_TRACE(text);
        // Drops the table of the pass before; otherwise its row 2 could answer for the second
        // form.
        VideoBtnManager::ResetVideoBtnTable();
        VideoBtnManager::SetConfigSource([text](const std::string& table) -> std::optional<std::string> {
            if (table == "VideoBtnConfig") return text;
            return std::nullopt;
        });
        const VideoBtnData* row = VideoBtnManager::GetVideoBtnData(2);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Video_param1, "ProcessRewardUI");
    }
    // Source and table are static, so both are cleared for the tests that follow.
    VideoBtnManager::SetConfigSource(nullptr);
    VideoBtnManager::ResetVideoBtnTable();
}

// The three-state filter of the plain video button, made by name as a scene
// names it: an active button clicks, a not-ready one raises TSonClick, a
// hidden one ignores the click; a submit always clicks and logs it.
TEST(ZelVideoBtnTest, FiltersClicksByItsState) {
    SdkTestHost host;
    // A scene finds the component by this name, so the registration has to exist under it.
    const Kelvo::ComponentRegistry::Entry* entry = Kelvo::ComponentRegistry::Find("ZelVideoBtn");
    ASSERT_NE(entry, nullptr);
    auto* button = Kelvo::SceneObject::Create("Video")->AddComponent<Framework::ZelVideoBtn>();
    int clicks = 0, notReady = 0;
    button->AddClick([&] { ++clicks; });
    button->AddTSonClick([&] { ++notReady; });
    EXPECT_EQ(button->state(), BtnState::Active);
    struct Case {
        BtnState state;
        int clicks, notReady;
    };
    for (const Case c : {Case{BtnState::Active, 1, 0}, Case{BtnState::ActiveNotClick, 0, 1}, Case{BtnState::Hide, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        clicks = notReady = 0;
        button->SetButtonState(c.state);
        button->OnPointerClick();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(notReady, c.notReady);
    }
    // The loop leaves the button in the Hide state, where a pointer click does nothing. The submit
    // still clicks, so it does not pass through the filter.
    clicks = 0;
    button->OnSubmit();
    EXPECT_EQ(clicks, 1);
}

} // namespace
