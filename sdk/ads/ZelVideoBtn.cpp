/*
 * Sends a pointer click to one of two listener lists, or to none, by the button's state.
 */
#include "sdk/ads/ZelVideoBtn.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Framework {

KELVO_REGISTER_COMPONENT(ZelVideoBtn)

void ZelVideoBtn::OnPointerClick() {
    switch (state_) {
    case SDK::BtnState::Active: InvokeClickListeners(); break;
    case SDK::BtnState::ActiveNotClick: {
        // Loops over a copy, since a listener may call AddTSonClick or cause OnDestroy, and
        // changing the vector would invalidate the loop's iterators.
        const auto listeners = TSonClick;
        for (const auto& listener : listeners) listener();
        break;
    }
    case SDK::BtnState::Hide: break;
    }
}

void ZelVideoBtn::OnSubmit() {
    InvokeClickListeners();
    Kelvo::Log::Info("ZelVideoBtn+OnSubmit");
}

} // namespace Framework
