/*
 * Draws a JSON list of shapes into a Raster in list order, so later shapes cover earlier ones.
 * Paint passes an entry to AddShape, which turns it into one or more Layers, and hands those to
 * Draw, where the distance at a pixel's centre becomes coverage for shadow, fill and outline.
 * Buttons, panels and ribbons expand into several layers coloured from palette ramps, so the
 * palette has to be loaded first. Emoji go to DrawEmoji, which resamples the font's pixels. The
 * last drawn layer's shape is remembered as the clip for a layer that asks for it.
 */
#include "tools/uiart/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <glm/common.hpp>

#include "tools/uiart/EmojiFont.h"
#include "tools/uiart/Raster.h"
#include "tools/uiart/Sdf.h"

namespace UiArt {

namespace {

using nlohmann::json;

// A missing key reads as null and fails the same check as a wrong type, so one message covers
// both. The shape has to be a JSON object, as value() throws on other types.
std::optional<glm::vec2> Vec2(const json& shape, const char* key, const std::string& where) {
    const auto& v = shape.value(key, json());
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) return glm::vec2(v[0].get<float>(), v[1].get<float>());
    std::cerr << "uiart: " << where << ": \"" << key << "\" must be [x, y]\n";
    return std::nullopt;
}

std::optional<Box> BoxOf(const json& shape, const std::string& where) {
    const auto& v = shape.value("box", json());
    if (v.is_array() && v.size() == 4 && std::all_of(v.begin(), v.end(), [](const json& n) { return n.is_number(); }))
        return Box{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    std::cerr << "uiart: " << where << ": \"box\" must be [x, y, w, h]\n";
    return std::nullopt;
}

std::optional<std::vector<glm::vec2>> Points(const json& shape, const std::string& where) {
    const auto& v = shape.value("points", json());
    std::vector<glm::vec2> out;
    if (v.is_array())
        for (const auto& p : v)
            if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) out.emplace_back(p[0].get<float>(), p[1].get<float>());
    // Malformed entries were left out of the list above, so a count that differs from the source
    // means at least one was bad, and the whole list is refused.
    if (v.is_array() && out.size() == v.size() && out.size() >= 2) return out;
    std::cerr << "uiart: " << where << ": \"points\" must be [[x, y], ...] with two or more points\n";
    return std::nullopt;
}

// One number serves all four corners, and a list of four sets them in RoundRect's order. Anything
// else gives square corners without a message.
std::array<float, 4> Radii(const json& shape) {
    const auto& v = shape.value("radius", json(0));
    if (v.is_array() && v.size() == 4) return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    const float r = v.is_number() ? v.get<float>() : 0;
    return {r, r, r, r};
}

Box Inset(const Box& box, float by) { return {box.x + by, box.y + by, box.w - 2 * by, box.h - 2 * by}; }

// A ramp one pixel wide centred on the edge: distance -0.5 or less is fully covered, 0 is half
// covered, 0.25 gives 0.25, and 0.5 or more gives nothing.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

} // namespace

std::optional<Color> SpritePainter::RampColour(const std::string& ramp, const char* step, const std::string& where) const {
    return palette_.Ramp(ramp, step, where);
}

// A bad shape is reported and left out while the rest are still drawn, so a false result can come
// with a partly finished raster.
bool SpritePainter::Paint(const json& shapes, Raster& raster, const std::string& where) {
    if (!shapes.is_array()) {
        std::cerr << "uiart: " << where << ": \"shapes\" must be a list\n";
        return false;
    }
    bool ok = true;
    // Shared ownership keeps the clip shape alive after the layers of its own loop pass are gone.
    std::shared_ptr<Sdf> previous;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const json& shape = shapes[i];
        const std::string at = where + " shape " + std::to_string(i);
        if (!shape.is_object()) {
            std::cerr << "uiart: " << at << ": not an object\n";
            ok = false;
            continue;
        }
        // Emoji leave previous as it is, so a clipped shape after one is clipped to the layer
        // drawn before the emoji.
        if (shape.value("shape", "") == "emoji") {
            DrawEmoji(shape, raster, at);
            continue;
        }
        std::vector<Layer> layers;
        if (!AddShape(shape, layers, at)) {
            ok = false;
            continue;
        }
        for (const Layer& layer : layers) {
            // previous moves on after each layer, not after each list entry, so layers of one
            // button can clip to each other, and a shape that follows a button would clip to its
            // rim. With nothing drawn yet the clip is null and the layer is drawn whole.
            Draw(layer, layer.clipPrevious ? previous.get() : nullptr, raster);
            previous = layer.sdf;
        }
    }
    return ok;
}

