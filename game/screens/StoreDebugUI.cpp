/*
 * Keeps a purchase test window in step with the purchase and item managers. SetUp wires the
 * buttons and subscribes to three messages, and every handler ends in Refresh, which rebuilds the
 * wallet line from the managers and has the purchase buttons fetch their product info again. The
 * result of the last purchase is the one thing the screen itself remembers. CloseBefore takes back
 * the same three subscriptions, so the two lists must stay matched.
 */
#include "game/screens/StoreDebugUI.h"

#include "framework/event/MsgDispatcher.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/items/GameIapProcedure.h"
#include "game/items/GlobalItemManager.h"
#include "game/items/ItemConst.h"
#include "game/screens/ScreenArt.h"
#include "game/widgets/IAPButton.h"
#include "sdk/purchase/IapManager.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt::UI::MainMenu {
namespace {

using Framework::MsgDispatcher;
using ItemModule::GameIapProcedure;

// Null when there is no manager or it holds no implementation, so callers test the result before
// use.
ZelSDK::IapNewProcedureBase* Procedure() {
    auto* manager = ZelSDK::IapManager::Instance();
    return manager ? manager->IapImp : nullptr;
}

} // namespace

StoreDebugUI::StoreDebugUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::FadeIn;
    CloseAnim = Framework::EUIAnim::None;
}

void StoreDebugUI::SetUp() {
    ScreenArt::Apply(gameObject.get());
    if (auto* restore = Get<Kelvo::Button>("btn_restore"))
        Framework::UIExtension::AddClick(restore, [] {
            // Looked up at the tap, not at set-up, so a procedure that arrives later is still
            // found.
            if (auto* procedure = Procedure()) procedure->RequestRestoreBuy();
        });
    if (auto* close = Get<Kelvo::Button>("btn_close")) Framework::UIExtension::AddClick(close, [this] { CloseSelf(); });
    MsgDispatcher::AddEventListener(GameIapProcedure::IapBuyOver, {this, &StoreDebugUI::OnBuyOver});
    MsgDispatcher::AddEventListener(GameIapProcedure::IapOwnedChanged, {this, &StoreDebugUI::OnOwnedChanged});
    MsgDispatcher::AddEventListener(ItemModule::ItemConst::ItemUI_RefreshUserItem, {this, &StoreDebugUI::OnOwnedChanged});
}

void StoreDebugUI::CloseBefore() {
    BaseUI::CloseBefore();
    // Each removal names the same object and method as its AddEventListener call; a pair left out
    // would keep the closed screen subscribed.
    MsgDispatcher::RemoveEventListener(GameIapProcedure::IapBuyOver, {this, &StoreDebugUI::OnBuyOver});
    MsgDispatcher::RemoveEventListener(GameIapProcedure::IapOwnedChanged, {this, &StoreDebugUI::OnOwnedChanged});
    MsgDispatcher::RemoveEventListener(ItemModule::ItemConst::ItemUI_RefreshUserItem, {this, &StoreDebugUI::OnOwnedChanged});
}

void StoreDebugUI::OnBuyOver(const Framework::EventArgs* args) {
    // No arguments, or a first one that yields no bool, count as a failed purchase.
    const bool* success = args && !args->empty() ? args->front().TryGet<bool>() : nullptr;
    status_ = success && *success ? Delivered : NothingDelivered;
    Refresh();
}

// Serves both the ownership and the item message; status_ is left alone, so the last purchase
// result stays on show.
void StoreDebugUI::OnOwnedChanged(const Framework::EventArgs*) { Refresh(); }

void StoreDebugUI::Refresh() {
    if (!gameObject) return;
    auto& items = ItemModule::GlobalItemManager::Instance();
    // With 50 gold, 3 diamonds and only the ad removal owned, the line reads "Gold 50   Diamonds 3
    // No Ads owned". Without a procedure the ownership parts are left out.
    std::string wallet = "Gold " + std::to_string(items.GetItemCount(ItemModule::ItemConst::ItemId_Gold)) + "   Diamonds " +
                         std::to_string(items.GetItemCount(1001));
    auto* procedure = Procedure();
    if (procedure && procedure->HaveCommodity(GameIapProcedure::NoAdsKey)) wallet += "   No Ads owned";
    if (procedure && procedure->HaveCommodity(GameIapProcedure::VipKey)) wallet += "   VIP owned";
    if (auto* text = Get<Kelvo::Text>("txt_wallet")) text->text = wallet;
    if (auto* text = Get<Kelvo::Text>("txt_status")) text->text = status_;
    // Prices arrive from the store after the buttons first ask.
    for (auto* button : gameObject->GetComponentsInChildren<Framework::IAPButton>()) button->RefreshProductInfo();
}

} // namespace Proj_vemt::UI::MainMenu
