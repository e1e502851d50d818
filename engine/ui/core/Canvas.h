#pragma once
// Kelvo::Canvas — the root of a tree of UI graphics, or a nested canvas
// inside one.
//
// Render modes:
//   ScreenSpaceOverlay  drawn over every camera; world units are screen pixels
//   ScreenSpaceCamera   placed planeDistance in front of worldCamera, facing it,
//                       drawn in that camera's pass (overlay without a camera)
//   WorldSpace          left where its object is; drawn by every camera
// Sorting: root canvases, and nested ones with overrideSorting, sort by their
// sorting layer, then sorting order, then (camera mode) far before near, then
// the order they were found in; a nested canvas without overrideSorting draws
// inline with its parent, its own sorting values unused. Within one
// canvas graphics draw in hierarchy order, depth first.
#include "engine/io/Record.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/layout/LayoutRebuilder.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Kelvo {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
NLOHMANN_JSON_SERIALIZE_ENUM(RenderMode, {{RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                                          {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
                                          {RenderMode::WorldSpace, "WorldSpace"}})

// Vertex channels beyond position, colour and uv0 that a canvas's effects
// use. Every channel is always uploaded here; the mask is kept because
// effects ask for their channels and check them.
enum AdditionalCanvasShaderChannels : unsigned {
    ShaderChannelsNone = 0,
    ShaderChannelTexCoord1 = 1,
    ShaderChannelTexCoord2 = 2,
    ShaderChannelTexCoord3 = 4,
    ShaderChannelNormal = 8,
    ShaderChannelTangent = 16,
};

class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    ObjectRef<Camera> worldCamera;
    float planeDistance = 100;
    bool overrideSorting = false;
    float referencePixelsPerUnit = 100;
    unsigned additionalShaderChannels = ShaderChannelsNone;
    int sortingLayerID = 0; // see SortingLayer
    int sortingOrder = 0;   // within the layer; higher draws on top

    std::string sortingLayerName() const;
    // An unknown name selects the Default layer.
    void setSortingLayerName(const std::string& name);

    // ---- Tree ---------------------------------------------------------------------------------
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The nearest enabled canvas above this one, null for a root.
    Canvas* parentCanvas() const;
    RectTransform* rectTransform() const;

    // ---- Scale (the root's; a CanvasScaler sets it) ------------------------------------------
    float scaleFactor() const;
    void setScaleFactor(float factor) { scaleFactor_ = factor > 0 ? factor : 1; }
    // Pixels of the screen or of the camera's rect the canvas covers.
    glm::vec2 renderingDisplaySize() const;
    // The camera events and conversions use: null for overlay canvases.
    Camera* eventCamera() const;

    // Places a root canvas for its mode (world-space canvases stay where
    // they are). True when that moved, turned, scaled or resized it; a new
    // size solves its rectangles again.
    bool PlaceRoot();

    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();
    // Brings every root canvas up to date (placement, layout, fitters);
    // drawing and raycasting call it, and so may code that reads layout
    // right away. Only what changed since the last call is laid out: a
    // change of components or of what is active, a rectangle a controller
    // reads or drives, an element's size, the screen or the scale; a UI
    // object moved other than by its rectangle is put back. A frame where
    // nothing changed lays out nothing. Settings of a controller changed in
    // place (a group's spacing) take effect with the next such change.
    static void ForceUpdateCanvases();

    KELVO_FIELDS(Canvas, renderMode, worldCamera, planeDistance, overrideSorting, referencePixelsPerUnit,
                 additionalShaderChannels, sortingLayerID, sortingOrder)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
    LayoutRebuilder::Inputs layoutInputs_; // of the last pass over this root
};

} // namespace Kelvo
