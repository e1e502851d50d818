/*
 * Fills a fixed grid of cells from the skin table of one kind, heads or frames, and turns a tap
 * into a purchase, an unlock or a change of skin. InitializeComponent looks up the scene objects
 * that SetUp then wires, so it has to come first. A tap runs OnCell, then PickCell and, if
 * accepted, Refresh, which redraws grid and preview from NewSkinUIControl. The showFrames flag
 * picks the kind for both drawing and tapping.
 */
#include "game/screens/NewSkinUI.h"

#include "framework/module/GameFrameEntry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/config/LangConfigHelper.h"
#include "game/features/NewSkinUIControl.h"
#include "game/features/SkinPick.h"
#include "game/items/GlobalItemManager.h"
#include "game/items/ItemConst.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelScreens.h"
#include "game/screens/PanelPop.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ScreenText.h"
#include "game/screens/ScreenVisibility.h"
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "game/utility/UtilityConst.h"
#include "game/utility/UtilityHelper.h"
#include "game/widgets/AtlasExtension.h"
#include "ui/framework/UIModule.h"
#include "ui/widgets/UIExtension.h"

#include <cstdio>
#include <iterator>

namespace Proj_vemt::UI::MainMenu {

namespace {

void Click() { AudioCtrl::Instance().PLayClip(AudioDefine::btnSound); }

Kelvo::SceneObject* Child(Kelvo::SceneObject* cell, const char* name) {
    if (!cell) return nullptr;
    Kelvo::Transform* found = cell->transform()->Find(name);
    return found ? found->sceneObject() : nullptr;
}

// Fills the cells from the kind's rows, in table order; cells past the
// rows are hidden.
template <class Control>
void ShowCells(Control& kind, const std::array<Kelvo::SceneObject*, NewSkinUI::cellCount>& cells) {
    auto row = kind.skinConfigs.begin();
    for (Kelvo::SceneObject* cell : cells) {
        const bool used = row != kind.skinConfigs.end();
        Show(cell, used);
        if (!used || !cell) continue;
        const NewSkinConfig& skin = row->second;
        // The state rests on the skin in use and the unlock record, read anew at each drawing. A
        // state other than Lock or Select shows neither the lock nor the selection mark.
        const auto state = SkinPick::StateOf(skin, kind.CurUseSkinId(), kind.CheckIsUnlock(skin.id));
        if (auto* icon = Child(cell, "img_icon")) AtlasExtension::SetSpriteNew(icon->template GetComponent<Kelvo::Image>(),
                                                                               Control::GetSkinName(skin.resIndex), UtilityConst::HEAD, false);
        Kelvo::SceneObject* lock = Child(cell, "img_lock");
        Show(lock, state == NewSkinConst::SkinItemState::Lock);
        // unlockParam has two readings: for a Level skin it is the level to reach, otherwise the
        // price. A value of 20 is shown as "Lv.20" without the coin, or as "20" with it.
        const bool byLevel = skin.unlockType == static_cast<int>(NewSkinConst::UnlockType::Level);
        if (lock) {
            Show(Child(lock, "coin"), !byLevel);
            if (auto* price = Child(lock, "txt_price"))
                ScreenText::Set(price->template GetComponent<Kelvo::Text>(),
                                byLevel ? "Lv." + std::to_string(skin.unlockParam) : std::to_string(skin.unlockParam));
        }
        Show(Child(cell, "img_select"), state == NewSkinConst::SkinItemState::Select);
        ++row;
    }
}

// Applies a tap on the index-th row of the kind; false when nothing changed.
template <class Control>
bool PickCell(Control& kind, int index) {
    // index counts rows in the iteration order of skinConfigs, the order ShowCells draws in. With
    // 5 rows, index 4 is the last one accepted and 5 is refused.
    if (index < 0 || index >= static_cast<int>(kind.skinConfigs.size())) return false;
    const NewSkinConfig& skin = std::next(kind.skinConfigs.begin(), index)->second;
    LevelControl& level = LevelControl::I();
    const auto gold = ItemModule::GlobalItemManager::Instance().GetItemCount(ItemModule::ItemConst::ItemId_Gold);
    const SkinPick pick = SkinPick::Decide(skin, kind.CheckIsUnlock(skin.id), gold, level.CurLevel());
    switch (pick.outcome) {
    case SkinPick::Outcome::GoldNotEnough:
        UtilityHelper::UIModule().Open(
            "Proj_vemt.UI.MainMenu", LevelScreens::TipUI,
            {Framework::AnyValue(LangConfigHelper::Instance().TipUI_GoldNotEnough())});
        return false;
    case SkinPick::Outcome::LevelTooLow: return false;
    case SkinPick::Outcome::Buy:
        // The gold goes first: if ChangeGold refuses, the method leaves before AddUnlockSkinId, so
        // no skin is recorded as owned without payment.
        if (!level.ChangeGold(-pick.price)) return false;
        kind.AddUnlockSkinId(skin.id);
        break;
    case SkinPick::Outcome::Unlock: kind.AddUnlockSkinId(skin.id); break;
    case SkinPick::Outcome::Use: break;
    }
    // Buy, Unlock and Use all arrive here, so a skin just bought or unlocked is also put on. The
    // test spares the one already in use a second UseSkin.
    if (kind.CurUseSkinId() != skin.id) kind.UseSkin(skin.id);
    return true;
}

} // namespace

// The framework's own animations are off because SetUp and OnClose move the panel through
// PanelPop.
NewSkinUI::NewSkinUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

void NewSkinUI::InitializeComponent() {
    ScreenArt::Apply(gameObject.get());
    root = Get("root");
    img_head = Get<Kelvo::Image>("img_head");
    img_headFrame = Get<Kelvo::Image>("img_headFrame");
    // The template numbers its cells from 1 with two digits: i = 0 looks up cell_01 and i = 11
    // looks up cell_12.
    for (int i = 0; i < cellCount; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "cell_%02d", i + 1);
        cells[static_cast<std::size_t>(i)] = Get(name);
    }
}

