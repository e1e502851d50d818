/*
 * Turns the share of cleared foods into milestone indices, percents and marker positions, and
 * remembers in lastRewardIndex how far rewards have been handed out.
 */
#include "game/screens/ProgressMilestones.h"

#include <cmath>

namespace Proj_vemt::UI::MainMenu {

float ProgressMilestones::Fill(int count, int sum) {
    if (sum <= 0) return 0.0f;
    return static_cast<float>(count) / static_cast<float>(sum);
}

int ProgressMilestones::PassedIndex(float fill, int milestoneCount) {
    int passed = -1;
    // With 3 milestones the thresholds are 0.25, 0.5 and 0.75: a fill of 0.6 gives 1, and exactly
    // 0.5 gives 0.
    for (int k = 0; k < milestoneCount; ++k)
        if (fill > static_cast<float>(k + 1) / static_cast<float>(milestoneCount + 1)) passed = k;
    return passed;
}

int ProgressMilestones::Percent(int index, int milestoneCount) {
    // The small addend keeps floor from losing a whole percent to rounding: 29 / 100 * 100 comes
    // out just under 29 in doubles.
    return static_cast<int>(std::floor(static_cast<double>(index + 1) / (milestoneCount + 1) * 100.0 + 1e-9));
}

std::vector<float> ProgressMilestones::MarkerPositions(int milestoneCount, float barLength) {
    std::vector<float> positions;
    if (milestoneCount <= 0) return positions;
    const int count = milestoneCount + 1;
    for (int k = 1; k <= count; ++k)
        positions.push_back(barLength * static_cast<float>(k) / static_cast<float>(count) - barLength * 0.5f);
    return positions;
}

std::vector<int> ProgressMilestones::TakeNewlyPassed(float fill, int milestoneCount) {
    std::vector<int> passed;
    const int reached = PassedIndex(fill, milestoneCount);
    for (int k = lastRewardIndex + 1; k <= reached; ++k) passed.push_back(k);
    // Raised but not lowered here, so a smaller fill later does not hand out the same milestones
    // again.
    if (reached > lastRewardIndex) lastRewardIndex = reached;
    return passed;
}

} // namespace Proj_vemt::UI::MainMenu