// Reads the members that the simple shapes share. Absent ones keep the layer's defaults; one that
// is present but bad fails the shape, and the message has been printed by the time false is
// returned.
bool SpritePainter::ReadCommon(const json& shape, Layer& layer, const std::string& where) {
    if (shape.contains("fill")) {
        layer.fill = UiArt::Paint::Parse(shape["fill"], palette_, where);
        if (layer.fill.kind() == UiArt::Paint::Kind::None) return false;
    }
    if (shape.contains("outline")) {
        const json& o = shape["outline"];
        Outline outline;
        outline.width = o.value("width", 4.0f);
        // The default goes through the palette like any other colour, so an outline without
        // "color" fails when the palette has no "outline" entry.
        outline.paint = UiArt::Paint::Parse(o.value("color", json("@outline")), palette_, where);
        if (outline.paint.kind() == UiArt::Paint::Kind::None) return false;
        layer.outline = outline;
    }
    if (shape.contains("shadow")) {
        const json& s = shape["shadow"];
        Shadow shadow;
        if (s.contains("offset")) {
            const auto offset = Vec2(s, "offset", where);
            if (!offset) return false;
            shadow.offset = *offset;
        }
        shadow.blur = s.value("blur", 8.0f);
        // Resolved as a single colour instead of a paint, so a shadow cannot be a gradient.
        const auto colour = palette_.Resolve(s.value("color", std::string("@shadow")), where);
        if (!colour) return false;
        shadow.colour = *colour;
        layer.shadow = shadow;
    }
    layer.opacity = shape.value("opacity", 1.0f);
    layer.clipPrevious = shape.value("clip", "") == "previous";
    return true;
}

bool SpritePainter::AddShape(const json& shape, std::vector<Layer>& layers, const std::string& where) {
    const std::string kind = shape.value("shape", "");
    // These three return before ReadCommon, so "fill", "outline", "shadow", "opacity" and "clip"
    // have no effect on them; their look comes from ramps and their own size members.
    if (kind == "button") return AddButton(shape, layers, where);
    if (kind == "panel") return AddPanel(shape, layers, where);
    if (kind == "ribbon") return AddRibbon(shape, layers, where);
    Layer layer;
    if (kind == "rect") {
        const auto box = BoxOf(shape, where);
        if (!box) return false;
        layer.sdf = std::make_shared<RoundRect>(*box, Radii(shape));
    } else if (kind == "circle") {
        const auto centre = Vec2(shape, "center", where);
        if (!centre) return false;
        const auto& r = shape.value("radius", json(0));
        // A pair gives separate x and y radii, a number gives a true circle.
        const glm::vec2 radii = r.is_array() && r.size() == 2 ? glm::vec2(r[0].get<float>(), r[1].get<float>())
                                                              : glm::vec2(r.is_number() ? r.get<float>() : 0.0f);
        layer.sdf = std::make_shared<Ellipse>(*centre, radii);
    } else if (kind == "ring") {
        const auto centre = Vec2(shape, "center", where);
        if (!centre) return false;
        layer.sdf = std::make_shared<Ring>(*centre, shape.value("radius", 0.0f), shape.value("width", 4.0f));
    } else if (kind == "polygon") {
        auto points = Points(shape, where);
        if (!points) return false;
        layer.sdf = std::make_shared<Polygon>(std::move(*points), shape.value("round", 0.0f));
    } else if (kind == "star") {
        const auto centre = Vec2(shape, "center", where);
        if (!centre) return false;
        const float outer = shape.value("outer", 20.0f);
        layer.sdf = std::make_shared<Polygon>(StarPoints(*centre, outer, shape.value("inner", outer * 0.5f),
                                                         shape.value("points", 5), shape.value("rotation", 0.0f)),
                                              shape.value("round", 0.0f));
    } else if (kind == "stroke") {
        auto points = Points(shape, where);
        if (!points) return false;
        layer.sdf = std::make_shared<Stroke>(std::move(*points), shape.value("width", 6.0f));
    } else {
        std::cerr << "uiart: " << where << ": unknown shape \"" << kind << "\"\n";
        return false;
    }
    // Runs before the push, so a shape that fails here adds no layer.
    if (!ReadCommon(shape, layer, where)) return false;
    layers.push_back(std::move(layer));
    return true;
}

