/*
 * Keeps one process-wide clock that BeginFrame moves forward and the getters read. Between two
 * frames the times stand still, realtimeSinceStartup included, so code within a frame agrees on
 * the time.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Kelvo {
namespace {

struct Clock {
    double delta = 0;
    double unscaledDelta = 0;
    double scaledTime = 0;
    double unscaledTime = 0;
    float scale = 1.0f;
    std::int64_t frames = 0;
    int targetFps = 60;
    double fixedStep = 0;
};

Clock& C() {
    static Clock clock;
    return clock;
}

// A frame longer than this is clipped, as after a debugger stop or a hang.
constexpr double kMaxFrame = 1.0 / 3.0;

} // namespace

float Time::deltaTime() { return static_cast<float>(C().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(C().unscaledDelta); }
double Time::time() { return C().scaledTime; }
double Time::unscaledTime() { return C().unscaledTime; }
double Time::realtimeSinceStartup() { return C().unscaledTime; }
float Time::timeScale() { return C().scale; }
void Time::setTimeScale(float scale) { C().scale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return 0.02f; }
std::int64_t Time::frameCount() { return C().frames; }
int Time::targetFrameRate() { return C().targetFps; }
void Time::setTargetFrameRate(int fps) { C().targetFps = fps; }
void Time::setFixedStep(double seconds) { C().fixedStep = std::max(0.0, seconds); }
double Time::fixedStep() { return C().fixedStep; }

void Time::BeginFrame(double realSeconds) {
    auto& c = C();
    // A fixed step is used as it is, without the clip. Otherwise a 2 s hang counts as a third of a
    // second, and a negative interval as 0.
    double step = c.fixedStep > 0 ? c.fixedStep : std::clamp(realSeconds, 0.0, kMaxFrame);
    c.unscaledDelta = step;
    // At scale 0.5 a 0.02 s step adds 0.01 s. At scale 0 scaled time stops while unscaled time and
    // the frame count go on.
    c.delta = step * c.scale;
    c.unscaledTime += step;
    c.scaledTime += c.delta;
    ++c.frames;
}

void Time::Reset() { C() = Clock{}; }

} // namespace Kelvo
