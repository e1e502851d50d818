#pragma once
// StoreDebugUI — a developer's store: every store product as a purchase
// button with its price, the player's gold and diamonds, what is owned, the
// result of the last purchase, and a restore button. No screen of the game
// sells products yet; this one is reached from the debug entry.
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <string>

namespace Proj_vemt::UI::MainMenu {

class StoreDebugUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", StoreDebugUI)
    StoreDebugUI();

    static constexpr const char* Delivered = "Delivered";
    static constexpr const char* NothingDelivered = "Payment failed: nothing delivered";

protected:
    void SetUp() override;
    void CloseBefore() override;

public:
    void Refresh() override;

private:
    void OnBuyOver(const Framework::EventArgs* args);
    void OnOwnedChanged(const Framework::EventArgs* args);

    std::string status_;
};

inline const bool kStoreDebugUIRegistered = Framework::UIScreenTable::Register<StoreDebugUI>();

} // namespace Proj_vemt::UI::MainMenu
