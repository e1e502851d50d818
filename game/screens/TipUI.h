#pragma once
// TipUI — the game's short message: a line of text in a box that slides
// into place while fading in, stays half a second, then rises and fades out
// and closes itself (1.5 s in all, on the scaled game clock).
//
// ShowTip queues: a tip asked for while one is on screen is shown after it,
// and every caller's close action runs when its own tip ends. (A bare
// UIModule::Show<TipUI> while a tip is open still returns the open one.)
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace Kelvo {
class Sequence;
}

namespace Proj_vemt::UI::MainMenu {

class TipUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", TipUI)

    static constexpr float slideTime = 0.5f;
    static constexpr float holdTime = 0.5f;
    static constexpr float riseHeight = 80;
    // Above the rating prompt and the play-time notice, below the phone's own screens.
    static constexpr int kMarginBelowTop = 5;

    TipUI();

    // Shows text now, or after the tips already shown or waiting.
    static void ShowTip(std::string text, std::function<void()> onClosed = {});
    // Tips waiting for the one on screen.
    static std::size_t PendingCount();
    // Forgets the waiting tips (a new run, tests).
    static void ClearPending();
    // Drops the waiting tips unshown, telling each caller (the UI's shutdown).
    static void DropPending();

    const std::string& Content() const { return content; }

protected:
    void SetUp() override;
    void OpenLater() override;
    void CloseBefore() override;
    void Dispose() override;

private:
    struct PendingTip {
        std::string text;
        std::function<void()> onClosed;
    };
    static std::deque<PendingTip>& Pending();
    static void ShowNext();

    void UI_FadeOutShow();

    std::string content;
    std::shared_ptr<Kelvo::Sequence> fadeSequence;
};

inline const bool kTipUIRegistered = Framework::UIScreenTable::Register<TipUI>();

} // namespace Proj_vemt::UI::MainMenu
