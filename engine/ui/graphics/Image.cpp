/*
 * Turns a sprite, or a plain colour, into triangles in the local space of the object's rectangle,
 * and answers layout, raycast and opacity questions about the same picture. A rebuild runs from
 * OnPopulateMesh through DrawingRect, which applies the aspect, to the Add method for the type;
 * NeedsRebuild later compares the settings stored by that build with the present ones. SlicesIn
 * places the nine-slice lines for both the mesh and OpaqueArea, so the two agree. Borders and
 * native sizes become local lengths through pixelsPerUnit().
 */
#include "engine/ui/graphics/Image.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"

namespace Kelvo {

namespace {
// The defaults span the whole texture, which is what SpriteUv gives when there is no sprite.
struct UvBox {
    glm::vec2 min{0};
    glm::vec2 max{1};
};
UvBox SpriteUv(const Sprite* sprite) {
    if (!sprite) return {};
    const Rect uv = sprite->uvRect();
    return {{uv.x, uv.y}, {uv.x + uv.width, uv.y + uv.height}};
}
} // namespace

// The result is a divisor: a sprite at 200 on a canvas with reference 100 gives 2, so 64 sprite
// pixels take 32 units. The floor of 0.01 keeps a zero or negative multiplier from causing a
// division by zero or flipped sizes.
float Image::pixelsPerUnit() const {
    const float spritePixels = sprite ? sprite->pixelsPerUnit() : 100.0f;
    const Canvas* own = canvas();
    const float reference = own ? own->referencePixelsPerUnit : 100.0f;
    return spritePixels / reference * std::max(pixelsPerUnitMultiplier, 0.01f);
}

std::shared_ptr<Texture> Image::mainTexture() const { return sprite ? sprite->texture() : Texture::White(); }

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite || !rect) return;
    // Brings the anchors together first, so that the size delta alone decides the size.
    rect->setAnchorMax(rect->anchorMin());
    rect->setSizeDelta(sprite->rect().size() / pixelsPerUnit());
}

float Image::preferredWidth() const {
    if (!sprite) return 0;
    // Sliced sprites ask only for their two borders, the least width at which the corners keep
    // their size; borders of 12 and 12 at one pixel per unit give 24.
    if (type == Type::Sliced || type == Type::Tiled) return (sprite->border().x + sprite->border().z) / pixelsPerUnit();
    return sprite->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!sprite) return 0;
    if (type == Type::Sliced || type == Type::Tiled) return (sprite->border().y + sprite->border().w) / pixelsPerUnit();
    return sprite->rect().height / pixelsPerUnit();
}

// Holds the settings the vertices are built from. A new field that shapes the mesh belongs here
// and in MeshKey, or changing it will not make NeedsRebuild true. The sprite is compared by
// address only.
Image::MeshKey Image::CurrentKey() const {
    return {sprite.get(), type,          preserveAspect, fillCenter, fillMethod, fillAmount, fillClockwise,
            fillOrigin,   pixelsPerUnit()};
}

bool Image::NeedsRebuild() const { return !(CurrentKey() == built_); }

// Without a sprite the plain colour counts as opaque here; its alpha is not looked at. A sliced
// image without its centre has a hole, and a partial fill leaves a gap.
bool Image::FillsItsBox() const {
    if (sprite && !sprite->opaque()) return false;
    switch (type) {
    case Type::Simple: return true;
    case Type::Sliced:
    case Type::Tiled: return fillCenter;
    case Type::Filled: return fillAmount >= 1;
    }
    return false;
}