void NewSkinUI::SetUp() {
    // Without this reset, an object set up again after a close would ignore its close button.
    closing = false;
    if (auto* close = Get<Kelvo::Button>("btn_close")) Framework::UIExtension::AddClick(close, [this] { OnClose(); });
    if (auto* mask = Get<Kelvo::Image>("img_mask"))
        Framework::UIExtension::AddClick(static_cast<Kelvo::Component*>(mask), [this] { OnClose(); });
    if (auto* heads = Get<Kelvo::Button>("btn_tabHead"))
        Framework::UIExtension::AddClick(heads, [this] {
            Click();
            ShowKind(false);
        });
    if (auto* frames = Get<Kelvo::Button>("btn_tabFrame"))
        Framework::UIExtension::AddClick(frames, [this] {
            Click();
            ShowKind(true);
        });
    for (int i = 0; i < cellCount; ++i)
        if (auto* button = cells[static_cast<std::size_t>(i)] ? cells[static_cast<std::size_t>(i)]->GetComponent<Kelvo::Button>() : nullptr)
            Framework::UIExtension::AddClick(button, [this, i] { OnCell(i); });
    PanelPop::In(root);
    // Starts on the heads and does the first drawing as well, since ShowKind ends in Refresh.
    ShowKind(false);
}

void NewSkinUI::ShowKind(bool frames) {
    showFrames = frames;
    Refresh();
}

void NewSkinUI::Refresh() {
    NewSkinUIControl& skins = NewSkinUIControl::I();
    if (showFrames) ShowCells(skins.Frames(), cells);
    else ShowCells(skins.Heads(), cells);
    ShowPreview();
}

void NewSkinUI::ShowPreview() {
    NewSkinUIControl& skins = NewSkinUIControl::I();
    AtlasExtension::SetSpriteNew(img_head, skins.Heads().curSkinName(), UtilityConst::HEAD, false);
    AtlasExtension::SetSpriteNew(img_headFrame, skins.Frames().curSkinName(), UtilityConst::HEAD, false);
}

void NewSkinUI::OnCell(int index) {
    Click();
    NewSkinUIControl& skins = NewSkinUIControl::I();
    const bool changed = showFrames ? PickCell(skins.Frames(), index) : PickCell(skins.Heads(), index);
    if (changed) Refresh();
}

void NewSkinUI::OnClose() {
    // The close button and the mask both lead here, and the panel takes 0.3 s to shrink. The flag
    // keeps a second tap in that time from starting another closing tween.
    if (closing) return;
    closing = true;
    Click();
    PanelPop::OutAndClose(*this, root);
}

void NewSkinUI::Dispose() {
    // The members are plain pointers that own nothing, so they are cleared here rather than left
    // pointing at objects of a disposed screen.
    BaseUI::Dispose();
    cells.fill(nullptr);
    root = nullptr;
    img_head = img_headFrame = nullptr;
}

} // namespace Proj_vemt::UI::MainMenu
