/*
 * Owns the purchase procedure, the payment prompt and the debug store key between Start and Stop.
 * Start runs after the SDK is initialised; Stop undoes it before the modules and the platform are
 * shut down.
 */
#include "app/boot/GamePurchases.h"

#include "app/framework/module/GameFrameEntry.h"
#include "data/userdata/GlobalData.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h" // UIModule.h needs it whole
#include "game/items/GameIapProcedure.h"
#include "game/screens/PaymentPromptUI.h"
#include "game/screens/StoreDebugUI.h"
#include "platform/sim/SimulatedPlatform.h"
#include "sdk/purchase/IapManager.h"
#include "ui/framework/UIModule.h"

#include <SDL.h>

#include <memory>

namespace Framework {
namespace {

struct Purchases {
    std::unique_ptr<ItemModule::GameIapProcedure> procedure;
    Proj_vemt::UI::MainMenu::PaymentPromptHost prompt;
    // Below zero while no listener is added.
    int keyListener = -1;
};

Purchases& State() {
    // The store is given a pointer to the prompt in here, so this object must not move; a static
    // keeps its address.
    static Purchases purchases;
    return purchases;
}

void OpenDebugStore(const SDL_Event& event) {
    // Holding F8 down sends repeats, which are ignored, so one press opens the store once.
    if (event.type != SDL_KEYDOWN || event.key.repeat || event.key.keysym.sym != SDLK_F8) return;
    if (GlobalData::IsReleaseVersion()) return;
    if (auto* ui = GameFrameEntry::HaveModule<UIModule>()) ui->Show<Proj_vemt::UI::MainMenu::StoreDebugUI>();
}

} // namespace

void GamePurchases::Install() { ZelSDK::IapManager::RegisterWithSdk(); }

void GamePurchases::Start() {
    Purchases& state = State();
    // The procedure doubles as the mark that Start has run; Stop resets it, so a later Start works
    // again.
    if (state.procedure) return;
    if (auto* platform = Platform::SimulatedPlatform::Current()) platform->store().SetPrompt(&state.prompt);
    state.procedure = std::make_unique<ItemModule::GameIapProcedure>();
    state.procedure->InitIap(true, false);
    if (state.keyListener < 0) state.keyListener = Kelvo::Engine::sdlEvent().Add(OpenDebugStore);
}

void GamePurchases::Stop() {
    Purchases& state = State();
    // Withdraws the pointer handed over in Start.
    if (auto* platform = Platform::SimulatedPlatform::Current()) platform->store().SetPrompt(nullptr);
    if (state.keyListener >= 0) Kelvo::Engine::sdlEvent().Remove(state.keyListener);
    state.keyListener = -1;
    state.procedure.reset();
}

} // namespace Framework
