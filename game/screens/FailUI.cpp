/*
 * Fills the lost-level screen from LevelControl and restarts the level from it. SetUp dresses the
 * panel, binds both buttons to Restart, builds the rows and reports the failure, while OpenLater
 * adds the sound. Restart passes through the `choice` latch, restarts the level and then sends the
 * panel out.
 */
#include "game/screens/FailUI.h"

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/level/LevelControl.h"
#include "game/screens/PanelPop.h"
#include "game/screens/RestTargetItem.h"
#include "game/screens/ScreenArt.h"
#include "game/services/AdControl.h"
#include "game/services/AudioCtrl.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt::UI::MainMenu {

namespace {
constexpr int btnSound = 1002;
}

FailUI::FailUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::FadeIn;
    CloseAnim = Framework::EUIAnim::None;
}

FailUI::~FailUI() = default;

void FailUI::SetUp() {
    ScreenArt::Apply(gameObject.get());
    for (const char* name : {"btn_again", "btn_exit"})
        if (auto* button = Get<Kelvo::Button>(name)) Framework::UIExtension::AddClick(button, [this] { Restart(); });
    BuildRows();
    PanelPop::In(Get("root"));
    AdControl::Instance().ReportLevelFail(LevelControl::I().CurLevel());
}

void FailUI::BuildRows() {
    const auto rest = LevelControl::I().GetRestTarget();
    Kelvo::SceneObject* prefab = Get("RestTargetItem");
    auto* content = Get<Kelvo::RectTransform>("content");
    // With no remaining targets, prefab or content node the list stays empty, and SetUp still goes
    // on to the pop-in and the report.
    if (!rest || !prefab || !content) return;
    for (const auto& [targetId, missing] : *rest) {
        auto row = std::make_unique<RestTargetItem>();
        // Has to come first: the row's gameObject is used on the next line.
        row->Instantiate(*prefab, content->transform());
        ScreenArt::Apply(row->gameObject.get());
        row->SetData(targetId, missing);
        rows.push_back(std::move(row));
    }
}

void FailUI::OpenLater() {
    BaseUI::OpenLater();
    AudioCtrl::Instance().PLayClip(failSound);
}

void FailUI::Restart() {
    if (!choice.TryTake()) return;
    AudioCtrl::Instance().PLayClip(btnSound);
    // The level restarts before the panel starts to leave, not after it has closed.
    LevelControl::I().Level_ReStart();
    PanelPop::OutAndClose(*this, Get("root"));
}

void FailUI::Dispose() {
    BaseUI::Dispose();
    rows.clear(); // their objects went with the screen's
}

} // namespace Proj_vemt::UI::MainMenu
