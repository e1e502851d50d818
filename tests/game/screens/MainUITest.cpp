/*
 * Checks that the in-game HUD follows the level's state: target rows, milestone bar, prop buttons,
 * gold and the tutorial's hold on the target panel. A test sets the level's numbers, starts it
 * through StartLevel, changes it by clearing foods or sending a dispatcher message, and then reads
 * the HUD's texts, scales and fills. Milestones passed on the bar go to ProcessRewardUI, which
 * shows one and keeps the others pending. That pending list is static, so it outlives a screen and
 * is emptied around each test.
 */
#include "tests/game/screens/ScreenRig.h"

#include "framework/event/MsgDispatcher.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/config/ConfigMgr.h"
#include "game/config/GameEventType.h"
#include "game/screens/MainUI.h"
#include "game/screens/ProcessRewardUI.h"
#include "game/screens/TargetItem.h"

#include <string>
#include <vector>

namespace {

using Proj_vemt::UI::MainMenu::MainUI;
using Proj_vemt::UI::MainMenu::ProcessRewardUI;

// Parts are hidden by a scale of zero, not by deactivating them, so the x scale decides; a null
// object counts as hidden.
bool Shown(const Kelvo::SceneObject* object) { return object && object->transform()->localScale().x > 0; }

class MainUITest : public ScreenTesting::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        // Rewards left waiting by an earlier test would be added to the PendingCount values
        // checked here.
        ProcessRewardUI::ClearPending();
        loader->Set("UI/MainMenu/ProcessRewardUI", Parse("MainMenu/ProcessRewardUI"));
    }
    void TearDown() override {
        ProcessRewardUI::ClearPending();
        ScreenRig::TearDown();
    }
    // Both level numbers are set before the start, and the HUD is open by then. A HUD that is
    // already open is used again, so a second call in a test gives the same screen and shows how
    // it moves from one level to the next.
    std::shared_ptr<MainUI> StartLevel(int number) {
        level.SetCurLevel(number);
        level.SetConfigLevel(number);
        auto hud = ui->GetUI<MainUI>() ? ui->GetUI<MainUI>() : Open<MainUI>();
        level.Level_Start();
        Frames(2);
        return hud;
    }
    // Clears foods of the level's targets in order until count of them are cleared.
    void Clear(int count) {
        // The count runs on across targets: with goals of 3 and 4, Clear(5) clears three of the
        // first and two of the second. A count above the sum of the goals ends when the targets
        // run out.
        for (const auto& [id, goal] : level.targets)
            for (int i = 0; i < goal && count > 0; ++i, --count) level.Clean(id);
    }
    // Gives the heights in child order, which the index checks rely on; children with another name
    // are passed over.
    std::vector<float> Markers(MainUI& hud) {
        std::vector<float> ys;
        Kelvo::SceneObject* bar = hud.Get("progressDi");
        for (int i = 0; i < bar->childCount(); ++i)
            if (bar->GetChild(i)->name() == "point")
                ys.push_back(bar->GetChild(i)->GetComponent<Kelvo::RectTransform>()->anchoredPosition().y);
        return ys;
    }
};

TEST_F(MainUITest, ALevelShowsOneRowPerTargetAndItsNumber) {
    auto hud = StartLevel(5);
    ASSERT_TRUE(hud);
    // Stops the test on a mismatch, since the loop below indexes targetItems by the position in
    // level.targets.
    ASSERT_EQ(hud->targetItems.size(), level.targets.size());
    for (std::size_t i = 0; i < level.targets.size(); ++i) {
        auto& row = *hud->targetItems[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.TargetId(), level.targets[i].first);
        EXPECT_EQ(row.Get<Kelvo::Text>("txtcount")->text, "×" + std::to_string(level.targets[i].second));
        EXPECT_FALSE(Shown(row.Get("imgFInish")));
    }
    EXPECT_EQ(hud->Get<Kelvo::Text>("txtLevel")->text, "Level 5");
}

TEST_F(MainUITest, AReachedTargetShowsTheDoneMarkAndKeepsIt) {
    auto hud = StartLevel(5);
    const auto [id, goal] = level.targets.front();
    // Two clears beyond the goal check that overshooting neither takes the mark away nor brings
    // the count back.
    for (int i = 0; i < goal + 2; ++i) level.Clean(id);
    auto& row = *hud->targetItems.front();
    EXPECT_TRUE(Shown(row.Get("imgFInish")));
    EXPECT_FALSE(Shown(row.Get("txtcount")));
}

TEST_F(MainUITest, MarkersAndProgressFollowTheLevelsMilestones) {
    auto hud = StartLevel(5); // two milestones: 33 % and 66 %
    EXPECT_TRUE(Shown(hud->Get("objProgress")));
    EXPECT_EQ(Markers(*hud).size(), 3u);
    // The bar is 448 high around its centre, so it starts at -224; the first of two milestones is
    // a third of the way up, at -224 + 149.33 = -74.67. The third marker counted above stands at
    // the top.
    EXPECT_NEAR(Markers(*hud)[0], -448.0f / 2 + 448.0f / 3, 1e-3);
    EXPECT_EQ(hud->Get<Kelvo::Image>("imgProgress")->fillAmount, 0.0f);

    StartLevel(1); // no milestones: the bar goes
    EXPECT_FALSE(Shown(hud->Get("objProgress")));
}

