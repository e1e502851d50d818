#pragma once
// ZelSDK::LumoInit — starts the platform's UI automation agent once the
// first scene has loaded, when the platform runs its automation test.
namespace ZelSDK {

class LumoInit {
public:
    // Runs InitializeLumoInit after the next scene load, once.
    static void RunAfterFirstScene();
    // A new scene object with the agent, unless the test mode is off or the
    // agent exists already.
    static void InitializeLumoInit();
};

} // namespace ZelSDK
