#pragma once
// SignInActUI — the daily sign-in week: seven day rows (SignInItem) over the
// template's day objects "sign_01" … "sign_07", rebuilt after the open step
// and refreshed on every "RefreshSignInUI". The week's state belongs to the
// sign-in control; the rows only read it and claim through it.
#include "game/screens/SignInItem.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <array>
#include <memory>

namespace Kelvo {
class Button;
class Image;
} // namespace Kelvo

namespace Proj_vemt::UI::MainMenu {

class SignInActUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", SignInActUI)

    static constexpr int dayCount = 7;

    SignInActUI();

    void Refresh() override {}
    void Dispose() override;

    // The rows, by day index; empty slots before the open step.
    const std::array<std::unique_ptr<SignInItem>, dayCount>& Rows() const { return signInItems; }

protected:
    void InitializeComponent() override;
    void SetUp() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    void OnClose();
    void OnRefreshSignIn(const Framework::EventArgs*);

    std::array<Kelvo::SceneObject*, dayCount> dayObjects{};
    std::array<std::unique_ptr<SignInItem>, dayCount> signInItems;
    Kelvo::Button* btn_close = nullptr;
    Kelvo::SceneObject* root = nullptr;
    Kelvo::Image* img_mask = nullptr;
    bool closing_ = false;
};

inline const bool kSignInActUIRegistered = Framework::UIScreenTable::Register<SignInActUI>();

} // namespace Proj_vemt::UI::MainMenu
