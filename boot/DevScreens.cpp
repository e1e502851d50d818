/*
 * Turns two function keys into developer actions on the UI module. Start hooks OnKey to the
 * engine's SDL events and Stop unhooks it, sharing one listener id; the actions themselves refuse
 * to run in a release version or without a UI module.
 */
#include "boot/DevScreens.h"

#include "framework/module/GameFrameEntry.h"
#include "data/userdata/GlobalData.h"
#include "engine/loop/Engine.h"
#include "game/screens/GameMainUI.h"
#include "game/screens/MainUI.h"
#include "ui/framework/UIModule.h"

#include <SDL.h>

namespace Framework {
namespace {

// -1 means no listener, so a second Start adds nothing and a second Stop removes nothing.
int& KeyListener() {
    static int id = -1;
    return id;
}

void OnKey(const SDL_Event& event) {
    // Repeats are dropped, or holding F9 would flip the HUDs back and forth.
    if (event.type != SDL_KEYDOWN || event.key.repeat) return;
    if (event.key.keysym.sym == SDLK_F9) DevScreens::ToggleComboHud();
    if (event.key.keysym.sym == SDLK_F10) DevScreens::OpenMultiplierSettle();
}

} // namespace

void DevScreens::Start() {
    if (KeyListener() < 0) KeyListener() = Kelvo::Engine::sdlEvent().Add(OnKey);
}

void DevScreens::Stop() {
    if (KeyListener() >= 0) Kelvo::Engine::sdlEvent().Remove(KeyListener());
    KeyListener() = -1;
}

void DevScreens::ToggleComboHud() {
    using namespace Proj_vemt::UI::MainMenu;
    auto* ui = GameFrameEntry::HaveModule<UIModule>();
    if (GlobalData::IsReleaseVersion() || !ui) return;
    // Taken before the switch: the level HUD becomes active exactly when the combo HUD was open.
    const bool open = ui->GetUI<GameMainUI>() != nullptr;
    if (open) ui->Close<GameMainUI>();
    else ui->Show<GameMainUI>();
    ui->SetActive<MainUI>(open);
}

void DevScreens::OpenMultiplierSettle() {
    auto* ui = GameFrameEntry::HaveModule<UIModule>();
    if (GlobalData::IsReleaseVersion() || !ui) return;
    ui->Open("Proj_vemt.UI.MainMenu", "GameSettleUI");
}

} // namespace Framework
