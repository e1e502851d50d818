/*
 * Paints small pictures pixel by pixel from formulas, packs them into one RGBA texture and wraps
 * that as a sprite atlas. Each formula maps a point of its cell to a colour; Draw runs them over
 * the cell table, and Atlas keeps the single result that the other members go through.
 */
#include "ui/effects/art/EffectArt.h"

#include "framework/log/CLog.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

namespace Framework {

namespace {

constexpr int kCell = 128;
// Four square cells and a 32-pixel strip across, two cells high: 544 by 256 pixels.
constexpr int kWidth = 4 * kCell + 32;
constexpr int kHeight = 2 * kCell;
constexpr float kPi = std::numbers::pi_v<float>;

struct Rgba {
    float r = 1, g = 1, b = 1, a = 0;
};

// Eases from 0 at edge0 to 1 at edge1 with flat ends; halfway gives 0.5. The edges must differ, or
// the division fails.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// One picture: u, v run from -1 to 1 across its cell (v up).
using Shader = std::function<Rgba(float u, float v)>;

// The clamp lets shapes simply add up layers whose sum passes 1.
Rgba White(float alpha) { return {1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)}; }

Rgba Glow(float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    // Reaches zero at radius 1, so the cell's corners stay clear and no square outline shows.
    const float falloff = std::max(0.0f, 1 - r);
    return White(falloff * falloff * (0.6f + 0.4f * falloff));
}

Rgba Spark(float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    const float core = std::exp(-r * r * 40);
    const float halo = std::pow(std::max(0.0f, 1 - r), 3.0f) * 0.35f;
    // Very thin across and fading along: 0.05 off the axis only about 5% is left, and the second
    // factor brings the ray to zero at the cell's border.
    const float rayX = std::exp(-std::abs(v) * 60) * std::max(0.0f, 1 - std::abs(u));
    const float rayY = std::exp(-std::abs(u) * 60) * std::max(0.0f, 1 - std::abs(v));
    return White(core + halo + rayX + rayY);
}

Rgba Star(float u, float v) {
    // Distance to a five-pointed star's edge, by angle: the outline swings
    // between the inner and outer radius five times around.
    const float r = std::sqrt(u * u + v * v);
    const float angle = std::atan2(u, v); // 0 points up
    const float sector = 2 * kPi / 5;
    // Folds the full turn into one 72-degree sector centred on a tip. An angle of 72 degrees
    // becomes (72 + 36) mod 72 - 36 = 0, a tip; 36 degrees becomes -36, a notch. The absolute
    // value is enough because the star is symmetric about the vertical.
    const float a = std::fmod(std::abs(angle) + sector * 0.5f, sector) - sector * 0.5f;
    const float outer = 0.92f, inner = 0.4f;
    // Gives 0.92 at a tip and 0.4 at a notch. The power bends the sides inwards: halfway between,
    // the edge lies at about 0.57 instead of 0.66.
    const float edge = inner + (outer - inner) * std::pow(1 - std::abs(a) / (sector * 0.5f), 1.6f);
    const float body = 1 - Smooth(edge - 0.05f, edge + 0.02f, r);
    const float glow = std::pow(std::max(0.0f, 1 - r), 2.0f) * 0.25f;
    return White(body + glow);
}

Rgba Ring(float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    const float d = (r - 0.8f) / 0.07f;
    // A narrow band peaking at radius 0.8 plus a wider one at quarter strength. At the peak they
    // sum to 1.25, which White cuts to 1.
    return White(std::exp(-d * d) + std::exp(-((r - 0.8f) / 0.2f) * ((r - 0.8f) / 0.2f)) * 0.25f);
}

Rgba Puff(float u, float v) {
    struct Blob {
        float x, y, radius;
    };
    static constexpr Blob blobs[] = {{0, 0, 0.62f},      {-0.38f, 0.12f, 0.42f}, {0.36f, 0.2f, 0.4f},
                                     {0.05f, 0.42f, 0.4f}, {-0.2f, -0.32f, 0.38f}, {0.3f, -0.28f, 0.36f}};
    float alpha = 0;
    for (const Blob& blob : blobs) {
        const float dx = u - blob.x, dy = v - blob.y;
        const float r = std::sqrt(dx * dx + dy * dy) / blob.radius;
        // The strongest blob wins instead of a sum, so overlaps stay at 0.8 and the cloud has no
        // brighter patches where blobs meet.
        alpha = std::max(alpha, (1 - Smooth(0.55f, 1.0f, r)) * 0.8f);
    }
    const float shade = 0.82f + 0.18f * Smooth(-0.6f, 0.6f, v); // lit from above
    return {shade, shade, shade, alpha};
}

Rgba Dot(float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    return White(1 - Smooth(0.78f, 0.9f, r));
}

Rgba Rays(float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    const float angle = std::atan2(v, u);
    // Cutting off the cosine's negative half leaves gaps between the rays, and the sixth power
    // narrows them. Peaks lie 60 degrees apart, the first along +u.
    const float ray = std::pow(std::max(0.0f, std::cos(angle * 6)), 6.0f);
    const float fade = std::pow(std::max(0.0f, 1 - r), 1.5f);
    return White(ray * fade * 0.9f + std::exp(-r * r * 12) * 0.5f);
}

Rgba Coin(float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    const float body = 1 - Smooth(0.84f, 0.9f, r);
    // Clear pixels still carry gold, so filtering across the rim does not mix in a foreign colour.
    if (body <= 0) return {1, 0.85f, 0.3f, 0};
    // Gold face, a darker rim, a raised inner ring and a light from the top left.
    const float light = std::clamp(0.5f + 0.5f * (-u * 0.5f + v * 0.7f), 0.0f, 1.0f);
    float tone = 0.78f + 0.22f * light;
    if (r > 0.72f) tone *= 0.78f;
    const float innerRing = std::exp(-((r - 0.52f) / 0.04f) * ((r - 0.52f) / 0.04f));
    // The ring first darkens the face by up to a quarter, then adds a little light back on the lit
    // side.
    tone = tone * (1 - innerRing * 0.25f) + innerRing * 0.12f * light;
    const float shine = std::exp(-((u + 0.3f) * (u + 0.3f) + (v - 0.35f) * (v - 0.35f)) * 18) * 0.5f;
    // Tone is weighted per channel to make gold, while shine adds equally to all three, so the
    // highlight moves towards white.
    return {std::min(1.0f, tone * 1.0f + shine), std::min(1.0f, tone * 0.78f + shine), std::min(1.0f, tone * 0.22f + shine),
            body};
}

Rgba Beam(float u, float v) {
    const float core = std::exp(-u * u * 30);
    const float soft = std::exp(-u * u * 5) * 0.4f;
    // Fades both ends over the outer 0.15 of v, about 19 of the 256 pixels.
    const float ends = Smooth(-1.0f, -0.85f, v) * (1 - Smooth(0.85f, 1.0f, v));
    return White((core + soft) * ends);
}

// The rectangle is in texture pixels, with y counted from the first row of the buffer.
struct Cell {
    const char* name;
    int x, y, width, height;
    Rgba (*shade)(float, float);
};

// Cells must stay inside the texture and not overlap: Draw writes them without a bounds check, and
// a later cell would paint over an earlier one.
constexpr Cell kCells[] = {
    {"Glow", 0, kCell, kCell, kCell, Glow},       {"Spark", kCell, kCell, kCell, kCell, Spark},
    {"Star", 2 * kCell, kCell, kCell, kCell, Star}, {"Ring", 3 * kCell, kCell, kCell, kCell, Ring},
    {"Puff", 0, 0, kCell, kCell, Puff},           {"Dot", kCell, 0, kCell, kCell, Dot},
    {"Rays", 2 * kCell, 0, kCell, kCell, Rays},   {"Coin", 3 * kCell, 0, kCell, kCell, Coin},
    {"Beam", 4 * kCell, 0, 32, 2 * kCell, Beam},
};

// Rounds to nearest, so 0.5 becomes 128; the clamp keeps values above 1 from wrapping.
std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

std::shared_ptr<Kelvo::SpriteAtlas> Draw() {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    for (const Cell& cell : kCells) {
        for (int y = 0; y < cell.height; ++y) {
            for (int x = 0; x < cell.width; ++x) {
                // Pixel centres, one pixel of clear margin kept by the shapes.
                const float u = ((x + 0.5f) / cell.width) * 2 - 1;
                // The first row gets v near -1, so the picture's bottom comes first in the buffer.
                const float v = ((y + 0.5f) / cell.height) * 2 - 1;
                const Rgba colour = cell.shade(u, v);
                // Rows span the whole texture, not the cell, at four bytes a pixel.
                const size_t at = (static_cast<size_t>(cell.y + y) * kWidth + cell.x + x) * 4;
                pixels[at] = Byte(colour.r);
                pixels[at + 1] = Byte(colour.g);
                pixels[at + 2] = Byte(colour.b);
                pixels[at + 3] = Byte(colour.a);
            }
        }
    }
    auto texture = std::make_shared<Kelvo::Texture>(EffectArt::AtlasName, kWidth, kHeight, std::move(pixels));
    std::map<std::string, std::shared_ptr<Kelvo::Sprite>> sprites;
    for (const Cell& cell : kCells) {
        // The beam's pivot is its foot, so a line template grows from its start.
        const glm::vec2 pivot = std::string(cell.name) == "Beam" ? glm::vec2(0.5f, 0.0f) : glm::vec2(0.5f);
        sprites[cell.name] = Kelvo::Sprite::Create(cell.name, texture,
                                                   Kelvo::Rect{static_cast<float>(cell.x), static_cast<float>(cell.y),
                                                               static_cast<float>(cell.width), static_cast<float>(cell.height)},
                                                   pivot, kCell);
    }
    return std::make_shared<Kelvo::SpriteAtlas>(EffectArt::AtlasName, texture, std::move(sprites));
}

} // namespace

std::shared_ptr<Kelvo::SpriteAtlas> EffectArt::Atlas() {
    // Drawn on the first call and kept until the program ends; later calls return the same
    // pointer, which Register relies on.
    static const std::shared_ptr<Kelvo::SpriteAtlas> atlas = Draw();
    return atlas;
}

void EffectArt::Register() {
    // Compares pointers, so a repeated call does nothing while this very atlas is registered.
    if (Kelvo::SpriteLibrary::FindAtlas(AtlasName) != Atlas()) Kelvo::SpriteLibrary::RegisterAtlas(Atlas());
}

std::shared_ptr<Kelvo::Sprite> EffectArt::Sprite(const std::string& name) {
    auto sprite = Atlas()->GetSprite(name);
    if (!sprite) CLog::Error("Effect:no effect sprite named " + name);
    return sprite;
}

std::shared_ptr<Kelvo::Texture> EffectArt::Texture() { return Atlas()->texture(); }

} // namespace Framework
