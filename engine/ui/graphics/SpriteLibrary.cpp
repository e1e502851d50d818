/*
 * Resolves sprite, atlas and texture names for the UI against one shared set of maps, and paints
 * the built-in "UI" atlas in memory. MakeBuiltin runs two passes over one table of cells: the
 * first paints each shape into a single image, the second cuts a sprite out of the same square.
 * FindSprite goes through FindAtlas to a sprite, and NameOf runs the other way, from a sprite to a
 * name. Reset empties the maps and the folder, but the built-in atlas lives outside them and
 * survives it.
 */
#include "engine/ui/graphics/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/bundle/BundleAsset.h"

namespace Kelvo {

namespace {

// An empty textureFolder means that nothing is loaded from disk, and only registered and built-in
// textures are found.
struct State {
    std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::filesystem::path textureFolder;
};

// Built on the first call, so registration works even from another file's static initialiser,
// whatever order those run in.
State& S() {
    static State state;
    return state;
}

// Draws into a square cell of an RGBA image (bottom row first): white, or
// grey by shade, with alpha = coverage(x, y) at pixel centres of the cell.
void Paint(std::vector<std::uint8_t>& image, int imageWidth, int cellX, int cellY, int size,
           const std::function<float(float, float)>& coverage,
           const std::function<float(float, float)>& shade = nullptr) {
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sampling at centres keeps shapes symmetric: a cell of 32 is sampled from 0.5 to
            // 31.5, evenly around 16.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // The clamp lets a shape return an unbounded distance. With 0.5 - d, alpha is 1 half a
            // pixel inside the edge, 0.5 on it and 0 half a pixel outside, which gives a soft edge
            // one pixel wide.
            const float a = std::clamp(coverage(px, py), 0.0f, 1.0f);
            const float v = shade ? std::clamp(shade(px, py), 0.0f, 1.0f) : 1.0f;
            // The cell must lie wholly inside the image, as nothing here checks it. In an image
            // 128 wide, x = 2, y = 1 of the cell at (96, 0) is byte (128 + 98) * 4 = 904.
            std::uint8_t* p = &image[(static_cast<size_t>(cellY + y) * static_cast<size_t>(imageWidth) +
                                      static_cast<size_t>(cellX + x)) * 4];
            // Colour is written even where alpha is 0, so filtering across a shape's edge does not
            // blend in black from within the cell.
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(std::lround(v * 255));
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    }
}

// Signed distance to a rounded square of side `size` with corner radius r.
float RoundedDistance(float x, float y, float size, float r) {
    // The shape is folded onto one quadrant and shrunk by r, then r is taken off again. With size
    // 32 and r 8, the edge point (32, 16) gives qx = 8, qy = -8 and a distance of 0; the centre
    // gives -16.
    const float h = size * 0.5f;
    const float qx = std::abs(x - h) - (h - r), qy = std::abs(y - h) - (h - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Projects the point onto the line and clamps t to the segment, so strokes built on it get round
// ends. The two end points must differ, or the division is by zero.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float vx = bx - ax, vy = by - ay;
    const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return std::hypot(px - ax - vx * t, py - ay - vy * t);
}

std::shared_ptr<SpriteAtlas> MakeBuiltin() {
    struct Cell {
        const char* name;
        int x, y, size;
        float border;
        std::function<float(float, float)> coverage;
        std::function<float(float, float)> shade;
    };
    // Cells must not overlap and must stay within 128 x 128: four of 32 fill the bottom row, two
    // of 64 stand above it from y = 32, and the last ends exactly at 128. Each rounded panel's
    // border is wider than its corner radius (10 against 8), so slicing leaves the curve
    // unstretched.
    const Cell cells[] = {
        {"UISprite", 0, 0, 32, 10, [](float x, float y) { return 0.5f - RoundedDistance(x, y, 32, 8); }, nullptr},
        {"Background", 32, 0, 32, 12, [](float x, float y) { return 0.5f - RoundedDistance(x, y, 32, 10); },
         [](float x, float y) { return RoundedDistance(x, y, 32, 10) > -2.5f ? 0.72f : 1.0f; }},
        {"InputFieldBackground", 64, 0, 32, 8, [](float x, float y) { return 0.5f - RoundedDistance(x, y, 32, 4); },
         [](float x, float y) { return RoundedDistance(x, y, 32, 4) > -1.5f ? 0.6f : 1.0f; }},
        {"DropdownArrow", 96, 0, 32, 0,
         [](float x, float y) {
             // A downward triangle: inside below the base line and within the slanted edges.
             const float top = 24, bottom = 9, half = 10;
             // Half the width shrinks from 10 at y = 24 to 0 at y = 9, for example 5 at y = 16.5.
             // Below y = 9 the bound is negative, so no point passes.
             return (y < top && std::abs(x - 16) < half * (y - bottom) / (top - bottom)) ? 1.0f : 0.0f;
         },
         nullptr},
        {"Knob", 0, 32, 64, 0, [](float x, float y) { return 32.0f - std::hypot(x - 32, y - 32); }, nullptr},
        {"Checkmark", 64, 32, 64, 0,
         [](float x, float y) {
             // Two strokes meet at (26, 18). Alpha is full up to 4.5 pixels from the nearer centre
             // line and fades out at 5.5.
             return 5.5f - std::min(SegmentDistance(x, y, 12, 34, 26, 18), SegmentDistance(x, y, 26, 18, 54, 50));
         },
         nullptr},
        {"Square", 120, 120, 8, 0, [](float, float) { return 1.0f; }, nullptr},
    };
    constexpr int kSize = 128;
    std::vector<std::uint8_t> image(static_cast<size_t>(kSize * kSize) * 4, 0);
    for (const Cell& cell : cells) Paint(image, kSize, cell.x, cell.y, cell.size, cell.coverage, cell.shade);
    auto texture = std::make_shared<Texture>("UI", kSize, kSize, std::move(image));
    std::map<std::string, std::shared_ptr<Sprite>> sprites;
    for (const Cell& cell : cells) {
        const Rect rect{static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.size),
                        static_cast<float>(cell.size)};
        sprites[cell.name] = Sprite::Create(cell.name, texture, rect, {0.5f, 0.5f}, 100, glm::vec4(cell.border));
    }
    return std::make_shared<SpriteAtlas>("UI", texture, std::move(sprites));
}

} // namespace

