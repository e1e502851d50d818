#pragma once
// Kelvo::Image — draws a sprite (or plain colour without one):
//   Simple  stretched over the rectangle (optionally keeping its aspect)
//   Sliced  nine-sliced by the sprite's border, corners unscaled
//   Tiled   drawn as Sliced here
//   Filled  only part of it, by fillAmount: horizontal, vertical or radial
//           (90, 180, 360 degrees) from fillOrigin, clockwise or not
// With alphaHitTestMinimumThreshold > 0 a raycast passes only where the
// sprite's alpha reaches the threshold.
#include <memory>

#include "engine/io/Record.h"
#include "engine/render/Rect.h"
#include "engine/ui/core/UIJson.h"
#include "engine/ui/events/ICanvasRaycastFilter.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Kelvo {

class Sprite;

class Image : public Graphic, public ICanvasRaycastFilter, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { OriginLeft = 0, OriginRight = 1 };
    enum OriginVertical { OriginBottom = 0, OriginTop = 1 };
    enum Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum Origin180 { Origin180Bottom = 0, Origin180Left = 1, Origin180Top = 2, Origin180Right = 3 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;
    float alphaHitTestMinimumThreshold = 0;
    float pixelsPerUnitMultiplier = 1;

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    std::shared_ptr<Texture> mainTexture() const override;
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const override;

    float preferredWidth() const override;
    float preferredHeight() const override;

    KELVO_FIELDS(Image, color, raycastTarget, maskable, material, sprite, type, preserveAspect, fillCenter,
                 fillMethod, fillAmount, fillClockwise, fillOrigin, alphaHitTestMinimumThreshold,
                 pixelsPerUnitMultiplier)

protected:
    void OnPopulateMesh(std::vector<UIVertex>& vertices) override;
    bool NeedsRebuild() const override;
    bool FillsItsBox() const override;
    std::optional<Rect> OpaqueArea() const override;

private:
    struct MeshKey {
        const Sprite* sprite = nullptr;
        Type type = Type::Simple;
        bool preserveAspect = false;
        bool fillCenter = true;
        FillMethod fillMethod = FillMethod::Radial360;
        float fillAmount = 1;
        bool fillClockwise = true;
        int fillOrigin = 0;
        float pixelsPerUnit = 1;
        bool operator==(const MeshKey&) const = default;
    };
    MeshKey CurrentKey() const;
    // The drawing rectangle (preserveAspect applied) in local space.
    Rect DrawingRect() const;
    // Where a sliced sprite's edges land: x and y of its four slice lines in
    // local space, and the same lines in sprite pixels from the rect's corner.
    struct Slices {
        float xs[4], ys[4];
        float pixelXs[4], pixelYs[4];
    };
    Slices SlicesIn(const Rect& r) const;
    void AddSimple(std::vector<UIVertex>& vertices, const Rect& r) const;
    void AddSliced(std::vector<UIVertex>& vertices, const Rect& r) const;
    void AddFilled(std::vector<UIVertex>& vertices, const Rect& r) const;
    void AddRadial(std::vector<UIVertex>& vertices, const Rect& r, glm::vec2 centre, float startDegrees,
                   float sweepDegrees) const;

    MeshKey built_;
};

NLOHMANN_JSON_SERIALIZE_ENUM(Image::Type, {{Image::Type::Simple, "Simple"},
                                           {Image::Type::Sliced, "Sliced"},
                                           {Image::Type::Tiled, "Tiled"},
                                           {Image::Type::Filled, "Filled"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Image::FillMethod, {{Image::FillMethod::Horizontal, "Horizontal"},
                                                 {Image::FillMethod::Vertical, "Vertical"},
                                                 {Image::FillMethod::Radial90, "Radial90"},
                                                 {Image::FillMethod::Radial180, "Radial180"},
                                                 {Image::FillMethod::Radial360, "Radial360"}})

} // namespace Kelvo