// Stacks four layers from the bottom up: lip, face, shine, rim. The order is what hides the lip
// behind the face and lets the rim cover the edges of both.
bool SpritePainter::AddButton(const json& shape, std::vector<Layer>& layers, const std::string& where) {
    const auto box = BoxOf(shape, where);
    const std::string ramp = shape.value("ramp", "green");
    const auto light = RampColour(ramp, ".light", where), base = RampColour(ramp, "", where);
    const auto dark = RampColour(ramp, ".dark", where), edge = RampColour(ramp, ".edge", where);
    const auto gloss = palette_.Resolve("@gloss", where), shadow = palette_.Resolve("@shadow", where);
    // Tested after all the lookups, so one run reports each missing colour, and before the first
    // push, so a failed button adds no layers.
    if (!box || !light || !base || !dark || !edge || !gloss || !shadow) return false;
    const auto radii = Radii(shape);
    const float r = radii[0];
    const float depth = shape.value("depth", 8.0f);
    const float edgeWidth = shape.value("edge", 5.0f);

    Layer lip; // the darker underside that makes the button stand up
    lip.sdf = std::make_shared<RoundRect>(*box, radii);
    lip.fill = UiArt::Paint::Solid(*dark);
    lip.shadow = Shadow{{0, 6}, 8, *shadow};
    layers.push_back(lip);

    // The face stops short of the box's bottom by depth, which leaves the lip showing there: an 80
    // high box with depth 8 gets a 72 high face over a dark strip of 8.
    const Box faceBox{box->x, box->y, box->w, box->h - depth};
    Layer face;
    face.sdf = std::make_shared<RoundRect>(faceBox, radii);
    face.fill = UiArt::Paint::Linear(*light, *base);
    layers.push_back(face);

    Layer shine;
    // The side gap grows with the corner radius and is equal left and right. With r = 20 and a 200
    // x 72 face the shine starts 15 pixels in, is 170 wide and 25.92 high, and leaves 15 on the
    // right. Only the top-left radius counts here.
    const Box shineBox{faceBox.x + r * 0.45f + 6, faceBox.y + 6, faceBox.w - r * 0.9f - 12, faceBox.h * 0.36f};
    shine.sdf = std::make_shared<RoundRect>(shineBox, std::array<float, 4>{r * 0.6f, r * 0.6f, r * 0.6f, r * 0.6f});
    shine.fill = UiArt::Paint::Linear(*gloss, Color{gloss->r, gloss->g, gloss->b, gloss->a * 0.25f});
    // Depends on the face being the layer pushed just before: its shape is what previous holds
    // when the shine is drawn.
    shine.clipPrevious = true;
    layers.push_back(shine);

    Layer rim;
    // An outline straddles its shape's edge, so moving the shape in by half the width keeps it
    // within the box. With width 5 the shape moves in 2.5 and the line covers the outer 5 pixels.
    rim.sdf = std::make_shared<RoundRect>(Inset(*box, edgeWidth * 0.5f), radii);
    rim.outline = Outline{edgeWidth, UiArt::Paint::Solid(*edge)};
    layers.push_back(rim);
    return true;
}

