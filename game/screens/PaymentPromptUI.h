#pragma once
// PaymentPromptUI — the simulated phone's payment sheet: what is bought and
// its price, with Pay and Cancel. The store's answer callback gets the
// player's choice once; closing the sheet any other way declines.
//
//   ui.Show<PaymentPromptUI>()->SetRequest(request, answer);
#include "platform/sim/IStorePrompt.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <functional>

namespace Kelvo {
class Text;
}

namespace Proj_vemt::UI::MainMenu {

class PaymentPromptUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", PaymentPromptUI)
    PaymentPromptUI();

    // May come before the template has arrived; shown once it has.
    void SetRequest(const Platform::PaymentRequest& request, std::function<void(bool approved)> answer);
    // Answers (if not answered yet) and closes.
    void Choose(bool approved);

protected:
    void SetUp() override;

public:
    void Refresh() override;

private:
    Platform::PaymentRequest request_;
    std::function<void(bool)> answer_;
};

inline const bool kPaymentPromptUIRegistered = Framework::UIScreenTable::Register<PaymentPromptUI>();

// Shows the sheet for every payment the simulated store asks about.
class PaymentPromptHost : public Platform::IStorePrompt {
public:
    void ShowPayment(const Platform::PaymentRequest& request, std::function<void(bool approved)> answer) override;
};

} // namespace Proj_vemt::UI::MainMenu
