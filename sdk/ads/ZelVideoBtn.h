#pragma once
// Framework::ZelVideoBtn — a button with a three-state click filter: Active
// clicks normally, ActiveNotClick raises TSonClick instead, Hide ignores it.
#include "sdk/bridge/FunctionButton.h"
#include "sdk/bridge/IZelVideoBtn.h"

#include <functional>
#include <vector>

namespace Framework {

class ZelVideoBtn : public ZelSDK::FunctionButton {
public:
    void SetButtonState(SDK::BtnState state) { state_ = state; }
    SDK::BtnState state() const { return state_; }
    void AddTSonClick(std::function<void()> listener) { TSonClick.push_back(std::move(listener)); }

    void OnPointerClick() override;
    // Keyboard or controller submit.
    void OnSubmit();

protected:
    void OnDestroy() override { TSonClick.clear(); }

private:
    SDK::BtnState state_ = SDK::BtnState::Active;
    std::vector<std::function<void()>> TSonClick;
};

} // namespace Framework
