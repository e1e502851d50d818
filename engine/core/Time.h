#pragma once
// Kelvo::Time — the frame clock. The frame loop advances it once per frame;
// everything else only reads it. With a fixed step set, every frame advances
// by exactly that step, so tests and headless runs are deterministic.
#include <cstdint>

namespace Kelvo {

class Time {
public:
    // Scaled and unscaled length of the current frame, in seconds.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Seconds since start-up, scaled and unscaled (double: no drift over days).
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();

    static float timeScale();
    static void setTimeScale(float scale);

    static float fixedDeltaTime(); // 0.02 s
    static std::int64_t frameCount();

    static int targetFrameRate();
    static void setTargetFrameRate(int fps);

    // 0 means real time; otherwise each frame lasts exactly this many seconds.
    static void setFixedStep(double seconds);
    static double fixedStep();

    // Called by the frame loop at the start of a frame, with the real seconds
    // that passed since the previous one (ignored under a fixed step).
    static void BeginFrame(double realSeconds);
    // Back to start-up values (tests).
    static void Reset();
};

} // namespace Kelvo
