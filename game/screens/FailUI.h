#pragma once
// FailUI — the screen of a lost level: the targets still missing, the fail
// sound, the failure report, and two buttons that both restart the level.
// A restart is done once: a second press while the panel shrinks is ignored.
#include "game/screens/ChoiceLatch.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <memory>
#include <vector>

namespace Proj_vemt::UI::MainMenu {

class RestTargetItem;

class FailUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", FailUI)

    static constexpr int failSound = 1003;

    FailUI();
    ~FailUI() override;

    // Both buttons.
    void Restart();

    // The remaining-target rows, in the order the level lists its targets.
    const std::vector<std::unique_ptr<RestTargetItem>>& Rows() const { return rows; }

protected:
    void SetUp() override;
    void OpenLater() override;
    void Dispose() override;

private:
    void BuildRows();

    std::vector<std::unique_ptr<RestTargetItem>> rows;
    ChoiceLatch choice;
};

inline const bool kFailUIRegistered = Framework::UIScreenTable::Register<FailUI>();

} // namespace Proj_vemt::UI::MainMenu
