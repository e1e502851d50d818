/*
 * Tests the home screen from its level path to the start of play. The path's arithmetic is checked
 * first without a screen, then the buttons as they really look on the opened template. The last
 * tests press the begin button with the main HUD open beside it and follow the messages and
 * screens from there, in the longest one through a won level 1, its reward and the start of level
 * 2.
 */
#include "tests/game/screens/ScreenRig.h"
#include "tests/support/ErrorLines.h"

#include "framework/event/MsgDispatcher.h"
#include "data/helpers/ExtensionMethods.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/config/GameEventType.h"
#include "game/screens/GuideUI.h"
#include "game/screens/HomeUI.h"
#include "game/screens/LevelItem.h"
#include "game/screens/MainUI.h"
#include "game/screens/SettleUI.h"
#include "game/screens/TipUI.h"
#include "game/screens/UILevelScreens.h"

#include <limits>
#include <string>
#include <vector>

namespace {

using Proj_vemt::UI::MainMenu::HomeUI;
using Proj_vemt::UI::MainMenu::LevelItem;
using Proj_vemt::UI::MainMenu::MainUI;
using Proj_vemt::UI::MainMenu::SettleUI;
using Proj_vemt::UI::MainMenu::TipUI;
using Look = LevelItem::Look;

bool Shown(const Kelvo::SceneObject* object) { return object && object->transform()->localScale().x > 0; }

// The path starts at the current level less six, but never below 1: 7 gives 1, 8 gives 2 and 30
// gives 24. Near the largest int the start is held back so that the last of the 18 buttons lands
// exactly on that value instead of overflowing.
TEST(HomeUIPath, StartsSixLevelsBelowTheCurrentOneOnceThereAreSix) {
    struct Case {
        int cur, first;
    } cases[] = {{0, 1}, {1, 1}, {2, 1}, {7, 1}, {8, 2}, {30, 24},
                 // The path's last button stays an int.
                 {std::numeric_limits<int>::max(), std::numeric_limits<int>::max() - (HomeUI::maxLevelItems - 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cur);
        EXPECT_EQ(HomeUI::FirstPathLevel(c.cur), c.first);
    }
}

TEST(HomeUIPath, EachButtonIsPassedCurrentOrLocked) {
    EXPECT_EQ(LevelItem::LookOf(3, 5), Look::Passed);
    EXPECT_EQ(LevelItem::LookOf(5, 5), Look::Current);
    EXPECT_EQ(LevelItem::LookOf(6, 5), Look::Locked);
}

class HomeUITest : public ScreenTesting::ScreenRig {
protected:
    // The path as the buttons show it: level numbers and looks, in child order.
    struct Button {
        int level;
        bool ring, number, grey;
    };
    // Slots are filled from the front, so the first empty one ends the path and the size is the
    // number of bound buttons.
    std::vector<Button> Path() {
        std::vector<Button> path;
        for (const auto& item : ui->GetUI<HomeUI>()->LevelItems()) {
            if (!item) break;
            path.push_back({item->Level(), Shown(item->Get("img_huan")), Shown(item->Get("txt_level")),
                            Shown(item->Get("txt_level_grey"))});
        }
        return path;
    }
};

TEST_F(HomeUITest, TheCurrentLevelIsTheSeventhButtonOncePastSeven) {
    level.SetCurLevel(30);
    ASSERT_TRUE(Open<HomeUI>());
    const auto path = Path();
    ASSERT_EQ(path.size(), 10u);
    // The ten buttons carry levels 24 to 33, so index 6 is level 30. Passed levels and the current
    // one show the normal number, later ones the grey number, and the ring marks the current one
    // alone.
    for (std::size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(path[i].level, 24 + static_cast<int>(i));
        EXPECT_EQ(path[i].ring, i == 6);
        EXPECT_EQ(path[i].number, i <= 6);
        EXPECT_EQ(path[i].grey, i > 6);
    }
    auto* current = ui->GetUI<HomeUI>()->LevelItems()[6]->Get<Kelvo::Text>("txt_level");
    EXPECT_NEAR(current->color.g, 1.0f, 1e-4);
    EXPECT_NEAR(current->color.b, 0.3372549f, 1e-4);
}

TEST_F(HomeUITest, LevelOneStartsThePathAndEveryLaterButtonIsLocked) {
    level.SetCurLevel(1);
    ASSERT_TRUE(Open<HomeUI>());
    const auto path = Path();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path[0].level, 1);
    EXPECT_TRUE(path[0].ring);
    // Nothing has been passed yet, so no button after the first may look open.
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_TRUE(path[i].grey) << i;
    Shot("home");
}

TEST_F(HomeUITest, MoreButtonsThanRowsAreLeftUnboundAndLogged) {
    level.SetCurLevel(3);
    ASSERT_TRUE(Open<HomeUI>());
    // The open screen was built from the old template. It is closed so that the next opening
    // builds a new one.
    ui->Close<HomeUI>();
    Frames(5);
    // A template with 20 buttons: two more than the screen keeps.
    auto source = Parse("MainMenu/HomeUI");
    // Works on a copy of the template's JSON. The loop adds the first button ten more times to the
    // ten already there, which makes 20.
    Kelvo::Json root = source->root();
    for (auto& child : root["children"])
        if (child["name"] == "path")
            for (auto& part : child["children"])
                if (part["name"] == "levels")
                    for (int i = 0; i < 10; ++i) part["children"].push_back(part["children"][0]);
    loader->Set("UI/MainMenu/HomeUI", Kelvo::Template::FromJson(root, "HomeUI"));
    // Starts collecting before the screen opens, because the message is logged while it binds its
    // buttons.
    Testing::ErrorLines errors;
    auto home = Open<HomeUI>();
    ASSERT_TRUE(home);
    EXPECT_TRUE(errors.Contains("only the first 18 are used"));
    // Index 17 is the last of the 18 slots, so the surplus costs none of the buttons that fit.
    EXPECT_TRUE(home->LevelItems()[17]);
}

TEST_F(HomeUITest, BeginStartsTheLevelThenClosesAndHandsTheBoardToTheHUD) {
    level.SetCurLevel(1);
    level.SetConfigLevel(1);
    ASSERT_TRUE(Open<HomeUI>());
    ASSERT_TRUE(Open<MainUI>());
    std::vector<std::string> heard;
    Framework::MsgDispatcher::AddEventListener(Proj_vemt::GlobalEventType::LevelChange,
                                               [&](const Framework::EventArgs*) { heard.push_back("LevelChange"); });
    Framework::MsgDispatcher::AddEventListener(Proj_vemt::GlobalEventType::CloseHomeUI,
                                               [&](const Framework::EventArgs*) { heard.push_back("CloseHomeUI"); });
    EXPECT_FALSE(Shown(ui->GetUI<MainUI>()->Get("objGame")));

    ui->GetUI<HomeUI>()->Get<Kelvo::Button>("btn_begin")->onClick.Invoke();
    Frames(10);
    // The order matters: the level is started first, and the home screen announces its closing
    // after that, so the HUD takes over a board that already has its level.
    EXPECT_EQ(heard, (std::vector<std::string>{"LevelChange", "CloseHomeUI"}));
    EXPECT_FALSE(IsOpen<HomeUI>());
    EXPECT_FALSE(level.targets.empty());
    EXPECT_TRUE(Shown(ui->GetUI<MainUI>()->Get("objGame")));
}

TEST_F(HomeUITest, PlayLeadsThroughLevelOneToTheSettleScreenAndOnIntoLevelTwo) {
    Proj_vemt::UILevelScreens screens;
    level.SetScreens(&screens);
    // Pending tips are kept outside any one screen, so they are cleared at both ends of the test
    // to keep them from crossing into another.
    TipUI::ClearPending();
    for (const char* name : {"GuideUI", "TipUI", "SettleUI"})
        loader->Set(std::string("UI/MainMenu/") + name, Parse(std::string("MainMenu/") + name));
    level.SetCurLevel(1);
    level.SetConfigLevel(1);
    // Starting from zero lets the final gold be compared directly with the reward.
    SetGold(0);
    ASSERT_TRUE(Open<HomeUI>());
    ASSERT_TRUE(Open<MainUI>());

    ui->GetUI<HomeUI>()->Get<Kelvo::Button>("btn_begin")->onClick.Invoke();
    Frames(10);
    ASSERT_EQ(level.PlayedLevel(), 1);
    EXPECT_EQ(ui->GetUI<MainUI>()->Get<Kelvo::Text>("txtLevel")->text, "Level 1");
    EXPECT_TRUE(IsOpen<Proj_vemt::UI::MainMenu::GuideUI>());
    Seconds(1.0);
    Shot("level1_hud");

    // Every target of level 1 cleared: the win tip, then the settle screen.
    for (const auto& [id, goal] : std::vector(level.targets))
        for (int i = 0; i < goal; ++i) level.Clean(id);
    // Clearing the last plate is not enough for this test: CheckPass is what turns the reached
    // targets into a win.
    level.CheckPass();
    // The tip must be up after half a second and the settle screen two seconds later, so the two
    // waits also check their order.
    Seconds(0.5);
    EXPECT_TRUE(IsOpen<TipUI>());
    Seconds(2.0);
    ASSERT_TRUE(IsOpen<SettleUI>());
    // Read before moving on, because the settle screen is gone by the time the gold is compared.
    const int reward = ui->GetUI<SettleUI>()->GoldReward();
    EXPECT_GT(reward, 0);

    // Moving on pays the reward, closes the screen and starts level 2, whose targets the HUD must
    // then show one for one.
    ui->GetUI<SettleUI>()->OnNext();
    Seconds(1.5);
    EXPECT_FALSE(IsOpen<SettleUI>());
    EXPECT_EQ(Gold(), reward);
    EXPECT_EQ(level.PlayedLevel(), 2);
    EXPECT_EQ(ui->GetUI<MainUI>()->Get<Kelvo::Text>("txtLevel")->text, "Level 2");
    EXPECT_EQ(ui->GetUI<MainUI>()->targetItems.size(), level.targets.size());
    // The screens object is local to this test, so the level has to let go of it before it goes
    // out of scope.
    level.SetScreens(nullptr);
    TipUI::ClearPending();
}

} // namespace
