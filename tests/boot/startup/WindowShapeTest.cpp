// Level 1 on the packaged game in windows of several shapes: the HUD's
// controls stay inside the window and apart from one another, the board's
// cells and the three ready plates stay inside it, and neither step of the
// guide's banner covers a cell of the board or a ready plate, over the level
// HUD and over the combo HUD of a test build.
#include "tests/boot/startup/BootRig.h"

#include "framework/module/GameFrameEntry.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/board/PlaneBoard.h"
#include "game/boardview/PlaneControl.h"
#include "game/boardview/ParInistance.h"
#include "game/config/GameEventType.h"
#include "game/screens/GameMainUI.h"
#include "game/screens/HomeUI.h"
#include "game/screens/MainUI.h"
#include "ui/framework/UIModule.h"

#include <glm/common.hpp>

namespace BootTesting {
namespace {

// A rectangle in window pixels, y up.
struct Box {
    glm::vec2 min{0}, max{0};
    bool Overlaps(const Box& other) const {
        return std::min(max.x, other.max.x) > std::max(min.x, other.min.x) &&
               std::min(max.y, other.max.y) > std::max(min.y, other.min.y);
    }
    bool Inside(glm::vec2 size) const { return min.x >= -1 && min.y >= -1 && max.x <= size.x + 1 && max.y <= size.y + 1; }
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "(" << box.min.x << ", " << box.min.y << ")-(" << box.max.x << ", " << box.max.y << ")";
}

// The screen canvas draws in window pixels: its world corners are pixels.
Box RectOf(const Kelvo::Transform& node) {
    const auto corners = node.sceneObject()->GetComponent<Kelvo::RectTransform>()->GetWorldCorners();
    return {glm::min(glm::vec2(corners[0]), glm::vec2(corners[2])), glm::max(glm::vec2(corners[0]), glm::vec2(corners[2]))};
}

glm::vec2 OnScreen(const Kelvo::Transform& object) {
    return glm::vec2(Kelvo::Camera::main()->WorldToScreenPoint(object.position()));
}

struct Shape {
    const char* name;
    int width, height;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << "x" << shape.height; }

class WindowShapeTest : public BootRig, public ::testing::WithParamInterface<Shape> {
protected:
    void TearDown() override {
        BootRig::TearDown();
        Kelvo::Screen::Reset();
    }

    Kelvo::Transform* Node(const char* screen, const char* path) {
        auto found = Framework::GameFrameEntry::GetModule<Framework::UIModule>().GetUI(screen);
        Kelvo::Transform* node = found && found->gameObject ? found->gameObject->transform()->Find(path) : nullptr;
        EXPECT_TRUE(node) << screen << "/" << path;
        return node;
    }

