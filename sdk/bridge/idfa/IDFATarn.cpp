/*
 * Drives the offer panel from the state IDFAHelper holds. Start wires the buttons and draws the
 * first view, then Update polls until the reward is taken. A tap on the reward button and a
 * permission noticed by polling both end in Receive, which stores the reward before raising the
 * callback.
 */
#include "sdk/bridge/idfa/IDFATarn.h"

#include "data/userdata/GlobalData.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "ui/widgets/UIExtension.h"

namespace ZelSDK::IDFA {
namespace {

void Show(Kelvo::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

Kelvo::SceneObject* ObjectOf(Kelvo::Button* button) { return button ? button->sceneObject() : nullptr; }

} // namespace

void IDFATarn::Start() {
    // Kept for the panel's life: only a panel that started at NoOpenIDFA pays by itself, while one
    // that started at NoReceiveAward waits for the button.
    startState = IDFAHelper::RefreshIDFAState();
    // Set to now, so the first poll comes with the first later frame, not a second afterwards.
    nextRefreshTime = Kelvo::Time::time();
    if (Kelvo::Button* open = btnOpenIDFA.get()) Framework::UIExtension::AddClick(open, [] { IDFAHelper::ClickOpenIDFA(); });
    if (Kelvo::Button* receive = btnReceiveAward.get())
        Framework::UIExtension::AddClick(receive, [this] { Receive(); });
    RefreshView();
}

void IDFATarn::Update() {
    if (IDFAHelper::iDFAState() == IDFAState::ReceiveAward) return;
    if (Kelvo::Time::time() <= nextRefreshTime) return;
    // One step a frame: after a pause the refreshes catch up over the next frames.
    nextRefreshTime += 1.0f;
    const IDFAState now = IDFAHelper::RefreshIDFAState();
    if (startState == IDFAState::NoOpenIDFA && now == IDFAState::NoReceiveAward) {
        IDFAHelper::MarkIDFAOpened();
        Receive();
        return;
    }
    RefreshView();
}

void IDFATarn::RefreshView() {
    Kelvo::SceneObject* open = ObjectOf(btnOpenIDFA.get());
    Kelvo::SceneObject* receive = ObjectOf(btnReceiveAward.get());
    Kelvo::SceneObject* tips = objReceiveTips.get();
    // Hiding all three first leaves at most one visible; NoIDFA shows none.
    for (Kelvo::SceneObject* part : {open, receive, tips}) Show(part, false);
    switch (IDFAHelper::iDFAState()) {
    case IDFAState::ReceiveAward: Show(tips, true); break;
    case IDFAState::NoReceiveAward: Show(receive, true); break;
    case IDFAState::NoOpenIDFA: Show(open, true); break;
    case IDFAState::NoIDFA: break;
    }
}

void IDFATarn::Receive() {
    // Stored once per install: a tap that comes after it, or a second panel, pays nothing.
    if (Framework::GlobalData::IDFAReceiveAward() != 0) {
        RefreshView();
        return;
    }
    // Stored ahead of the callback, so a callback that leads back here finds the reward taken and
    // is not raised again.
    IDFAHelper::ReceiveAward();
    RefreshView();
    if (ReceiveAwardCallBack) ReceiveAwardCallBack();
}

} // namespace ZelSDK::IDFA
