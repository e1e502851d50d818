// The player's name: drawn from the name range, the free first roll, paid
// rolls at exactly the cost and refused below it, and a stored id whose
// text is missing replaced quietly.
#include "tests/game/features/FeatureTestSupport.h"
#include "tests/game/level/LevelTestSupport.h"

#include "data/settings/AppSetting.h"
#include "engine/input/Input.h"
#include "game/config/LangConfigHelper.h"
#include "game/features/NameRoll.h"
#include "game/features/UserInfoControl.h"
#include "game/items/GlobalItemManager.h"

using namespace Proj_vemt;

namespace {

TEST(NameRollTest, TheFirstRollIsFreeAndLaterOnesNeedTheWholeCost) {
    using Outcome = NameRoll::Outcome;
    struct Case {
        bool first;
        std::int64_t gold;
        Outcome outcome;
    };
    // The cost is 100 and the comparison includes it: 100 pays, 99 does not. On the first roll
    // gold is not looked at, so 0 is enough.
    const Case cases[] = {{true, 0, Outcome::Free},   {true, 500, Outcome::Free},          {false, 100, Outcome::Paid},
                          {false, 101, Outcome::Paid}, {false, 99, Outcome::NotEnoughGold}, {false, 0, Outcome::NotEnoughGold}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.gold));
        EXPECT_EQ(NameRoll::Decide(c.first, c.gold, 100), c.outcome);
    }
}

TEST(NameRollTest, DrawsStayInTheRangeAndABrokenRangeDrawsNothing) {
    // The draw is random, so it is repeated; with three possible ids, 50 draws make a bound that
    // is off by one very likely to show.
    for (int i = 0; i < 50; ++i) {
        const int id = std::stoi(*NameRoll::DrawNameId({10001, 10003}));
        EXPECT_TRUE(id >= 10001 && id <= 10003) << id;
    }
    // Both ends belong to the range, so equal ends give that one id. Reversed ends or a single
    // entry give no value, which the caller must be ready for.
    EXPECT_EQ(NameRoll::DrawNameId({10005, 10005}), std::optional<std::string>("10005"));
    EXPECT_EQ(NameRoll::DrawNameId({10003, 10001}), std::nullopt);
    EXPECT_EQ(NameRoll::DrawNameId({10003}), std::nullopt);
}

class UserInfoControlTest : public FeatureTesting::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        manager = &AddManager<UserInfoManager>();
        // The manager and the screens are in place before OnInit, which already gives a new player
        // a name from the range.
        control.SetScreens(&screens);
        control.OnInit();
        Record("UserNameChange");
        // Gives a readable text for each key except silentId, which comes back empty like an id
        // without a translation. The lambda captures this fixture, so TearDown has to take it out
        // again.
        LangConfigHelper::Instance().SetTextSource([this](const std::string& key) {
            if (key == "TipUI_GoldNotEnough") return std::string("no gold");
            return key == silentId ? std::string() : "name " + key;
        });
        // Gold is counted as item 1000. Taking away the whole count starts each test at exactly 0.
        gold().ChangeGold(-gold().GetItemCount(1000));
    }
    void TearDown() override {
        control.OnDispose();
        // The helper is a singleton and would otherwise keep a lambda pointing at a destroyed
        // fixture.
        LangConfigHelper::Instance().SetTextSource({});
        FeatureFixture::TearDown();
    }
    static ItemModule::GlobalItemManager& gold() { return ItemModule::GlobalItemManager::Instance(); }
    // Read from the loaded config, so the tests still hold when the price there changes.
    static int Cost() { return ConfigMgr::Instance().settingConfig.RandomNameCost; }

    UserInfoControl& control = UserInfoControl::I();
    UserInfoManager* manager = nullptr;
    LevelTesting::RecordingScreens screens;
    // Ids are numeric, so "none" matches no id and each name has a text until a test changes this.
    std::string silentId = "none";
};

