/*
 * Joins the purchase manager to the game's dialogs, texts and developer store. Install fills the
 * hooks and registers the manager before the SDK layer starts; Start then creates the purchase
 * procedure and listens for the store key, and Stop undoes both. Procedure and listener share one
 * state object, whose empty values mean not started.
 */
#include "boot/GamePurchases.h"

#include "framework/module/GameFrameEntry.h"
#include "data/userdata/GlobalData.h"
#include "engine/loop/Engine.h"
#include "game/items/GameIapProcedure.h"
#include "game/screens/StoreDebugUI.h"
#include "sdk/purchase/IapHooks.h"
#include "sdk/purchase/IapManager.h"
#include "ui/framework/ConfirmTips.h"
#include "ui/framework/UIModule.h"
#include "ui/lang/FrameWorkLang.h"

#include <SDL.h>

#include <map>
#include <memory>

namespace Framework {
namespace {

struct Purchases {
    std::unique_ptr<ItemModule::GameIapProcedure> procedure;
    // -1 means no listener; zero and above is a handle that Stop has to remove.
    int keyListener = -1;
};

// Never destroyed: at exit the SDK objects it would talk to may be gone
// already; Stop ends it in order.
Purchases& State() {
    static auto* purchases = new Purchases();
    return *purchases;
}

void OnKey(const SDL_Event& event) {
    // Key repeats are ignored, so holding F8 opens the store once.
    if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F8) GamePurchases::OpenDebugStore();
}

// The framework's built-in texts by their key names; other keys from its table.
std::string PurchaseText(const std::string& key) {
    static const std::map<std::string, FrameWorkLang::FrameWorkLangKey> builtIn{
        {"IapBuySuc", FrameWorkLang::IapBuySuc},
        {"IapRestoreSuc", FrameWorkLang::IapRestoreSuc},
        {"TimeOutTipes", FrameWorkLang::TimeOutTipes},
        {"UnFinishOrderTips", FrameWorkLang::UnFinishOrderTips},
        {"BuyFailed", FrameWorkLang::BuyFailed}};
    auto it = builtIn.find(key);
    // Built-in names go by their enum value, every other key by its text.
    return it != builtIn.end() ? FrameWorkLang::Get(it->second) : FrameWorkLang::Get(key);
}

void InstallHooks() {
    ZelSDK::IapHooks& hooks = ZelSDK::IapHooks::Current();
    hooks.showLoading = [] { ConfirmTips::ShowLoadingUI(); };
    hooks.closeLoading = [] { ConfirmTips::CloseLoadingUI(); };
    hooks.showConfirm = [](const std::string& content, std::function<void()> onYes, std::function<void()> onNo) {
        // The no handler goes last, after the two button texts, and not next to the yes handler as
        // in the hook.
        ConfirmTips::ShowConfirm(content, std::move(onYes), FrameWorkLang::True, FrameWorkLang::Fasle, std::move(onNo));
    };
    hooks.closeConfirm = [] { ConfirmTips::CloseConfirm(); };
    hooks.text = PurchaseText;
}

} // namespace

void GamePurchases::Install() {
    InstallHooks();
    ZelSDK::IapManager::RegisterWithSdk();
}

void GamePurchases::Start() {
    Purchases& state = State();
    // A second Start without a Stop keeps the running procedure and does not initialise purchases
    // again.
    if (state.procedure) return;
    state.procedure = std::make_unique<ItemModule::GameIapProcedure>();
    state.procedure->InitIap(true, false);
    if (state.keyListener < 0) state.keyListener = Kelvo::Engine::sdlEvent().Add(OnKey);
}

void GamePurchases::OpenDebugStore() {
    // The release check sits here and not in the key handler, so it holds for every caller.
    if (GlobalData::IsReleaseVersion()) return;
    if (auto* ui = GameFrameEntry::HaveModule<UIModule>()) ui->Show<Proj_vemt::UI::MainMenu::StoreDebugUI>();
}

void GamePurchases::Stop() {
    Purchases& state = State();
    if (state.keyListener >= 0) Kelvo::Engine::sdlEvent().Remove(state.keyListener);
    // Back to -1, so a repeated Stop removes nothing and a later Start listens again.
    state.keyListener = -1;
    state.procedure.reset();
}

} // namespace Framework
