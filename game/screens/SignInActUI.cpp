/*
 * Opens the sign-in week and keeps its day rows current. SetUp wires the two ways to close and the
 * refresh listener, OpenLater builds one row for each day object it finds, and a refresh event is
 * passed on to the rows. CloseBefore disposes of the rows' contents and removes the listener;
 * Dispose then frees the rows themselves.
 */
#include "game/screens/SignInActUI.h"

#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "framework/event/MsgDispatcher.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/config/GameEventType.h"
#include "game/screens/PanelPop.h"
#include "game/screens/ScreenArt.h"
#include "ui/widgets/UIExtension.h"

#include <cstdio>

namespace Proj_vemt::UI::MainMenu {

using Framework::MsgDispatcher;

namespace {
MsgDispatcher::EventHandler RefreshHandler(SignInActUI* screen, void (SignInActUI::*handler)(const Framework::EventArgs*)) {
    return MsgDispatcher::EventHandler(screen, handler);
}
} // namespace

SignInActUI::SignInActUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

void SignInActUI::InitializeComponent() {
    ScreenArt::Apply(gameObject.get());
    btn_close = Get<Kelvo::Button>("btn_close");
    root = Get("root");
    img_mask = Get<Kelvo::Image>("img_mask");
}

void SignInActUI::SetUp() {
    // Cleared at set-up because OnClose leaves it set, which would block closing.
    closing_ = false;
    if (btn_close) Framework::UIExtension::AddClick(btn_close, [this] { OnClose(); });
    if (img_mask) Framework::UIExtension::AddClick(static_cast<Kelvo::Component*>(img_mask), [this] { OnClose(); });
    PanelPop::In(root);
    MsgDispatcher::AddEventListener(GlobalEventType::RefreshSignInUI, RefreshHandler(this, &SignInActUI::OnRefreshSignIn));
}

void SignInActUI::OpenLater() {
    BaseUI::OpenLater();
    for (int k = 0; k < dayCount; ++k) {
        char name[24];
        // Day objects are named from 1 and rows indexed from 0: k = 0 looks up "sign_01", k = 6
        // "sign_07".
        std::snprintf(name, sizeof name, "sign_%02d", k + 1);
        dayObjects[k] = Get(name);
        // A missing day leaves its slot empty, which is why the loops over signInItems test every
        // row.
        if (!dayObjects[k]) continue;
        auto row = std::make_unique<SignInItem>();
        row->InstantiateNoNewItem(dayObjects[k]);
        // The row needs its day object first, because SetData draws into it at once.
        row->SetData(k);
        signInItems[k] = std::move(row);
    }
}

void SignInActUI::OnRefreshSignIn(const Framework::EventArgs*) {
    for (auto& row : signInItems)
        if (row) row->RefreshUI();
}

void SignInActUI::OnClose() {
    // Button and mask share this handler; a second press during the closing animation stops here.
    if (closing_) return;
    closing_ = true;
    AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
    PanelPop::OutAndClose(*this, root);
}

void SignInActUI::CloseBefore() {
    BaseUI::CloseBefore();
    for (auto& row : signInItems)
        if (row) row->Dispose();
    MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshSignInUI, RefreshHandler(this, &SignInActUI::OnRefreshSignIn));
}

void SignInActUI::Dispose() {
    BaseUI::Dispose();
    for (auto& row : signInItems) row.reset();
    dayObjects.fill(nullptr);
    btn_close = nullptr;
    root = nullptr;
    img_mask = nullptr;
}

} // namespace Proj_vemt::UI::MainMenu
