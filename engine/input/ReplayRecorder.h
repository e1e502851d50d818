#pragma once
// Kelvo::ReplayRecorder — writes a ReplayScript while a person plays: a
// press and release that stay within a few pixels become a tap (held as long
// as the person held it), one that moves becomes a drag along the points it passed (its length the time held),
// a key press a key step, typed text a type step, and the game time between
// them waits. Each step is written and flushed as it completes, so a run that
// is killed keeps what it recorded up to then.
#include "engine/input/ReplayScript.h"

#include <fstream>
#include <string>
#include <vector>

union SDL_Event;

namespace Kelvo {

class ReplayRecorder {
public:
    // Pixels a press may move and still count as a tap.
    static constexpr float kTapSlop = 10.0f;
    // Moves closer than this to the last kept point are not kept.
    static constexpr float kPathStep = 8.0f;

    // An unwritable path is logged and records nothing.
    explicit ReplayRecorder(const std::string& path);

    // Every SDL event the game reads.
    void Observe(const SDL_Event& event);

private:
    void Write(const ReplayStep& step);

    std::ofstream out_;
    double lastStepSeconds_ = 0; // game time when the previous step ended
    double stepSeconds_ = 0;     // when the step being recorded began
    bool pressed_ = false;
    std::vector<glm::vec2> path_;
    float travelled_ = 0; // farthest the press got from where it began
};

} // namespace Kelvo
