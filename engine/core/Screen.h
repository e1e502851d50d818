#pragma once
// Kelvo::Screen — size of the drawable area in pixels and its density. The
// window layer sets them (and again on every resize); everything else reads.
// Before a window exists they hold a 720x1280 portrait screen at 160 dpi.
namespace Kelvo {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void Reset();
};

} // namespace Kelvo