TEST_F(UserInfoControlTest, ANewPlayerHasANameBeforeAnyRoll) {
    // Being given a name at the start does not use up the free roll.
    EXPECT_TRUE(control.FirstRandom());
    const int id = std::stoi(control.UserNameId());
    const auto& range = ConfigMgr::Instance().settingConfig.NameIdRange;
    EXPECT_TRUE(id >= range[0] && id <= range[1]);
    EXPECT_EQ(control.GetUserName(), "name " + control.UserNameId());
}

TEST_F(UserInfoControlTest, TheFreeRollThenARollAtExactlyTheCostLeavesNoGold) {
    control.RandomUserName(); // no gold: free
    EXPECT_FALSE(control.FirstRandom());
    EXPECT_EQ(Sent("UserNameChange"), 1);
    // Exactly the price: the roll must go through and leave 0, which also shows that the roll
    // before it took nothing.
    gold().ChangeGold(Cost());
    control.RandomUserName();
    EXPECT_EQ(Sent("UserNameChange"), 2);
    EXPECT_EQ(gold().GetItemCount(1000), 0);
    EXPECT_EQ(screens.Count("TipUI"), 0);
}

TEST_F(UserInfoControlTest, ARollBelowTheCostShowsTheTipAndKeepsEverything) {
    // Skips the free roll, so the next one has to be paid.
    control.SetFirstRandom(false);
    gold().ChangeGold(Cost() - 1);
    const std::string name = control.UserNameId();
    // A refused roll must stop before any change: same name, same gold, no event, just one tip.
    control.RandomUserName();
    EXPECT_EQ(control.UserNameId(), name);
    EXPECT_EQ(gold().GetItemCount(1000), Cost() - 1);
    EXPECT_FALSE(control.FirstRandom());
    EXPECT_EQ(Sent("UserNameChange"), 0);
    ASSERT_EQ(screens.Count("TipUI"), 1);
    EXPECT_EQ(screens.Last("TipUI")->args.front().ToString(), "no gold");
}

TEST_F(UserInfoControlTest, AStoredIdWithoutTextIsReplacedWithoutAnEvent) {
    silentId = "99999"; // no text in this language
    manager->data.UserNameId = silentId;
    // The replacement happens inside this call, so the id has to be read after it. The new id is
    // stored as well as shown, but no event is sent.
    const std::string shown = control.GetUserName();
    EXPECT_NE(control.UserNameId(), silentId);
    EXPECT_EQ(shown, "name " + control.UserNameId());
    EXPECT_EQ(Sent("UserNameChange"), 0);
}

TEST_F(UserInfoControlTest, TheRecordIsKeptAcrossARestart) {
    control.RandomUserName();
    const std::string name = control.UserNameId();
    manager->OnSave();
    // A second manager shares no memory with the first, so what it holds after OnInit comes from
    // the saved record, including the spent free roll.
    UserInfoManager again;
    again.OnInit();
    EXPECT_EQ(again.data.UserNameId, name);
    EXPECT_FALSE(again.data.FirstRandom);
}

} // namespace

namespace {

// The debug keys act only on a test build of the phone: V's reward never
// reaches a release build.
TEST_F(UserInfoControlTest, TheRewardKeyGrantsNothingInAReleaseBuild) {
    struct Case {
        const char* what;
        bool releaseBuild;
        std::int64_t goldAfter;
    };
    const Case cases[] = {{"release", true, 0}, {"test build", false, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one purse, so it is emptied before each; otherwise gold from an earlier
        // case would be counted.
        gold().ChangeGold(-gold().GetItemCount(1000));
        Framework::AppSetting::IsVersionPackage = c.releaseBuild;
        Kelvo::Input::InjectKeyDown(Kelvo::KeyCode::V);
        // The injected key counts as pressed only once a new frame begins, so this comes before
        // Updata, which looks at the keys. The key is then released and another frame begun, so
        // the next case sees a fresh press.
        Kelvo::Input::NewFrame();
        control.Updata(0.02f, 0.02f);
        Kelvo::Input::InjectKeyUp(Kelvo::KeyCode::V);
        Kelvo::Input::NewFrame();
        EXPECT_EQ(gold().GetItemCount(1000), c.goldAfter);
    }
    // The flag is static and outlives the test, so it is put back for those that follow.
    Framework::AppSetting::IsVersionPackage = false;
}

} // namespace
