// The skin panel: a coin head bought with exactly its price is worn and
// shown, gold short of a price changes nothing and says so, and the frames
// tab puts frames on without touching the head.
#include "tests/game/screens/ScreenRig.h"

#include "game/features/NewSkinUIControl.h"
#include "game/screens/NewSkinUI.h"
#include "game/screens/TipUI.h"

namespace {

using namespace Proj_vemt::UI::MainMenu;
using Proj_vemt::NewSkinUIControl;

class NewSkinUITest : public ScreenTesting::ScreenRig {
protected:
    void TearDown() override {
        skins.OnDispose();
        ScreenRig::TearDown();
    }
    // Screens show and hide by scale.
    static bool Visible(Kelvo::Transform* node) { return node && node->localScale().x > 0.0f; }
    static Kelvo::Transform* Cell(NewSkinUI& screen, int cell) {
        const std::string name = (cell < 9 ? "cell_0" : "cell_") + std::to_string(cell + 1);
        return screen.Get(name)->transform();
    }
    bool Shown(NewSkinUI& screen, int cell, const char* part) { return Visible(Cell(screen, cell)->Find(part)); }
    NewSkinUIControl& skins = NewSkinUIControl::I();
};

TEST_F(NewSkinUITest, BuyingWearingAndFrames) {
    skins.OnInit();
    SetGold(300);
    auto screen = Open<NewSkinUI>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Shown(*screen, 0, "img_select"));
    EXPECT_TRUE(Shown(*screen, 1, "img_lock"));

    screen->OnCell(1); // head 302 costs 300: exactly enough
    EXPECT_EQ(skins.Heads().CurUseSkinId(), 302);
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(Shown(*screen, 1, "img_select"));
    EXPECT_FALSE(Shown(*screen, 1, "img_lock"));
    EXPECT_FALSE(Shown(*screen, 0, "img_select"));

    screen->OnCell(2); // 500 with no gold left
    Frames(3);
    EXPECT_EQ(skins.Heads().CurUseSkinId(), 302);
    EXPECT_FALSE(skins.Heads().CheckIsUnlock(303));
    EXPECT_TRUE(IsOpen<TipUI>());

    screen->OnCell(0); // owned: worn again for free
    EXPECT_EQ(skins.Heads().CurUseSkinId(), 301);

    screen->ShowKind(true);
    screen->OnCell(0);
    EXPECT_EQ(skins.Frames().CurUseSkinId(), 401);
    EXPECT_EQ(skins.Heads().CurUseSkinId(), 301);
    // Ten frames: the cells past them are hidden.
    EXPECT_TRUE(Visible(Cell(*screen, 9)));
    EXPECT_FALSE(Visible(Cell(*screen, 10)));
}

} // namespace
