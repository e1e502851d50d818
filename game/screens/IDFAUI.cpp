/*
 * Shows the tracking offer in a popping panel and pays the gold when the panel's IDFATarn
 * component calls back. InitializeComponent hands that component its buttons, note and reward
 * callback; SetUp and OnClose handle only the panel's movement and the close button.
 */
#include "game/screens/IDFAUI.h"

#include "engine/ui/widgets/Button.h"
#include "game/items/GlobalItemManager.h"
#include "game/screens/PanelPop.h"
#include "game/screens/ScreenArt.h"
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "sdk/bridge/idfa/IDFATarn.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt::UI::MainMenu {

IDFAUI::IDFAUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

void IDFAUI::InitializeComponent() {
    ScreenArt::Apply(gameObject.get());
    btn_close = Get<Kelvo::Button>("btn_close");
    root = Get("root");
    // The panel's parts are the template's; the component is added before
    // its first frame, so it starts on them.
    if (!root) return;
    auto* tarn = root->AddComponent<ZelSDK::IDFA::IDFATarn>();
    tarn->btnOpenIDFA = Get<Kelvo::Button>("btnOpenIDFA");
    tarn->btnReceiveAward = Get<Kelvo::Button>("btnReceiveAward");
    tarn->objReceiveTips = Get("objReceiveTips");
    // Captures nothing, so the callback doesn't depend on this screen still existing; rewardGold
    // is a compile-time constant.
    tarn->ReceiveAwardCallBack = [] {
        AudioCtrl::Instance().PLayClip(AudioDefine::rewardSound);
        ItemModule::GlobalItemManager::Instance().ChangeGold(rewardGold);
    };
}

void IDFAUI::SetUp() {
    // Lets the close button work again after an earlier close set the flag.
    closing_ = false;
    if (btn_close) Framework::UIExtension::AddClick(btn_close, [this] { OnClose(); });
    PanelPop::In(root);
}

// The flag is set before the closing animation starts, so a second tap during it neither repeats
// the sound nor starts another close.
void IDFAUI::OnClose() {
    if (closing_) return;
    closing_ = true;
    AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
    PanelPop::OutAndClose(*this, root);
}

} // namespace Proj_vemt::UI::MainMenu