Rect Image::DrawingRect() const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (!preserveAspect || !sprite || sprite->rect().height <= 0 || r.height <= 0) return r;
    const float spriteRatio = sprite->rect().width / sprite->rect().height;
    const float rectRatio = r.width / r.height;
    const glm::vec2 pivot = rt->pivot();
    // A sprite wider than the rectangle keeps the full width and loses height. For example 200x100
    // in a 100x100 rectangle gets height 50, and a pivot of 0.5 moves y up by 25, so the spare
    // room is shared out by the pivot.
    if (spriteRatio > rectRatio) {
        const float height = r.width / spriteRatio;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        const float width = r.height * spriteRatio;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

void Image::OnPopulateMesh(std::vector<UIVertex>& vertices) {
    // Stored before the early return, so an empty rectangle also counts as built and does not ask
    // for a rebuild again.
    built_ = CurrentKey();
    const Rect r = DrawingRect();
    // The Add methods rely on this check: AddRadial divides by the rectangle's size.
    if (r.width <= 0 || r.height <= 0) return;
    switch (type) {
    case Type::Simple:
        AddSimple(vertices, r);
        break;
    case Type::Sliced:
    case Type::Tiled:
        // AddSliced and SlicesIn read the sprite without a null check, so only an image with a
        // sprite may go there. Without a border one quad gives the same picture.
        if (sprite && sprite->border() != glm::vec4(0)) AddSliced(vertices, r);
        else AddSimple(vertices, r);
        break;
    case Type::Filled:
        AddFilled(vertices, r);
        break;
    }
}

void Image::AddSimple(std::vector<UIVertex>& vertices, const Rect& r) const {
    const UvBox uv = SpriteUv(sprite.get());
    AddQuad(vertices, {r.x, r.y}, {r.x + r.width, r.y + r.height}, uv.min, uv.max, ToBytes(color));
}

// Needs a sprite. The lines run left to right and bottom to top, and the local and pixel arrays
// match index by index.
Image::Slices Image::SlicesIn(const Rect& r) const {
    const glm::vec4 border = sprite->border();
    const glm::vec2 size = sprite->rect().size();
    glm::vec4 edge = border / pixelsPerUnit(); // left, bottom, right, top in local units
    // Borders wider than the rectangle shrink in proportion.
    const glm::vec2 sum{edge.x + edge.z, edge.y + edge.w};
    // Left and right borders of 30 in a width of 40 sum to 60, so each becomes 20 and the middle
    // column has no width. The sum is taken beforehand, so scaling one edge does not affect the
    // other.
    if (sum.x > r.width && sum.x > 0) edge.x *= r.width / sum.x, edge.z *= r.width / sum.x;
    if (sum.y > r.height && sum.y > 0) edge.y *= r.height / sum.y, edge.w *= r.height / sum.y;
    return {{r.x, r.x + edge.x, r.x + r.width - edge.z, r.x + r.width},
            {r.y, r.y + edge.y, r.y + r.height - edge.w, r.y + r.height},
            {0, border.x, size.x - border.z, size.x},
            {0, border.y, size.y - border.w, size.y}};
}

namespace {
// A sprite pixel coordinate to local space along one axis, through the
// slice lines (pixels and local x or y of each); lines may coincide.
float ThroughSlices(float pixel, const float (&pixels)[4], const float (&local)[4]) {
    for (int i = 0; i < 3; ++i) {
        // Skips slices that end before the pixel, and those without width, which would divide by
        // zero. With pixels 0, 10, 30, 40 and local 0, 10, 90, 100, pixel 20 falls in the second
        // slice and lands at 50.
        if (pixel > pixels[i + 1] || pixels[i + 1] <= pixels[i]) continue;
        return local[i] + (pixel - pixels[i]) / (pixels[i + 1] - pixels[i]) * (local[i + 1] - local[i]);
    }
    return local[3];
}
} // namespace

std::optional<Rect> Image::OpaqueArea() const {
    if (!sprite || sprite->opaqueRect().width <= 0 || sprite->opaqueRect().height <= 0) return std::nullopt;
    const bool sliced = (type == Type::Sliced || type == Type::Tiled) && sprite->border() != glm::vec4(0);
    // A partial fill or a missing centre could cut into the opaque rectangle, so no area is
    // reported.
    if (type == Type::Filled || (sliced && !fillCenter)) return std::nullopt;
    const Rect r = DrawingRect();
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    const glm::vec2 size = sprite->rect().size();
    // An unsliced sprite uses the same mapping with its outer lines doubled: the border slices are
    // empty and get skipped, leaving one linear stretch.
    const Slices slices = sliced ? SlicesIn(r)
                                 : Slices{{r.x, r.x, r.x + r.width, r.x + r.width},
                                          {r.y, r.y, r.y + r.height, r.y + r.height},
                                          {0, 0, size.x, size.x},
                                          {0, 0, size.y, size.y}};
    const Rect& covered = sprite->opaqueRect();
    const float x0 = ThroughSlices(covered.x, slices.pixelXs, slices.xs);
    const float x1 = ThroughSlices(covered.x + covered.width, slices.pixelXs, slices.xs);
    const float y0 = ThroughSlices(covered.y, slices.pixelYs, slices.ys);
    const float y1 = ThroughSlices(covered.y + covered.height, slices.pixelYs, slices.ys);
    // The mapped area can vanish, for instance when it lies in a middle column that wide borders
    // squeezed to nothing.
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

void Image::AddSliced(std::vector<UIVertex>& vertices, const Rect& r) const {
    const UvBox uv = SpriteUv(sprite.get());
    const glm::vec4 border = sprite->border();
    const glm::vec2 textureSize{static_cast<float>(sprite->texture()->width()),
                                static_cast<float>(sprite->texture()->height())};
    const Slices slices = SlicesIn(r);
    const float (&xs)[4] = slices.xs;
    const float (&ys)[4] = slices.ys;
    // Borders are divided by the texture's size, not the sprite's, because uv spans the whole
    // texture: 16 pixels of a 256 wide one are 0.0625. The uv lines stay put when SlicesIn shrinks
    // the borders, so corners are scaled down, not cropped.
    const float us[4] = {uv.min.x, uv.min.x + border.x / textureSize.x, uv.max.x - border.z / textureSize.x, uv.max.x};
    const float vs[4] = {uv.min.y, uv.min.y + border.y / textureSize.y, uv.max.y - border.w / textureSize.y, uv.max.y};
    const glm::u8vec4 tint = ToBytes(color);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            // A zero border or a squeezed middle makes empty cells, which get no quad.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            AddQuad(vertices, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, tint);
        }
    }
}

