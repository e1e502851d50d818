#pragma once
// Kelvo::UIDrawList — the graphics of the canvases in the order they draw
// (see Canvas for the sorting rules). Raycasts walk the same list backwards,
// so what is drawn on top is hit first.
#include <vector>

#include "engine/render/Rect.h"

namespace Kelvo {

class Camera;
class Canvas;
class Graphic;
class Mask;

struct UIDrawItem {
    Graphic* graphic = nullptr;
    Canvas* sortingCanvas = nullptr; // the root or override-sorting canvas it sorts with
    Canvas* rootCanvas = nullptr;
    Mask* unmask = nullptr;          // set on the pass that clears a mask's stencil bit
    bool clipped = false;            // inside a RectMask2D
    Rect clip;                       // root-canvas units
    float alpha = 1;                 // canvas groups above it
};

class UIDrawList {
public:
    // What a camera draws in its pass; null: the screen-space overlay.
    static std::vector<UIDrawItem> Build(const Camera* camera);
    // Every pass in frame order: each camera's (by depth), then the overlay.
    static std::vector<UIDrawItem> BuildAll();
};

} // namespace Kelvo