TEST_F(MainUITest, BeforeAnyLevelTheBarIsEmptyAndNoMilestonePays) {
    level.SetCurLevel(5);
    level.SetConfigLevel(5);
    auto hud = Open<MainUI>();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->Get<Kelvo::Image>("imgProgress")->fillAmount, 0.0f);
    // An index of -1 means no milestone has been passed; 0 is the first one.
    EXPECT_EQ(hud->milestones.lastRewardIndex, -1);
    EXPECT_EQ(ProcessRewardUI::PendingCount(), 0u);
}

TEST_F(MainUITest, OneClearPassingTwoMilestonesPaysBothInOrder) {
    StartLevel(5);
    // One refresh that finds the bar past both 33 % and 66 %.
    level.TargetSum = 10;
    // 7 of 10 is 0.7, past 1/3 and 2/3 at once. The totals are written directly so that a single
    // refresh has to find both milestones.
    level.TargetCount = 7;
    Framework::MsgDispatcher::SendMessage(Proj_vemt::GlobalEventType::RefreshTarget);
    Frames(5);
    auto reward = ui->GetUI<ProcessRewardUI>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->GetArg<int>(0), 33);
    EXPECT_EQ(reward->GetArg<int>(1), 2001);
    EXPECT_EQ(ProcessRewardUI::PendingCount(), 1u); // 66 % follows once this one is done
    level.TargetCount = 10; // more progress pays nothing new
    Framework::MsgDispatcher::SendMessage(Proj_vemt::GlobalEventType::RefreshTarget);
    // Still one pending: a full bar has no further milestone to pass, and the two already taken
    // are not queued again.
    EXPECT_EQ(ProcessRewardUI::PendingCount(), 1u);
}

TEST_F(MainUITest, ALaterLevelsMilestonesPayAgain) {
    auto hud = StartLevel(5);
    Clear(level.TargetSum - 1); // past the first of two milestones
    EXPECT_EQ(hud->milestones.lastRewardIndex, 0);
    // The HUD stays open across the two levels, so hud is still the screen in use and its index
    // has to go back to -1 for the new level.
    StartLevel(6);
    EXPECT_EQ(hud->milestones.lastRewardIndex, -1);
    Clear(level.TargetSum - 1);
    EXPECT_EQ(hud->milestones.lastRewardIndex, 0);
}

TEST_F(MainUITest, PropButtonsGrowWhenArmedAndShrinkWhenUsed) {
    auto hud = StartLevel(5);
    auto* hint = hud->Get<Kelvo::Button>("btnHint");
    hint->onClick.Invoke();
    // The second press must not grow the button again: the scale stays at 1.2 and does not become
    // 1.44.
    hint->onClick.Invoke();
    EXPECT_FLOAT_EQ(hint->transform()->localScale().x, 1.2f);
    Framework::MsgDispatcher::SendMessage(Proj_vemt::GlobalEventType::EndHint);
    EXPECT_FLOAT_EQ(hint->transform()->localScale().x, 1.0f);
}

TEST_F(MainUITest, OnLevelOneTheTargetsWaitForTheGuideToEnd) {
    level.SetCurLevel(1);
    level.SetConfigLevel(1);
    auto hud = Open<MainUI>();
    EXPECT_FALSE(Shown(hud->Get("imgTarget")));
    Framework::MsgDispatcher::SendMessage(Proj_vemt::GlobalEventType::EndGuide);
    EXPECT_TRUE(Shown(hud->Get("imgTarget")));
}

// Level 1 opened with its tutorial running, then the next level started
// without the tutorial's "EndGuide": a jump of the GM tools, or a pass.
TEST_F(MainUITest, TheLevelStartedAfterTheTutorialLevelShowsItsTargets) {
    struct Case {
        const char* name;
        int next;
        bool guideEnded; // the tutorial had ended when the level started
        bool shown;
    };
    const Case cases[] = {
        {"a jump away from level 1", 12, false, true},
        {"level 1 started again", 1, false, false},
        {"level 1 again after its tutorial", 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag belongs to the level that all cases share, so it is put back before the
        // tutorial level starts; otherwise the third case's true would carry over to any case
        // added after it.
        level.isGuideEnd = false;
        auto hud = StartLevel(1);
        // The panel has to be hidden at this point, or a visible panel after the next start would
        // prove nothing.
        ASSERT_FALSE(Shown(hud->Get("imgTarget")));
        level.isGuideEnd = c.guideEnded;
        StartLevel(c.next);
        // The panel stays hidden in just one case, a start of level 1 with its tutorial still
        // unfinished; another level shows it even though the flag is false.
        EXPECT_EQ(Shown(hud->Get("imgTarget")), c.shown);
        EXPECT_EQ(hud->targetItems.size(), level.targets.size());
    }
}

TEST_F(MainUITest, GoldFollowsTheItemStore) {
    SetGold(120);
    auto hud = StartLevel(5);
    EXPECT_EQ(hud->Get<Kelvo::Text>("txtGold")->text, "120");
    SetGold(245);
    Framework::MsgDispatcher::SendMessage("ItemUI_RefreshUserItem");
    EXPECT_EQ(hud->Get<Kelvo::Text>("txtGold")->text, "245");
}

TEST_F(MainUITest, Screenshot) {
    SetGold(380);
    auto hud = StartLevel(6);
    Framework::MsgDispatcher::SendMessage(Proj_vemt::GlobalEventType::CloseHomeUI);
    Clear(1);
    Frames(10);
    Shot("hud");
}

} // namespace