void Image::AddFilled(std::vector<UIVertex>& vertices, const Rect& r) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const UvBox uv = SpriteUv(sprite.get());
    const glm::vec2 min{r.x, r.y}, max{r.x + r.width, r.y + r.height};
    const glm::u8vec4 tint = ToBytes(color);
    switch (fillMethod) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 lo = min, hi = max, uvLo = uv.min, uvHi = uv.max;
        // Position and uv are cut by the same fraction, so the picture is cropped, not squashed.
        // From the right with amount 0.25, a rectangle from 0 to 200 is drawn from 150. Origins
        // other than 1 act as 0.
        if (fillOrigin == 1) {
            lo[axis] = max[axis] - (max[axis] - min[axis]) * amount;
            uvLo[axis] = uv.max[axis] - (uv.max[axis] - uv.min[axis]) * amount;
        } else {
            hi[axis] = min[axis] + (max[axis] - min[axis]) * amount;
            uvHi[axis] = uv.min[axis] + (uv.max[axis] - uv.min[axis]) * amount;
        }
        AddQuad(vertices, lo, hi, uvLo, uvHi, tint);
        return;
    }
    case FillMethod::Radial90: {
        // Centre in the origin corner; the sweep runs over the quarter inside the rect.
        static constexpr glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float starts[4] = {90, 0, 270, 180}; // clockwise start directions
        const int o = std::clamp(fillOrigin, 0, 3);
        const glm::vec2 centre = min + corners[o] * r.size();
        // Counter-clockwise starts at the other end of the same quarter: from the bottom left
        // corner, clockwise runs from 90 down to 0 and counter-clockwise from 0 up to 90.
        const float start = fillClockwise ? starts[o] : starts[o] - 90;
        AddRadial(vertices, r, centre, start, (fillClockwise ? -90.0f : 90.0f) * amount);
        return;
    }
    case FillMethod::Radial180: {
        static constexpr glm::vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr float starts[4] = {180, 90, 0, 270};
        const int o = std::clamp(fillOrigin, 0, 3);
        const glm::vec2 centre = min + edges[o] * r.size();
        // As with the quarter, the start moves to the opposite end: from the bottom edge at amount
        // 0.5, clockwise covers 180 to 90, the left half.
        const float start = fillClockwise ? starts[o] : starts[o] - 180;
        AddRadial(vertices, r, centre, start, (fillClockwise ? -180.0f : 180.0f) * amount);
        return;
    }
    case FillMethod::Radial360: {
        // One start serves both directions, as a full turn ends where it began.
        static constexpr float starts[4] = {270, 0, 90, 180}; // towards bottom, right, top, left
        const int o = std::clamp(fillOrigin, 0, 3);
        const glm::vec2 centre = min + r.size() * 0.5f;
        AddRadial(vertices, r, centre, starts[o], (fillClockwise ? -360.0f : 360.0f) * amount);
        return;
    }
    }
}

