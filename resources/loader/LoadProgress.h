#pragma once
// LoadProgress — what a screen can show of one load under way: how far it
// has come (0 to 1, never going back) and whether it has ended, loaded or
// not. The one who starts the load fills it from the loader's callbacks and
// hands it to the screen, which only reads it.
#include <algorithm>

namespace Framework {

class LoadProgress {
public:
    float value() const { return value_; }
    bool done() const { return done_; }

    void Report(float progress) { value_ = std::clamp(progress, value_, 1.0f); }
    void End() {
        value_ = 1;
        done_ = true;
    }

private:
    float value_ = 0;
    bool done_ = false;
};

} // namespace Framework
