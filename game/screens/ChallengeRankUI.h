#pragma once
// ChallengeRankUI — the day's challenge ranking: a header with the player's
// rank, name, country and score and the time left in the day, and the ten
// best places (ChallengeRankItem), the player's own among them when it is
// there. Follows the day while open: the redraw every five minutes rewrites
// the ten rows in place; a new day leaves the list and empties the header.
// The list is made only once the day has its ranking (00:05).
#include "game/screens/ChallengePanel.h"
#include "ui/framework/UIScreenTable.h"

#include <memory>
#include <string>
#include <vector>

namespace Proj_vemt::UI::MainMenu {

class ChallengeRankItem;

class ChallengeRankUI : public ChallengePanel {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", ChallengeRankUI)

    ChallengeRankUI();
    ~ChallengeRankUI() override;

    void RefreshHeader(bool withList);
    void RefreshTime();
    void Refresh() override {}
    const std::vector<std::unique_ptr<ChallengeRankItem>>& Rows() const { return rankRows; }

protected:
    void SetUp() override;
    void CloseBefore() override;
    void Dispose() override;

private:
    void FillList();
    void OnRefreshRank(const Framework::EventArgs* args);
    void OnRefreshTime(const Framework::EventArgs*) { RefreshTime(); }

    std::vector<std::unique_ptr<ChallengeRankItem>> rankRows;
    std::string playerArea;
    bool listening = false;
};

inline const bool kChallengeRankUIRegistered = Framework::UIScreenTable::Register<ChallengeRankUI>();

} // namespace Proj_vemt::UI::MainMenu
