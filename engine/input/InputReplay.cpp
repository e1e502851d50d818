#include "engine/input/InputReplay.h"

namespace Kelvo {

void InputReplay::Play(InputScript script, std::function<void()> onFinished) {
    script_ = std::move(script);
    onFinished_ = std::move(onFinished);
    frame_ = 0;
    playing_ = true;
    script_.InjectFrame(0);
}

void InputReplay::LateUpdate() {
    if (!playing_) return;
    if (frame_ >= script_.LastFrame()) {
        // The last events have been seen for a whole frame.
        playing_ = false;
        if (auto done = std::move(onFinished_)) done();
        return;
    }
    ++frame_;
    script_.InjectFrame(frame_);
}

} // namespace Kelvo
