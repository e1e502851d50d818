#pragma once
// ProgressMilestones — the reward milestones along the level HUD's progress
// bar. A level with n reward ids has thresholds (k + 1) / (n + 1) for
// k = 0 … n − 1 and n + 1 markers, the last at the top end of the bar.
//
// Each milestone pays once per level, in order: a clear that passes several
// hands back every one passed since the last paid, lowest first. Reset when
// a level starts, so a later level's milestones pay again.
#include <vector>

namespace Proj_vemt::UI::MainMenu {

class ProgressMilestones {
public:
    // Cleared foods over all foods of the targets; 0 before any level (sum 0).
    static float Fill(int count, int sum);
    // The highest milestone index the fill passes (strictly), or −1.
    static int PassedIndex(float fill, int milestoneCount);
    // The percent shown for milestone index: ⌊(index + 1) / (n + 1) × 100⌋.
    static int Percent(int index, int milestoneCount);
    // Local y of the n + 1 markers on a bar of the given length centred on 0.
    static std::vector<float> MarkerPositions(int milestoneCount, float barLength);

    // The milestone indices newly passed at this fill, in order; each is
    // handed out once until Reset.
    std::vector<int> TakeNewlyPassed(float fill, int milestoneCount);
    void Reset() { lastRewardIndex = -1; }

    // Index of the last milestone whose reward was handed out.
    int lastRewardIndex = -1;
};

} // namespace Proj_vemt::UI::MainMenu
