#pragma once
// Kelvo::Rect — x, y of the lower-left corner, then width and height.
#include <glm/vec2.hpp>

#include "engine/io/Record.h"

namespace Kelvo {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    glm::vec2 size() const { return {width, height}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

KELVO_RECORD(Rect, x, y, width, height)

} // namespace Kelvo