// Two layers: a rim plate that fills the box and casts the shadow, and a smaller face on top of
// it. The rim has its own ramp, so frame and face can differ in colour.
bool SpritePainter::AddPanel(const json& shape, std::vector<Layer>& layers, const std::string& where) {
    const auto box = BoxOf(shape, where);
    const std::string ramp = shape.value("ramp", "cream"), rimRamp = shape.value("rim", "wood");
    const auto light = RampColour(ramp, ".light", where), base = RampColour(ramp, "", where);
    const auto dark = RampColour(ramp, ".dark", where);
    const auto rimLight = RampColour(rimRamp, ".light", where), rimBase = RampColour(rimRamp, "", where);
    const auto rimEdge = RampColour(rimRamp, ".edge", where), shadow = palette_.Resolve("@shadow", where);
    if (!box || !light || !base || !dark || !rimLight || !rimBase || !rimEdge || !shadow) return false;
    const auto radii = Radii(shape);
    const float rimWidth = shape.value("rimWidth", 12.0f);

    Layer rim;
    // 2.5 is half the outline width of 5 set below, so the line's outer side meets the box. The
    // two have to change together.
    rim.sdf = std::make_shared<RoundRect>(Inset(*box, 2.5f), radii);
    rim.fill = UiArt::Paint::Linear(*rimLight, *rimBase);
    rim.outline = Outline{5, UiArt::Paint::Solid(*rimEdge)};
    rim.shadow = Shadow{{0, 10}, 12, *shadow};
    layers.push_back(rim);

    std::array<float, 4> inner = radii;
    // The inner corners tighten as the rim widens, and stop at square: radius 30 with a 12 pixel
    // rim gives 30 - 7.2 = 22.8.
    for (float& r : inner) r = std::max(0.0f, r - rimWidth * 0.6f);
    Layer face;
    face.sdf = std::make_shared<RoundRect>(Inset(*box, rimWidth), inner);
    face.fill = UiArt::Paint::Linear(*light, *base);
    face.outline = Outline{3, UiArt::Paint::Solid(*dark)};
    layers.push_back(face);
    return true;
}

