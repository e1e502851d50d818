/*
 * Names the ids 1001 to 1009 for the game's sounds; AudioCtrl::PLayClip also compares its id with
 * btnSound to decide on the vibration.
 */
#pragma once
// AudioDefine — sound ids of the audio table.

namespace Proj_vemt {

struct AudioDefine {
    static constexpr int bgMusic = 1001;
    static constexpr int btnSound = 1002;
    static constexpr int failSound = 1003;
    static constexpr int moveSound = 1004;
    static constexpr int pickUpSound = 1005;
    static constexpr int rewardSound = 1006;
    static constexpr int rotateSound = 1007;
    static constexpr int passLevelSound = 1008;
    static constexpr int coinSound = 1009;
};

} // namespace Proj_vemt