std::shared_ptr<SpriteAtlas> SpriteLibrary::Builtin() {
    // Drawn once, on first use, and then shared by all callers.
    static const std::shared_ptr<SpriteAtlas> builtin = MakeBuiltin();
    return builtin;
}

void SpriteLibrary::RegisterAtlas(std::shared_ptr<SpriteAtlas> atlas) {
    if (!atlas) return;
    // The name is copied before the pointer is moved away. Registering a second atlas under the
    // same name replaces the first.
    const std::string name = atlas->name();
    S().atlases[name] = std::move(atlas);
}

std::shared_ptr<SpriteAtlas> SpriteLibrary::FindAtlas(const std::string& name) {
    // Tested before the map, so an atlas registered as "UI" does not replace the built-in one
    // here.
    if (name == "UI") return Builtin();
    auto found = S().atlases.find(name);
    return found == S().atlases.end() ? nullptr : found->second;
}

std::shared_ptr<Sprite> SpriteLibrary::FindSprite(const std::string& name) {
    // Splits at the last slash, so atlas names may contain slashes: "menus/icons/play" is sprite
    // "play" of atlas "menus/icons".
    const auto slash = name.rfind('/');
    std::shared_ptr<Sprite> sprite;
    if (slash == std::string::npos) {
        sprite = Builtin()->GetSprite(name);
    } else if (auto atlas = FindAtlas(name.substr(0, slash))) {
        sprite = atlas->GetSprite(name.substr(slash + 1));
    }
    if (!sprite) Log::Error("[UI] sprite not found: " + name);
    return sprite;
}

std::string SpriteLibrary::NameOf(const Sprite& sprite) {
    // Compares addresses rather than names, because several atlases may hold a sprite of the same
    // name.
    if (Builtin()->GetSprite(sprite.name()).get() == &sprite) return sprite.name();
    for (const auto& [name, atlas] : S().atlases) {
        if (atlas->GetSprite(sprite.name()).get() == &sprite) return name + "/" + sprite.name();
    }
    return sprite.name();
}

// Replaces any texture of that name, including one cached from disk. A null is stored too, and
// FindTexture then returns it without trying the folder.
void SpriteLibrary::RegisterTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    S().textures[name] = std::move(texture);
}

void SpriteLibrary::SetTextureFolder(std::filesystem::path folder) { S().textureFolder = std::move(folder); }

std::shared_ptr<Texture> SpriteLibrary::FindTexture(const std::string& name) {
    // The map comes first, so a texture registered as "UI" wins over the built-in one, unlike with
    // atlases.
    if (auto found = S().textures.find(name); found != S().textures.end()) return found->second;
    if (name == "UI") return Builtin()->texture();
    // Names are resource paths below the folder; refuse anything climbing out.
    const std::filesystem::path relative(name + ".png");
    // Compared part by part, so "a..b" is accepted while "icons/../x" is refused.
    for (const auto& part : relative) {
        if (part == "..") {
            Log::Error("[UI] texture name leaves the texture folder: " + name);
            return nullptr;
        }
    }
    // Joining an absolute path with operator/ would discard the folder, so such names are turned
    // away first.
    if (relative.is_absolute() || S().textureFolder.empty()) {
        Log::Error("[UI] texture not found: " + name);
        return nullptr;
    }
    auto texture = Texture::Load(S().textureFolder / relative);
    // Only a successful load is cached; a failed one is tried again on the next call.
    if (texture) S().textures[name] = texture;
    return texture;
}

std::shared_ptr<Sprite> SpriteLibrary::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    if (!texture) return nullptr;
    const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Copied out first, since the order in which the call below evaluates its arguments is
    // unspecified and one of them moves the texture.
    const std::string name = texture->name();
    return Sprite::Create(name, std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
}

void SpriteLibrary::Reset() {
    S().atlases.clear();
    S().textures.clear();
    S().textureFolder.clear();
}

} // namespace Kelvo
