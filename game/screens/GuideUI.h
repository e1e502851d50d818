#pragma once
// GuideUI — the tutorial of level 1, laid over the board: twice it shows
// which ready plate to drag onto which cell, with a dotted line, an arrow on
// the cell, a step text and a hand sliding along the line.
//
// Each step is drawn once per screen (the start step comes from the set-up
// or "StartGuide", whichever is first); "NextGuide" draws the second step,
// "EndGuide" ends the guide. A level change away from level 1 (level 1 was
// passed, or left by a jump, before the guide finished) ends it too, so it
// never outlives level 1. A challenge run from level 1 hides it until
// level 1 is back; level 1 started again goes back to the first step.
#include "framework/core/AnyValue.h"
#include "engine/tween/TweenTypes.h"
#include "game/board/Cell.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace Proj_vemt::UI::MainMenu {

class GuideUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", GuideUI)

    static constexpr float handTime = 3;
    static constexpr int handLoops = 999;

    // One step: the cell to fill, the ready slot to take the plate from, the
    // direction the line's turn goes (+1 or -1) and how far along the line
    // the hand starts.
    struct Step {
        Cell cell;
        int slot;
        float turnSign;
        float handLead;
    };
    static constexpr Step firstStep{{2, 2}, 0, 1, 0.5f};
    static constexpr Step secondStep{{2, 1}, 2, -1, 0};

    GuideUI();

    // 0 before anything was drawn, then the step on screen (1 or 2).
    int StepShown() const { return stepShown; }

protected:
    void SetUp() override;
    void Dispose() override;

private:
    void OnStartGuide(const Framework::EventArgs*);
    void OnNextGuide(const Framework::EventArgs*);
    void OnEndGuide(const Framework::EventArgs*);
    void OnLevelChange(const Framework::EventArgs*);
    void OnScreensChanged(const Framework::EventArgs*);
    void HangBanners();
    // A band of this screen's plane (y up) that neither the board's cells
    // nor the ready plates cover.
    struct Band {
        float bottom, top;
    };
    Band GapAboveReadyPlates() const;
    void ShowFirstStep();
    // Back to the first step after level 1 started again.
    void RestartSteps();
    void Place(const Step& step);
    void ClearLines();
    // Ends the hand's slide along the line.
    void StopHand();
    void End();
    // A world point in this screen's plane (main camera, then the canvas).
    glm::vec2 ToGuide(glm::vec3 world) const;

    int stepShown = 0;
    float bannerHeight = 0; // as the template draws it
    Kelvo::TweenPtr handTween;
};

inline const bool kGuideUIRegistered = Framework::UIScreenTable::Register<GuideUI>();

} // namespace Proj_vemt::UI::MainMenu
