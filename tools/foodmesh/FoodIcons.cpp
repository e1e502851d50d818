/*
 * Draws all icons in one scene and packs them into a single sheet. Render sets the subjects in a
 * row along x, gives each a camera that fills its own square of the screen, and draws the scene
 * twice with only the background changed. Resolve then turns each pair of big squares into one
 * icon with straight alpha. The square computed in AddCamera and the corner computed in Render
 * must follow the same column and row rule, or icons would be read from the wrong place.
 */
#include "tools/foodmesh/FoodIcons.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/boardview/FoodArt.h"

#include <algorithm>
#include <cmath>

namespace FoodMesh {

namespace {

using Proj_vemt::FoodArt;

// Applies to each axis: a 128-pixel icon is drawn at 256 and each output pixel averages 4 samples.
constexpr int supersample = 2;
// Far more than the widest view, 1.1 units high, so no camera sees a neighbour's subject.
constexpr float spread = 20.0f; // world units between two icons' subjects

// The subject of one icon at `at`: a food, or a plate holding six kinds.
float BuildSubject(const Icon& icon, glm::vec3 at) {
    // Returns half the height the camera must show, which differs between a single food and a
    // plate.
    Kelvo::SceneObject* root = Kelvo::SceneObject::Create(icon.name);
    root->transform()->setPosition(at);
    if (icon.foodType != 0) {
        FoodArt::BuildFood(icon.foodType, root->transform());
        return 0.2f; // half the view's height
    }
    Kelvo::SceneObject* plate = FoodArt::BuildPlate(root->transform());
    for (int slot = 0; slot < 6; ++slot) {
        // Relies on the plate's first six children being the holders; they get the foods 1001 to
        // 1006.
        Kelvo::Transform* holder = plate->transform()->GetChild(slot);
        FoodArt::BuildFood(1001 + slot, holder);
    }
    return 0.55f;
}

// Width and height are those of the whole screen, because the camera's rect is a fraction of it.
// Index 3 is column 1, row 1: on a 512 by 1024 screen its rect is {0.5, 0.25, 0.5, 0.25}.
Kelvo::Camera* AddCamera(const Icon& icon, glm::vec3 at, float halfHeight, int index, int width, int height) {
    Kelvo::SceneObject* eye = Kelvo::SceneObject::Create(icon.name + " Camera");
    // Seen from the front and above, like a food on the board.
    const glm::vec3 aim = at + glm::vec3(0, halfHeight * 0.45f, 0);
    // Turned a little to the side, so round foods show their depth.
    eye->transform()->setPosition(aim + glm::vec3(-1.2f, 3, -2.7f));
    eye->transform()->LookAt(aim);
    auto* camera = eye->AddComponent<Kelvo::Camera>();
    // Without perspective the eye's distance does not change the size; halfHeight alone sets the
    // scale.
    camera->orthographic = true;
    camera->orthographicSize = halfHeight;
    // The solid background is what Draw swaps between the two renders.
    camera->clearFlags = Kelvo::CameraClearFlags::SolidColor;
    const float size = static_cast<float>(FoodIcons::iconSize * supersample);
    const int column = index % FoodIcons::columns;
    const int row = index / FoodIcons::columns;
    camera->rect = {column * size / static_cast<float>(width), row * size / static_cast<float>(height),
                    size / static_cast<float>(width), size / static_cast<float>(height)};
    return camera;
}

std::vector<std::uint8_t> Draw(const std::vector<Kelvo::Camera*>& cameras, Kelvo::Color background, int width,
                               int height) {
    for (Kelvo::Camera* camera : cameras) camera->backgroundColor = background;
    Kelvo::RenderPipeline::Render();
    return Kelvo::ScreenCapture::ReadPixels(0, 0, width, height);
}

// One icon's square of the sheet from the big renders over black and over
// white: coverage from their difference, colour from the one over black
// (which is the colour times coverage), averaged over each block.
void Resolve(IconSheet& sheet, int left, int bottom, const std::vector<std::uint8_t>& black,
             const std::vector<std::uint8_t>& white, int bigWidth) {
    constexpr float samples = supersample * supersample;
    for (int y = bottom; y < bottom + FoodIcons::iconSize; ++y) {
        for (int x = left; x < left + FoodIcons::iconSize; ++x) {
            float colour[3] = {0, 0, 0};
            float coverage = 0;
            for (int dy = 0; dy < supersample; ++dy) {
                for (int dx = 0; dx < supersample; ++dx) {
                    // Rows of the big render are bigWidth pixels long, at 4 bytes each. For x 1, y
                    // 0, dx 0, dy 1 and a width of 512 this is (512 + 2) * 4 = 2056.
                    const size_t at = (static_cast<size_t>(y * supersample + dy) * bigWidth + x * supersample + dx) * 4;
                    float alpha = 0;
                    // Where nothing covers the pixel the renders differ by 255, where it is fully
                    // covered by 0. Black 100 and white 227 give 1 - 127/255, about 0.5. The mean
                    // of three channels evens out rounding, and the clamp catches the rest.
                    for (int c = 0; c < 3; ++c) alpha += 1.0f - (white[at + c] - black[at + c]) / 255.0f;
                    coverage += std::clamp(alpha / 3.0f, 0.0f, 1.0f);
                    for (int c = 0; c < 3; ++c) colour[c] += black[at + c] / 255.0f;
                }
            }
            const size_t out = (static_cast<size_t>(y) * sheet.width + x) * 4;
            for (int c = 0; c < 3; ++c) {
                // Dividing by coverage keeps edges from darkening: two full red samples of four
                // give colour 2 / coverage 2 = 1, with alpha 2/4. Uncovered pixels skip the
                // division and become black with alpha 0.
                const float straight = coverage > 0 ? std::min(colour[c] / coverage, 1.0f) : 0.0f;
                sheet.rgba[out + c] = static_cast<std::uint8_t>(std::lround(straight * 255.0f));
            }
            sheet.rgba[out + 3] = static_cast<std::uint8_t>(std::lround(coverage / samples * 255.0f));
        }
    }
}

} // namespace

IconSheet FoodIcons::Render(const std::vector<Icon>& icons) {
    // Rounds up, so 7 icons take 4 rows and need 512 by 1024 pixels of screen.
    const int rows = static_cast<int>((icons.size() + columns - 1) / columns);
    const int bigWidth = columns * iconSize * supersample;
    const int bigHeight = rows * iconSize * supersample;
    if (bigWidth > Kelvo::Screen::width() || bigHeight > Kelvo::Screen::height()) {
        Kelvo::Log::Error("[foodmesh] " + std::to_string(icons.size()) + " icons do not fit on the screen");
        // The empty rgba is how WriteAtlas recognises the failure.
        return {};
    }

    Kelvo::SceneObject* sun = Kelvo::SceneObject::Create("Sun");
    sun->transform()->setEulerAngles({50, -35, 0});
    sun->AddComponent<Kelvo::Light>()->color = {1, 0.97f, 0.92f, 1};
    Kelvo::RenderSettings::setAmbientLight({0.5f, 0.49f, 0.52f, 1});
    std::vector<Kelvo::Camera*> cameras;
    for (size_t i = 0; i < icons.size(); ++i) {
        const glm::vec3 at{spread * static_cast<float>(i), 0, 0};
        const float halfHeight = BuildSubject(icons[i], at);
        cameras.push_back(AddCamera(icons[i], at, halfHeight, static_cast<int>(i), Kelvo::Screen::width(),
                                    Kelvo::Screen::height()));
    }
    // Both draws come after every subject and camera is in place, since the two images must differ
    // in background only.
    const auto black = Draw(cameras, {0, 0, 0, 1}, bigWidth, bigHeight);
    const auto white = Draw(cameras, {1, 1, 1, 1}, bigWidth, bigHeight);

    IconSheet sheet;
    sheet.width = columns * iconSize;
    sheet.height = rows * iconSize;
    // Starts fully transparent, so with an odd number of icons the last square stays empty.
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
    for (size_t i = 0; i < icons.size(); ++i)
        sheet.corners.emplace_back(static_cast<int>(i % columns) * iconSize, static_cast<int>(i / columns) * iconSize);
    // Only the icons' own squares: the rest of the sheet was drawn by no camera.
    for (const auto& [left, bottom] : sheet.corners) Resolve(sheet, left, bottom, black, white, bigWidth);
    return sheet;
}

} // namespace FoodMesh