// The part of the rect inside the wedge from startDegrees over sweepDegrees
// (negative: clockwise) around centre, as a fan of triangles.
void Image::AddRadial(std::vector<UIVertex>& vertices, const Rect& r, glm::vec2 centre, float startDegrees,
                      float sweepDegrees) const {
    const UvBox uv = SpriteUv(sprite.get());
    const glm::vec2 min{r.x, r.y}, size = r.size();
    const float direction = sweepDegrees < 0 ? -1.0f : 1.0f;
    const float sweep = std::min(std::abs(sweepDegrees), 360.0f);
    // Walks from the centre to the nearest side in that direction. An axis the ray barely moves
    // along is skipped, since dividing by its tiny component would give a meaningless distance.
    auto rimPoint = [&](float degrees) {
        const float radians = glm::radians(degrees);
        const glm::vec2 d{std::cos(radians), std::sin(radians)};
        float t = 1e30f;
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(d[axis]) < 1e-6f) continue;
            const float bound = d[axis] > 0 ? min[axis] + size[axis] : min[axis];
            t = std::min(t, (bound - centre[axis]) / d[axis]);
        }
        return centre + d * std::max(t, 0.0f);
    };
    // Angles are counted from the start in the sweep's direction, so they grow either way. Corners
    // inside the sweep join them, or a triangle would cut straight across a corner. In a square
    // filled half from the bottom, the list is 0, 45, 135, 180: three triangles.
    std::vector<float> angles{0};
    const glm::vec2 corners[4] = {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
    for (const glm::vec2& corner : corners) {
        const glm::vec2 d = corner - centre;
        // A quarter fill has its centre on a corner, which has no direction from there.
        if (glm::length(d) < 1e-4f) continue;
        float relative = (glm::degrees(std::atan2(d.y, d.x)) - startDegrees) * direction;
        // fmod keeps the sign, so the second pass brings negatives into range: -90 becomes 270.
        relative = std::fmod(std::fmod(relative, 360.0f) + 360.0f, 360.0f);
        if (relative > 1e-3f && relative < sweep - 1e-3f) angles.push_back(relative);
    }
    angles.push_back(sweep);
    // The corners were collected in rectangle order, while the fan needs neighbouring angles side
    // by side.
    std::sort(angles.begin(), angles.end());
    const glm::u8vec4 tint = ToBytes(color);
    auto vertex = [&](glm::vec2 p) {
        UIVertex out;
        out.position = {p, 0};
        out.color = tint;
        // The uv follows the point's place in the whole rectangle, so the fill uncovers the
        // picture without distorting it.
        const glm::vec2 f = (p - min) / size;
        out.uv0 = {uv.min + f * (uv.max - uv.min), 0, 0};
        vertices.push_back(out);
    };
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        vertex(centre);
        vertex(rimPoint(startDegrees + angles[i] * direction));
        vertex(rimPoint(startDegrees + angles[i + 1] * direction));
    }
}

bool Image::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const {
    if (alphaHitTestMinimumThreshold <= 0 || !sprite) return true; // a plain colour is solid
    // No alpha can exceed 1, so nothing could pass.
    if (alphaHitTestMinimumThreshold > 1) return false;
    const RectTransform* rt = rectTransform();
    glm::vec2 local;
    if (!rt || !RectTransform::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local)) return false;
    const Rect r = DrawingRect();
    if (r.width <= 0 || r.height <= 0) return false;
    // Clamping makes a point in the margin left by preserveAspect read the nearest edge of the
    // sprite.
    const glm::vec2 f = glm::clamp((local - glm::vec2(r.x, r.y)) / r.size(), glm::vec2(0), glm::vec2(1));
    const Rect pixels = sprite->rect();
    const Texture& texture = *sprite->texture();
    // At the far edge the fraction is 1, which for a 64 pixel texture gives 64, one past the end;
    // the clamp makes it 63.
    const int x = std::clamp(static_cast<int>(pixels.x + f.x * pixels.width), 0, texture.width() - 1);
    const int y = std::clamp(static_cast<int>(pixels.y + f.y * pixels.height), 0, texture.height() - 1);
    // Four bytes per pixel, row after row, with alpha as the fourth.
    const std::uint8_t alpha = texture.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(texture.width()) +
                                                 static_cast<size_t>(x)) * 4 + 3];
    return static_cast<float>(alpha) / 255.0f >= alphaHitTestMinimumThreshold;
}

} // namespace Kelvo
