#pragma once
// MulTouchData — one active touch of a multi-touch frame.
namespace Framework {

struct MulTouchData {
    int id = 0; // index in this frame's engine touch list, not a finger id
    float x = 0;
    float y = 0;
};

} // namespace Framework
