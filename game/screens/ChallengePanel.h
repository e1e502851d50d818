#pragma once
// ChallengePanel — what the challenge panels (begin, end, rank list) share: the pop-in
// of "root", the rank list, start and close buttons, the player's card
// (rank, name, attempts) and which start button shows: the plain one while
// runs are left today, the video one once the day's limit is reached.
//
// Start closes the panel and begins a run on a fresh board; so does a video
// watched to its end from the video start (a run beyond the day's limit). The close
// animation shrinks "root" before the screen goes.
#include "ui/framework/BaseUI.h"

#include <string>

namespace Proj_vemt::UI::MainMenu {

class ChallengePanel : public Framework::BaseUI {
public:
    // ---- the buttons (bound in SetUp) ---------------------------------------------
    void OpenRankList();
    void Begin();
    void ClosePanel();
    // The video start's answer: watched begins a run, skipped leaves the panel as it is.
    void OnAdBeginResult(bool watched);

protected:
    ChallengePanel();
    void BindButtons();
    // The card: the rank, the name, the attempts and the start buttons.
    void RefreshCard(int rank);
    // Writes the device's country code into "txt_area" when it arrives.
    void AskCountry();
    void SetText(const char* outlet, const std::string& text) const;
    Kelvo::Routine CloseAnimCustomize() override;

private:
    void Shrink();

    bool closing = false;
};

} // namespace Proj_vemt::UI::MainMenu
