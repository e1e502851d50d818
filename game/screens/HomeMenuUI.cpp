/*
 * Loads the game scene during set-up and hooks the board's input when the load calls back.
 * StartGame is a separate step that closes the screen before starting the level.
 */
#include "game/screens/HomeMenuUI.h"

#include "engine/ui/graphics/Image.h"
#include "game/boardview/OperationControl.h"
#include "game/level/LevelControl.h"
#include "game/screens/ScreenArt.h"
#include "resources/newloader/SelectedLoader.h"

#include <memory>

namespace Proj_vemt::UI::MainMenu {

HomeMenuUI::HomeMenuUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

void HomeMenuUI::InitializeComponent() {
    ScreenArt::Apply(gameObject.get());
    img_fill = Get<Kelvo::Image>("img_fill");
}

void HomeMenuUI::SetUp() {
    // The load can outlast this screen, so its callback holds a weak pointer: a plain this could
    // dangle, and a shared pointer would keep a closed screen alive until the load ended.
    std::weak_ptr<BaseUI> self = weak_from_this();
    Framework::SelectedLoader::LoadScene(
        GameSceneName,
        [self](bool) {
            auto screen = std::static_pointer_cast<HomeMenuUI>(self.lock());
            if (!screen) return; // closed before the scene came: nothing to hook for
            screen->sceneLoaded = true;
            OperationControl::I().HookInput();
        });
}

void HomeMenuUI::StartGame() {
    CloseSelf();
    LevelControl::I().Level_Start();
}

void HomeMenuUI::Dispose() {
    BaseUI::Dispose();
    img_fill = nullptr;
}

} // namespace Proj_vemt::UI::MainMenu
