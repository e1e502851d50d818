/*
 * Opens RewardUI on the rig's canvas with a reward id as its argument and checks both what the
 * player sees and what the item counts become. The fixture first adds its own rewards to the
 * authored table, so the tests can pick ids with a known number of items. The reward is paid on
 * opening, so a test that measures a gain reads the count before calling Open.
 */
#include "tests/game/screens/ScreenRig.h"

#include "engine/ui/graphics/Text.h"
#include "game/items/ItemManager.h"
#include "game/screens/RewardUI.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace {

using Proj_vemt::UI::MainMenu::RewardUI;

// An object scaled down to half or less counts as hidden even while active, and so does a null
// one. Only the object's own scale is read, not its parents'.
bool Visible(Kelvo::SceneObject* object) {
    return object && object->activeInHierarchy() && object->transform()->localScale().x > 0.5f;
}

class RewardUITest : public ScreenTesting::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        // Authored rewards plus one of three items and one of five.
        std::ifstream in(GameConfigTest::ContentFolder() / "RewardConfig.json");
        nlohmann::json rewards = nlohmann::json::parse(in);
        // Turns pairs into the table's row form: {1000, 10} becomes {"datas": [1000, 10]}.
        auto items = [](std::vector<std::pair<int, int>> list) {
            nlohmann::json rows = nlohmann::json::array();
            for (auto [id, count] : list) rows.push_back({{"datas", {id, count}}});
            return rows;
        };
        rewards["Datas"].push_back({{"rewardId", 9003}, {"rewardIcon", ""}, {"rewardType", 1},
                                    {"rewardItems", items({{1000, 10}, {1001, 2}, {1002, 1}})}});
        // Five items are one more than the screen shows. The odd count of 7 on item 1004 lets a
        // test recognise that the hidden one was paid.
        rewards["Datas"].push_back({{"rewardId", 9005}, {"rewardIcon", ""}, {"rewardType", 1},
                                    {"rewardItems", items({{1000, 1}, {1001, 1}, {1002, 1}, {1003, 1}, {1004, 7}})}});
        // The daily gift package, which opens when granted.
        rewards["Datas"].push_back({{"rewardId", 9010}, {"rewardIcon", ""}, {"rewardType", 1},
                                    {"rewardItems", items({{1101, 1}})}});
        // The rig's bundle is destroyed first; assigning alone would build the new one while the
        // old one still exists.
        config.reset();
        config = std::make_unique<GameConfigTest::ConfigBundle>(
            std::map<std::string, std::optional<std::string>>{{"RewardConfig", rewards.dump()}});
        config->Loaded();
    }
    static long long Count(int item) { return ItemModule::GlobalItemManager::Instance().GetItemCount(item); }
};

TEST_F(RewardUITest, TheRewardIsGrantedAtOnceAndItsIconsFillFromTheLeft) {
    struct Case {
        int rewardId;
        int icons;
        bool secondRowShown;
    };
    for (const Case c : {Case{2001, 1, false}, Case{3007, 2, false}, Case{9003, 3, true}, Case{9005, 4, true}}) {
        SCOPED_TRACE(c.rewardId);
        const long long before = Count(1000);
        auto screen = Open<RewardUI>({c.rewardId});
        ASSERT_TRUE(screen);
        EXPECT_GT(Count(1000), before);
        // With three items, reward_01 to reward_03 must show and reward_04 must not. The row
        // object reward_34 is expected from the third icon on.
        for (int i = 0; i < RewardUI::iconCount; ++i)
            EXPECT_EQ(Visible(screen->Get("reward_0" + std::to_string(i + 1))), i < c.icons) << "icon " << i + 1;
        EXPECT_EQ(Visible(screen->Get("reward_34")), c.secondRowShown);
        if (!c.secondRowShown) {
            EXPECT_EQ(screen->Get<Kelvo::RectTransform>("reward_12")->anchoredPosition(), glm::vec2(5, 75));
        }
        if (c.rewardId == 3007) {
            EXPECT_EQ(screen->Get<Kelvo::Text>("txt_reward02_num")->text, "\u00d730");
            // These 65 frames take the screen past the moment btn_get appears, so the picture
            // shows the settled screen.
            Seconds(1.3);
            Shot("reward");
        }
        ui->Close<RewardUI>();
        Frames(10);
    }
    EXPECT_EQ(Count(1004), 7); // a fifth item is granted though not shown
}

TEST_F(RewardUITest, AGiftPackageInTheRewardIsOpenedIntoItsGoldNotKept) {
    // The item data manager hosts the items, as in the game: it makes the package that opens.
    Proj_vemt::Item::ItemManager host;
    host.UpdateDataCallBack("");
    ASSERT_TRUE(Open<RewardUI>({9010}));
    EXPECT_EQ(Count(1101), 0);
    // The bounds are absolute, not a difference, so the test relies on starting without gold.
    EXPECT_GE(Count(1000), 50); // the package's sure slot pays 50 to 200 gold
    EXPECT_LE(Count(1000), 200);
    ui->Close<RewardUI>();
    Frames(10);
    // The singleton outlives the local host, so it is initialised again with a null pointer before
    // host goes out of scope.
    ItemModule::GlobalItemManager::Instance().Init("", nullptr);
}

TEST_F(RewardUITest, AWatchedVideoGrantsOnceMoreAndCloses) {
    const long long before = Count(1000);
    auto screen = Open<RewardUI>({2001});
    EXPECT_EQ(Count(1000), before + 20);
    screen->OnVideoPress(true);
    screen->Close(); // waits for the video
    screen->OnVideoResult(true);
    // A repeated result must not pay again: 20 on opening and 20 for the video make 40, not 60.
    screen->OnVideoResult(true);
    screen->Close();
    EXPECT_EQ(Count(1000), before + 40);
    Seconds(0.5);
    EXPECT_FALSE(IsOpen<RewardUI>());
}

TEST_F(RewardUITest, TheCloseButtonComesAfterASecondAndClosesOnce) {
    const long long before = Count(1000);
    // Five frames are only 0.1 s, early enough to see the button still hidden; the 1.3 s below
    // then pass the one-second mark.
    auto screen = Open<RewardUI>({2001}, 5);
    EXPECT_FALSE(Visible(screen->Get("btn_get")));
    Seconds(1.3);
    EXPECT_TRUE(Visible(screen->Get("btn_get")));
    int closes = 0;
    screen->CloseAction = [&] { ++closes; };
    screen->Close();
    screen->Close();
    screen->OnVideoResult(true); // a late video pays nothing
    Seconds(0.5);
    EXPECT_FALSE(IsOpen<RewardUI>());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Count(1000), before + 20);
}

} // namespace