// Draws the two tails with their folds first and the band last, so the band covers the inner ends
// of the tails.
bool SpritePainter::AddRibbon(const json& shape, std::vector<Layer>& layers, const std::string& where) {
    const auto box = BoxOf(shape, where);
    const std::string ramp = shape.value("ramp", "red");
    const auto light = RampColour(ramp, ".light", where), base = RampColour(ramp, "", where);
    const auto dark = RampColour(ramp, ".dark", where), edge = RampColour(ramp, ".edge", where);
    const auto gloss = palette_.Resolve("@gloss", where), shadow = palette_.Resolve("@shadow", where);
    if (!box || !light || !base || !dark || !edge || !gloss || !shadow) return false;
    const float t = shape.value("tail", box->h * 0.8f);
    const float x = box->x, y = box->y, w = box->w, h = box->h;
    // Tails and band have the same height, bandH, with the tails lowered by drop. For h = 100 the
    // band spans y to y + 76 and the tails y + 24 to y + 100.
    const float drop = h * 0.24f, bandH = h - drop;

    for (int side = 0; side < 2; ++side) {
        // mirror maps a left-side x to the right side
        auto mx = [&](float lx) { return side == 0 ? lx : x + w - (lx - x); };
        Layer tail;
        // The fifth point is pulled in by 0.4 t at half the tail's height and cuts the V notch
        // into the outer end. Mirroring reverses the order in which the corners run, which does no
        // harm as Polygon's inside test does not depend on it.
        tail.sdf = std::make_shared<Polygon>(std::vector<glm::vec2>{{mx(x), y + drop},
                                                                    {mx(x + t * 1.3f), y + drop},
                                                                    {mx(x + t * 1.3f), y + h},
                                                                    {mx(x), y + h},
                                                                    {mx(x + t * 0.4f), y + drop + bandH * 0.5f}},
                                             1.5f);
        tail.fill = UiArt::Paint::Solid(*dark);
        tail.outline = Outline{4, UiArt::Paint::Solid(*edge)};
        tail.shadow = Shadow{{0, 5}, 6, *shadow};
        layers.push_back(tail);
        Layer fold;
        // A triangle hanging from the band's lower edge between the band's end and the tail's
        // inner end; it reads as the ribbon turning back behind the band. It has to follow its
        // tail, which it is painted on.
        fold.sdf = std::make_shared<Polygon>(
            std::vector<glm::vec2>{{mx(x + t * 0.7f), y + bandH}, {mx(x + t * 1.3f), y + bandH}, {mx(x + t * 1.3f), y + h}}, 0.5f);
        fold.fill = UiArt::Paint::Solid(*edge);
        layers.push_back(fold);
    }
    // The band starts at 0.7 t while the tails reach 1.3 t, so each tail runs 0.6 t underneath it.
    // Taking 1.4 t off the width keeps both ends alike.
    const Box band{x + t * 0.7f, y, w - t * 1.4f, bandH};
    Layer face;
    face.sdf = std::make_shared<RoundRect>(band, std::array<float, 4>{10, 10, 10, 10});
    face.fill = UiArt::Paint::Linear(*light, *base);
    face.outline = Outline{4, UiArt::Paint::Solid(*edge)};
    face.shadow = Shadow{{0, 5}, 6, *shadow};
    layers.push_back(face);
    Layer shine;
    shine.sdf = std::make_shared<RoundRect>(Box{band.x + 14, band.y + 6, band.w - 28, band.h * 0.3f},
                                            std::array<float, 4>{6, 6, 6, 6});
    shine.fill = UiArt::Paint::Solid(*gloss);
    layers.push_back(shine);
    return true;
}

// Blends shadow, then fill, then outline at each pixel, so the outline lies over the fill and both
// over the shadow. Clip coverage and opacity scale all three, so the shadow of a clipped layer is
// cut as well.
void SpritePainter::Draw(const Layer& layer, const Sdf* clip, Raster& raster) const {
    const Box bounds = layer.sdf->Bounds();
    // Two spare pixels for the soft edge. The full outline width and blur are added although half
    // of each lies outside the shape, so the loop's area is generous; an area too small would cut
    // edges off straight.
    float grow = 2;
    if (layer.outline) grow += layer.outline->width;
    glm::vec2 shadowShift{0};
    if (layer.shadow) {
        grow += layer.shadow->blur;
        // The size of the offset widens the area on both sides, whichever way the shadow falls.
        shadowShift = glm::abs(layer.shadow->offset);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x - grow - shadowShift.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y - grow - shadowShift.y)));
    const int x1 = std::min(raster.width(), static_cast<int>(std::ceil(bounds.x + bounds.w + grow + shadowShift.x)));
    const int y1 = std::min(raster.height(), static_cast<int>(std::ceil(bounds.y + bounds.h + grow + shadowShift.y)));

    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float clipCover = clip ? Coverage(clip->Distance(p)) : 1.0f;
            if (clipCover <= 0) continue;
            const float scale = clipCover * layer.opacity;
            if (layer.shadow) {
                // Moving the sample point back by the offset moves the shadow forward by it.
                const float d = layer.sdf->Distance(p - layer.shadow->offset);
                const float soft = std::max(layer.shadow->blur, 1.0f);
                // Fades across blur pixels centred on the edge, then smooths the ramp. With blur 8
                // it is full at d = -4, half at 0 and gone at 4; d = 2 gives t = 0.25 and 0.156
                // after smoothing. The floor of 1 above avoids a division by zero for an unblurred
                // shadow.
                const float t = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
                raster.Blend(x, y, layer.shadow->colour, t * t * (3 - 2 * t) * scale);
            }
            const float d = layer.sdf->Distance(p);
            // Gradients are laid over the shape's own bounds, not the grown area, so their end
            // colours fall on the shape's edges.
            if (layer.fill.kind() != UiArt::Paint::Kind::None)
                raster.Blend(x, y, layer.fill.At(p, bounds), Coverage(d) * scale);
            // The absolute distance makes a band centred on the edge: width 4 covers from 2 pixels
            // inside to 2 outside, over the rim of the fill.
            if (layer.outline)
                raster.Blend(x, y, layer.outline->paint.At(p, bounds),
                             Coverage(std::abs(d) - layer.outline->width * 0.5f) * scale);
        }
}

