/*
 * Gives the game's events shared text names, usable without creating an object. Code that refers
 * to a constant gets its spelling checked by the compiler, which a typed-out string would not.
 */
#pragma once
// GlobalEventType — the game's event names; each constant holds its own name.
// The framework's own are in framework/event/GlobalEventType.h.
namespace Proj_vemt {

struct GlobalEventType {
    // The constants are plain character pointers, so compare them by text: two equal names need
    // not share an address. Each value repeats its identifier, so a rename has to change both
    // sides to keep that rule.
    static constexpr const char* GamePause = "GamePause";
    static constexpr const char* CleanMatchFood = "CleanMatchFood";
    static constexpr const char* UseMatchProp = "UseMatchProp";
    static constexpr const char* UseResortProp = "UseResortProp";
    static constexpr const char* LevelStateChange = "LevelStateChange";
    static constexpr const char* PropChanged = "PropChanged";
    static constexpr const char* FirstOperate = "FirstOperate";
    static constexpr const char* UserNameChange = "UserNameChange";
    static constexpr const char* RefreshSignInUI = "RefreshSignInUI";
    static constexpr const char* RefreshChallengeRank = "RefreshChallengeRank";
    static constexpr const char* RefreshChallengeTime = "RefreshChallengeTime";
    static constexpr const char* RefreshTarget = "RefreshTarget";
    static constexpr const char* LevelChange = "LevelChange";
    static constexpr const char* NextGuide = "NextGuide";
    static constexpr const char* EndGuide = "EndGuide";
    static constexpr const char* EndHint = "EndHint";
    static constexpr const char* EndMove = "EndMove";
    static constexpr const char* GoldChange = "GoldChange";
    static constexpr const char* CloseHomeUI = "CloseHomeUI";
    static constexpr const char* StartGuide = "StartGuide";
};

} // namespace Proj_vemt