    // Each board cell as a box around its centre, as wide and high as the
    // distance to its neighbours.
    static std::vector<Box> CellBoxes() {
        using Proj_vemt::Cell;
        Proj_vemt::PlaneControl* board = Proj_vemt::PlaneControl::Instance();
        std::vector<Box> boxes;
        for (int x = 0; x < Proj_vemt::PlaneBoard::row; ++x) {
            for (int y = 0; y < Proj_vemt::PlaneBoard::column; ++y) {
                const glm::vec2 at = OnScreen(*board->CellTransform(Cell{x, y}));
                const Cell across{x, y + 1 < Proj_vemt::PlaneBoard::column ? y + 1 : y - 1};
                const Cell along{x + 1 < Proj_vemt::PlaneBoard::row ? x + 1 : x - 1, y};
                const glm::vec2 half = 0.5f * glm::abs(OnScreen(*board->CellTransform(across)) - at) +
                                       0.5f * glm::abs(OnScreen(*board->CellTransform(along)) - at);
                boxes.push_back({at - half, at + half});
            }
        }
        return boxes;
    }
};

TEST_P(WindowShapeTest, HudBoardAndGuideFitTheWindow) {
    const Shape shape = GetParam();
    Kelvo::Screen::SetSize(shape.width, shape.height);
    const glm::vec2 window(shape.width, shape.height);
    StartGame();
    auto& ui = Framework::GameFrameEntry::GetModule<Framework::UIModule>();
    ASSERT_TRUE(RunUntil([&] {
        auto home = ui.GetUI<Proj_vemt::UI::MainMenu::HomeUI>();
        return ActiveScene() == "GameScene" && home && home->gameObject;
    }, 1200)) << Dump();
    Frames(30);
    ui.GetUI<Proj_vemt::UI::MainMenu::HomeUI>()->Get<Kelvo::Button>("btn_begin")->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return ui.GetUI("GuideUI") && ui.GetUI("GuideUI")->gameObject; })) << Dump();
    Frames(30);
    Kelvo::Canvas::ForceUpdateCanvases();

    // The HUD: every control inside the window, none over another.
    const char* const controls[] = {"btnSet", "gold", "objGame/levelRibbon", "btnSign", "btnChallenge",
                                    "objGame/btnRestart", "objGame/btnHint", "objGame/btnMove", "objGame/btnRefresh"};
    const auto boxes = [&](const char* screen, const auto& paths) {
        std::vector<std::pair<const char*, Box>> found;
        for (const char* path : paths)
            if (Kelvo::Transform* node = Node(screen, path)) found.emplace_back(path, RectOf(*node));
        return found;
    };
    const auto hud = boxes("MainUI", controls);
    for (std::size_t i = 0; i < hud.size(); ++i) {
        EXPECT_TRUE(hud[i].second.Inside(window)) << hud[i].first << " " << hud[i].second;
        for (std::size_t j = i + 1; j < hud.size(); ++j)
            EXPECT_FALSE(hud[i].second.Overlaps(hud[j].second)) << hud[i].first << " over " << hud[j].first;
    }

    // The board and the ready plates inside the window.
    const std::vector<Box> cells = CellBoxes();
    for (const Box& cell : cells) EXPECT_TRUE(cell.Inside(window)) << "a board cell at " << cell;
    Kelvo::Transform* ready = Proj_vemt::ParInistance::Instance()->refreshPar.get();
    ASSERT_TRUE(ready);
    const float plate = cells.front().max.x - cells.front().min.x; // a plate is about a cell wide
    std::vector<Box> plates;
    for (int slot = 0; slot < ready->childCount(); ++slot) {
        const glm::vec2 at = OnScreen(*ready->GetChild(slot));
        plates.push_back({at - plate * 0.5f, at + plate * 0.5f});
        EXPECT_TRUE(plates.back().Inside(window)) << "ready plate " << slot;
    }

    // Both steps of the guide, over the level HUD and over the combo HUD of
    // a test build (swapped in as its key does): the banner keeps off the
    // board, the ready plates and the HUD's controls.
    const char* const comboControls[] = {"top/ribbon", "top/stars", "top/time", "top/btn_setting", "combo/bar",
                                         "combo/txt_combo", "props/btn_matchProp", "props/btn_resortProp", "GMButton"};
    for (const char* step : {"txtGuide1", "txtGuide2"}) {
        if (std::string(step) == "txtGuide2") {
            Framework::MsgDispatcher::SendMessage(Proj_vemt::GlobalEventType::NextGuide);
            Frames(2);
        }
        for (const bool combo : {false, true}) {
            SCOPED_TRACE(std::string(step) + (combo ? " over the combo HUD" : " over the level HUD"));
            if (combo) {
                ui.Show<Proj_vemt::UI::MainMenu::GameMainUI>();
                ui.SetActive<Proj_vemt::UI::MainMenu::MainUI>(false);
                ASSERT_TRUE(RunUntil([&] { return ui.GetUI("GameMainUI") && ui.GetUI("GameMainUI")->gameObject; }));
                Frames(2);
            }
            Kelvo::Canvas::ForceUpdateCanvases();
            Kelvo::Transform* banner = Node("GuideUI", step);
            if (!banner) continue;
            EXPECT_TRUE(banner->sceneObject()->activeInHierarchy());
            const Box box = RectOf(*banner);
            EXPECT_TRUE(box.Inside(window)) << box;
            for (const Box& cell : cells) EXPECT_FALSE(box.Overlaps(cell)) << "the banner " << box << " covers a cell at " << cell;
            for (const Box& at : plates) EXPECT_FALSE(box.Overlaps(at)) << "the banner " << box << " covers a plate at " << at;
            for (const auto& [path, control] : combo ? boxes("GameMainUI", comboControls) : hud)
                EXPECT_FALSE(box.Overlaps(control)) << "the banner covers " << path;
            if (combo) {
                ui.Close<Proj_vemt::UI::MainMenu::GameMainUI>();
                ui.SetActive<Proj_vemt::UI::MainMenu::MainUI>(true);
                Frames(2);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapeTest,
                         ::testing::Values(Shape{"Design", 720, 1280}, Shape{"Tall", 600, 1400},
                                           Shape{"Phone", 540, 1170}, Shape{"Landscape", 1280, 720},
                                           Shape{"Tablet", 768, 1024}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

} // namespace
} // namespace BootTesting