void SpritePainter::DrawEmoji(const json& shape, Raster& raster, const std::string& where) const {
    const auto box = BoxOf(shape, where);
    if (!box) return;
    const auto glyph = emoji_.Render(shape.value("glyph", ""));
    const float opacity = shape.value("opacity", 1.0f);
    // Without the font or the glyph a disc marks the place, 0.45 of the shorter side in radius. If
    // the palette has no "grey", Resolve reports that and a fixed grey is used.
    if (!glyph) {
        const auto grey = palette_.Resolve("@grey", where);
        Layer disc;
        disc.sdf = std::make_shared<Ellipse>(box->centre(), glm::vec2(std::min(box->w, box->h) * 0.45f));
        disc.fill = UiArt::Paint::Solid(grey.value_or(Color{0.7f, 0.7f, 0.7f, 1}));
        Draw(disc, nullptr, raster);
        return;
    }
    // Fit keeping the glyph's aspect, centred in the box.
    const float scale = std::min(box->w / static_cast<float>(glyph->width), box->h / static_cast<float>(glyph->height));
    // The smaller of the two ratios is used, so the glyph fits both ways. A 100 x 50 glyph in a 40
    // x 40 box has scale 0.4, is drawn 40 x 20, and starts 10 pixels below the box's top.
    const float drawW = static_cast<float>(glyph->width) * scale, drawH = static_cast<float>(glyph->height) * scale;
    const float ox = box->x + (box->w - drawW) * 0.5f, oy = box->y + (box->h - drawH) * 0.5f;
    constexpr int kSamples = 4;
    for (int y = std::max(0, static_cast<int>(oy)); y < std::min(raster.height(), static_cast<int>(std::ceil(oy + drawH))); ++y)
        for (int x = std::max(0, static_cast<int>(ox)); x < std::min(raster.width(), static_cast<int>(std::ceil(ox + drawW))); ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Maps a sample back into glyph pixels: the sample's place within the raster
                    // pixel, less the drawn origin, over the scale. The four samples across sit at
                    // 0.125, 0.375, 0.625 and 0.875.
                    const float px = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples - ox) / scale;
                    const float py = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples - oy) / scale;
                    const int gx = static_cast<int>(px), gy = static_cast<int>(py);
                    // The sign is tested on the floats because the cast truncates towards zero and
                    // would turn -0.3 into column 0. Samples outside add nothing but still count
                    // in n, which softens the glyph's border.
                    if (px < 0 || py < 0 || gx >= glyph->width || gy >= glyph->height) continue;
                    const float* g = &glyph->rgba[(static_cast<std::size_t>(gy) * static_cast<std::size_t>(glyph->width) + static_cast<std::size_t>(gx)) * 4];
                    for (int c = 0; c < 4; ++c) sum[c] += g[c];
                }
            constexpr float n = kSamples * kSamples;
            // The average is premultiplied while Blend expects a straight colour, so alpha is
            // divided out and passed as coverage. If 4 of 16 samples are opaque red, a is 0.25 and
            // red is 0.25 / 0.25 = 1. Skipping a clear pixel also avoids dividing by zero.
            const float a = sum[3] / n;
            if (a <= 0) continue;
            raster.Blend(x, y, Color{sum[0] / n / a, sum[1] / n / a, sum[2] / n / a, 1}, a * opacity);
        }
}

} // namespace UiArt
