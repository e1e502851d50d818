#pragma once
// Kelvo::InputReplay — plays an InputScript into the engine's input, as a
// player's pointer would. Frame 0 is the first frame after Play: each
// frame's events are injected at the end of the frame before, so the input
// state shows them from that frame's start.
#include "engine/input/InputScript.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Kelvo {

class InputReplay final : public Component {
public:
    void Play(InputScript script, std::function<void()> onFinished = {});
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // The replay frame the input shows now.
    int frame() const { return frame_; }

protected:
    void LateUpdate() override;

private:
    InputScript script_;
    std::function<void()> onFinished_;
    int frame_ = 0;
    bool playing_ = false;
};

} // namespace Kelvo
