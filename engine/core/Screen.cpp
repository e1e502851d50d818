/*
 * Holds one process-wide screen size and density, with no locking.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace Kelvo {
namespace {

struct ScreenState {
    int width = 720;
    int height = 1280;
    float dpi = 160;
};

ScreenState& S() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }

void Screen::SetSize(int width, int height) {
    // Sides stay at 1 or more, so dividing by them is possible.
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}

// Zero, negative and NaN densities become 160.
void Screen::SetDpi(float dpi) { S().dpi = dpi > 0 ? dpi : 160; }
void Screen::Reset() { S() = ScreenState{}; }

} // namespace Kelvo
