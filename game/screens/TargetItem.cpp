/*
 * Draws one target row from the live state of the level. InitializeComponent finds the widgets,
 * and SetData then derives the icon from the target id and the count from goal minus progress.
 * Nothing of that state is cached but the id, so calling SetData again with the same id brings the
 * row up to date.
 */
#include "game/screens/TargetItem.h"

#include "framework/log/CLog.h"
#include "data/helpers/ExtensionMethods.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/config/ConfigMgr.h"
#include "game/level/LevelControl.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ScreenVisibility.h"
#include "game/widgets/AtlasExtension.h"
#include "ui/widgets/UIExtension.h"

#include <algorithm>

namespace Proj_vemt::UI::MainMenu {

std::string TargetItem::IconOf(int targetId) {
    // Answered before the table lookup, so the any-food id needs no row and logs no error.
    if (targetId == LevelControl::AnyFoodTarget) return AnyFoodSprite;
    if (const FoodInfoConfig* food = Framework::FindRow(ConfigMgr::Instance().dicFoodInfo, targetId)) return food->iconPath;
    Framework::CLog::Error("TargetItem: food " + std::to_string(targetId) + " has no row in the food table");
    return {};
}

std::string TargetItem::CountText(int count) { return "×" + std::to_string(count); }

void TargetItem::InitializeComponent() {
    // A row copied before the screen's atlas arrived has no frame yet.
    ScreenArt::Apply(gameObject.get());
    targetIcon = Get<Kelvo::Image>("targetIcon");
    txtcount = Get<Kelvo::Text>("txtcount");
    imgFInish = Get("imgFInish");
}

void TargetItem::SetUp() {
    Framework::UIExtension::AddClick(gameObject.get(), [this] {
        // Read at the tap, so the handler may be set or replaced after SetUp.
        if (onClick) onClick(*this);
    });
}

void TargetItem::SetData(int targetId_) {
    targetId = targetId_;
    if (const std::string icon = IconOf(targetId); !icon.empty()) AtlasExtension::SetSpriteNew(targetIcon, icon, Atlas, false);
    const LevelControl& level = LevelControl::I();
    const auto progress = level.TargetProgress.find(targetId);
    const auto goal = std::find_if(level.targets.begin(), level.targets.end(),
                                   [this](const LevelControl::Target& t) { return t.first == targetId; });
    // The id must be in both the progress map and the goal list; otherwise the count and the mark
    // stay as they were.
    if (progress == level.TargetProgress.end() || goal == level.targets.end()) {
        Framework::CLog::Error("TargetItem: target " + std::to_string(targetId) + " is not a target of the level");
        return;
    }
    // A goal of 5 with progress 2 shows "×3"; from 5 on, the count is hidden and the mark shown,
    // so zero or a negative number is never written.
    const bool done = progress->second >= goal->second;
    if (txtcount && !done) txtcount->text = CountText(goal->second - progress->second);
    Show(txtcount ? txtcount->sceneObject() : nullptr, !done);
    Show(imgFInish, done);
}

void TargetItem::Dispose() {
    BaseItem::Dispose();
    onClick = nullptr;
    targetIcon = nullptr;
    txtcount = nullptr;
    imgFInish = nullptr;
}

} // namespace Proj_vemt::UI::MainMenu
