// The UI renderer draws graphics of one state in one call, moving a graphic
// ahead only past graphics it does not touch: each case checks the draw calls
// a frame takes and the pixels that prove the order and the placement held.
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/UIRenderer.h"
#include "engine/ui/graphics/IMeshModifier.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/FontAtlasTexture.h"
#include "engine/ui/materials/UIMaterials.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/support/SuiteWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Kelvo::Color;

// Build turns each Square into an Image on its own RectTransform. The cases fill the fields by
// position, so a new field belongs at the end: put in the middle, it would shift the values after
// it into the wrong members. For example, {{30, 30}, 40, kGreen, true, 1, 0} is a square drawn
// with the grey material, under no canvas group and scaled to nothing.
struct Square {
    glm::vec2 corner; // bottom-left, screen pixels
    float size;
    Color color;
    bool gray = false; // drawn with the grey UI material instead of the default
    float groupAlpha = 1; // of a canvas group on the square
    float scale = 1;
    bool masked = false; // inside a rect mask over the screen's bottom-left 100 x 100 pixels
    // Above 0: a sprite with see-through pixels whose opaque part leaves out
    // this fraction of it on every side.
    float coveredInset = 0;
    bool outlined = false; // its vertices outline the glyph in green, kRingTexels wide, as an outlined caption's do
    enum class Surface {
        White,
        Glyph, // the shared glyph atlas's square glyph (GlyphSprite): its place with the padding around it
        Data,  // a texture whose black rgb are data, not colour (Texture::alphaOnly)
    } surface = Surface::White;
};
using Surface = Square::Surface;

// The outline probes rest on this size: with its padding the glyph's place is 32 texels, so a
// 64-pixel square shows each texel as 2 pixels. Another size would move the edges of glyph and
// ring away from under those probes.
constexpr int kGlyphTexels = 20;
// Counted in texels, so on a square that shows 2 pixels a texel the ring is 6 pixels wide.
constexpr float kRingTexels = 3;

// A square glyph of kGlyphTexels in the shared glyph atlas, where outlines
// read their edge nearness; the sprite spans its padded place.
struct GlyphSprite {
    std::shared_ptr<Kelvo::Sprite> sprite;
    // The bare glyph without its padding, as fractions of the atlas texture's size; OutlineMark
    // hands these bounds to the vertices.
    glm::vec2 uvMin{0}, uvMax{0};

    static const GlyphSprite& Get() {
        // The lambda runs on the first call alone, so the glyph enters the atlas once and later
        // cases get the same sprite, though the engine is reset between them. Plain and outlined
        // squares thus draw from one texture, which the case that expects them to share a draw
        // relies on.
        static const GlyphSprite made = [] {
            auto& shared = Kelvo::FontAtlasTexture::Instance();
            Kelvo::GlyphBitmap bitmap;
            bitmap.width = bitmap.height = kGlyphTexels;
            // Full coverage in each texel makes the glyph a solid square, so its straight edges
            // can be worked out by hand for the probes.
            bitmap.pixels.assign(kGlyphTexels * kGlyphTexels, 255);
            const Kelvo::AtlasGlyph placed = *shared.atlas().Add({-1, 1, kGlyphTexels, 0}, bitmap);
            const auto& texture = shared.texture();
            const auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
            constexpr int pad = Kelvo::GlyphAtlas::kPadding;
            GlyphSprite glyph;
            // The sprite takes in the padding on all four sides because the ring lies outside the
            // glyph: a sprite cut to the bare 20 texels would leave no room to draw it. The uv
            // bounds below leave the padding out again.
            glyph.sprite = Kelvo::Sprite::Create("glyph", texture,
                                                 {static_cast<float>(placed.x - pad), static_cast<float>(placed.y - pad),
                                                  kGlyphTexels + 2.0f * pad, kGlyphTexels + 2.0f * pad});
            glyph.uvMin = {static_cast<float>(placed.x) / w, static_cast<float>(placed.y) / h};
            glyph.uvMax = {static_cast<float>(placed.x + kGlyphTexels) / w, static_cast<float>(placed.y + kGlyphTexels) / h};
            return glyph;
        }();
        return made;
    }
};

// Marks a graphic's vertices as an outlined caption's: the glyph square of
// GlyphSprite ringed by kGreen.
class OutlineMark : public Kelvo::Component, public Kelvo::IMeshModifier {
public:
    // Each vertex gets the same three values, so they stay constant when interpolated across the
    // triangles. Position and colour are left as the Image made them. The outline travels in the
    // vertices and not in a material, which is what lets an outlined glyph go into the draw of a
    // plain one.
    void ModifyMesh(std::vector<Kelvo::UIVertex>& vertices) override {
        const GlyphSprite& glyph = GlyphSprite::Get();
        for (Kelvo::UIVertex& v : vertices) {
            v.uv1 = {glyph.uvMin, kRingTexels, 0};
            v.uv2 = {glyph.uvMax, 1, 0};
            v.uv3 = {0, 1, 1, 0};
        }
    }
};

// A pixel counted from the bottom-left, like Square::corner, and the colour it must show, 0 to 255
// a channel.
struct Probe {
    glm::ivec2 at;
    glm::ivec3 rgb;
};

struct BatchCase {
    const char* name;
    std::vector<Square> squares; // in drawing order
    // Compared exactly: a higher count means that graphics which could share a draw did not, or
    // that a hidden one was drawn; a lower one means that something was joined or dropped too
    // eagerly.
    int draws;
    std::vector<Probe> probes;
};

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};
constexpr glm::ivec3 kRedRgb{255, 0, 0}, kBlueRgb{0, 0, 255}, kGreenRgb{0, 255, 0};
// Green through the grey material: its luminance.
const glm::ivec3 kGreenGray{150, 150, 150};

// Lays squares of 15 pixels in rows of ten, 19 pixels apart, so 4 pixels stay free between
// neighbours and no overlap can force a new draw. With 40 squares the last one has i = 39: column
// 9, row 3, corner (175, 61), and blue because 39 is odd. The tenth column ends at pixel 190,
// inside the 200-pixel window.
std::vector<Square> Row(int count) {
    std::vector<Square> squares;
    for (int i = 0; i < count; ++i) {
        squares.push_back({{4.0f + static_cast<float>(i % 10) * 19, 4.0f + static_cast<float>(i / 10) * 19}, 15,
                           i % 2 ? kBlue : kRed});
    }
    return squares;
}

class UIBatchingTest : public UITest::UIScene {
protected:
    // Runs once for the suite, while SetUp and TearDown run for each case. The window is 200
    // pixels a side although the base class sets a 720 x 1280 screen, so the probes stay below 200
    // on both axes.
    static void SetUpTestSuite() {
        window_.Open(200, 200);
        Kelvo::UIRenderer::Install();
    }
    static void TearDownTestSuite() { window_.Close(); }

    // Expects a freshly reset scene, as it adds a camera and a canvas on each call. Squares become
    // children in list order, which is the drawing order the cases rely on. The mask is made
    // first, so masked squares come ahead of unmasked ones in the tree wherever they stand in the
    // list; a case that mixes both should list the masked ones first.
    void Build(const std::vector<Square>& squares) {
        auto* camera = Kelvo::SceneObject::Create("Camera")->AddComponent<Kelvo::Camera>();
        camera->clearFlags = Kelvo::CameraClearFlags::SolidColor;
        // Black is what a probe finds where nothing was drawn, so {0, 0, 0} in a case means an
        // empty pixel.
        camera->backgroundColor = Kelvo::Colors::Black;
        Kelvo::Canvas* canvas = MakeCanvas();
        // Made for all cases, but it carries no Image, so it adds nothing to the draw count when
        // no square is masked.
        Kelvo::RectTransform* mask = MakeRect(canvas->transform(), "Mask", {0, 0}, {0, 0}, glm::vec2(100), {0, 0}, {0, 0});
        mask->sceneObject()->AddComponent<Kelvo::RectMask2D>();
        int index = 0;
        for (const Square& square : squares) {
            const std::string name = "Square" + std::to_string(index++);
            // The mask's rect sits at the canvas's corner, so corners read the same in both.
            Kelvo::RectTransform* rect = MakeRect(square.masked ? mask->transform() : canvas->transform(), name.c_str(),
                                                  {0, 0}, {0, 0}, glm::vec2(square.size), square.corner, {0, 0});
            auto* image = rect->sceneObject()->AddComponent<Kelvo::Image>();
            image->color = square.color;
            if (square.gray) image->material = Kelvo::UIMaterials::Find("Materials/UIGray");
            if (square.surface == Surface::Glyph) image->sprite = GlyphSprite::Get().sprite;
            if (square.surface == Surface::Data) {
                std::vector<std::uint8_t> black(4 * 4 * 4, 0);
                // Sets the alpha byte of each of the 16 texels and leaves rgb at 0. If the
                // renderer multiplied by these rgb values the square would come out black, where
                // the case expects pure red.
                for (std::size_t i = 3; i < black.size(); i += 4) black[i] = 255;
                auto texture = std::make_shared<Kelvo::Texture>("data", 4, 4, black);
                texture->alphaOnly = true;
                image->sprite = Kelvo::Sprite::Create(name, texture);
            }
            // Comes after the surface choices and replaces the sprite, so a square with both an
            // inset and a Glyph or Data surface would lose that surface.
            if (square.coveredInset > 0) {
                image->sprite = Kelvo::Sprite::Create(name, Kelvo::Texture::White());
                const float inset = square.coveredInset;
                // An inset of 0.25 gives {0.25, 0.25, 0.5, 0.5}. On the 60-pixel square at (110,
                // 110) that part spans pixels 125 to 155, so the blue square from 120 to 160
                // reaches out of it and must still be drawn. On the 40-pixel square at (10, 10) it
                // spans 20 to 40 and hides the one from 25 to 35.
                image->sprite->setOpaqueRect({inset, inset, 1 - 2 * inset, 1 - 2 * inset});
            }
            // The pivot is the bottom-left corner, so scaling leaves that corner in place; a scale
            // of 0 folds the square into it.
            rect->transform()->setLocalScale(glm::vec3(square.scale));
            // The group is added only when it fades something, so ordinary squares are tested
            // without one.
            if (square.groupAlpha != 1) rect->sceneObject()->AddComponent<Kelvo::CanvasGroup>()->alpha = square.groupAlpha;
            // On the 64-pixel square at (100, 100) the glyph starts at pixel 112. The probe at x =
            // 109 is 3 pixels outside it and finds the ring; the one at x = 103 is 9 pixels
            // outside and finds black.
            if (square.outlined) rect->sceneObject()->AddComponent<OutlineMark>();
        }
    }

    // Alpha is dropped, and the channels are widened to int so that EXPECT_NEAR compares plain
    // numbers.
    static glm::ivec3 Pixel(glm::ivec2 at) {
        const auto rgba = Kelvo::ScreenCapture::ReadPixels(at.x, at.y, 1, 1);
        return {rgba[0], rgba[1], rgba[2]};
    }

    static inline ::Testing::SuiteWindow window_;
};

// The blended colours can be worked out by hand. The grey material turns green into 0.587 x 255 =
// 150, red into 76 and blue into 29. Red at half alpha over the grey 150 then gives 127.5 + 75 =
// 202 in red and 75 in the other two channels.
TEST_F(UIBatchingTest, GraphicsOfOneStateShareDrawsWithoutChangingThePicture) {
    // In the third case blue spans 10 to 50 across and 120 to 160 up, clear of the grey-material
    // square, so it joins the red draw and 2 remain. In the fourth, blue from 50 to 90 overlaps
    // the one from 30 to 70 and has to come after it, which makes 3.
    const BatchCase cases[] = {
        {"disjoint squares of one material: one draw, each in its place",
         {{{10, 10}, 40, kRed}, {{120, 10}, 40, kBlue}, {{10, 120}, 40, kGreen}},
         1,
         {{{30, 30}, kRedRgb}, {{140, 30}, kBlueRgb}, {{30, 140}, kGreenRgb}, {{100, 100}, {0, 0, 0}}}},
        {"overlapping squares of alternating materials keep their order",
         {{{10, 10}, 60, kRed}, {{40, 40}, 60, kGreen, true}, {{70, 70}, 60, kBlue}},
         3,
         {{{20, 20}, kRedRgb}, {{55, 55}, kGreenGray}, {{85, 85}, kBlueRgb}, {{120, 120}, kBlueRgb}}},
        {"a square joins an earlier draw past one it does not touch",
         {{{10, 10}, 40, kRed}, {{120, 10}, 40, kGreen, true}, {{10, 120}, 40, kBlue}},
         2,
         {{{30, 30}, kRedRgb}, {{140, 30}, kGreenGray}, {{30, 140}, kBlueRgb}}},
        {"a square that touches the one between stays behind it",
         {{{10, 10}, 40, kRed}, {{30, 30}, 40, kGreen, true}, {{50, 50}, 40, kBlue}},
         3,
         {{{20, 20}, kRedRgb}, {{45, 45}, kGreenGray}, {{60, 60}, kBlueRgb}}},
        {"a square scaled to nothing draws nothing and keeps no square apart",
         {{{10, 10}, 40, kRed}, {{30, 30}, 40, kGreen, true, 1, 0}, {{60, 60}, 40, kBlue}},
         1,
         {{{30, 30}, kRedRgb}, {{80, 80}, kBlueRgb}}},
        {"a square off the screen draws nothing",
         {{{10, 10}, 40, kRed}, {{800, 10}, 40, kGreen, true}, {{10, 120}, 40, kBlue}}, // the screen is 720 wide
         1,
         {{{30, 30}, kRedRgb}, {{30, 140}, kBlueRgb}}},
        {"a square faded out by its group draws nothing",
         {{{10, 10}, 40, kRed}, {{30, 30}, 40, kGreen, true, 0}, {{60, 60}, 40, kBlue}},
         1,
         {{{40, 40}, kRedRgb}, {{80, 80}, kBlueRgb}}},
        {"a square wholly outside its rect mask draws nothing and keeps no square apart",
         {{{10, 10}, 40, kRed, false, 1, 1, true},
          {{110, 110}, 40, kGreen, true, 1, 1, true},
          {{60, 60}, 60, kRed, false, 1, 1, true}},
         1,
         {{{30, 30}, kRedRgb}, {{80, 80}, kRedRgb}, {{115, 115}, {0, 0, 0}}}},
        {"a square in a rect mask shares a draw with one outside it and is still cut at the mask's edge",
         {{{80, 80}, 40, kRed, false, 1, 1, true}, {{150, 150}, 40, kBlue}},
         1,
         {{{90, 90}, kRedRgb}, {{110, 110}, {0, 0, 0}}, {{170, 170}, kBlueRgb}}},
        {"what lies under an opaque square over the whole screen is not drawn",
         {{{10, 10}, 40, kRed, true}, {{-100, -100}, 4000, kGreen}, {{60, 60}, 40, kBlue, true}},
         2,
         {{{30, 30}, kGreenRgb}, {{80, 80}, {29, 29, 29}}}},
        {"a see-through square over the whole screen hides nothing",
         {{{10, 10}, 40, kRed, true}, {{-100, -100}, 4000, kGreen, false, 0.5f}},
         2,
         {{{30, 30}, {38, 166, 38}}, {{150, 150}, {0, 128, 0}}}},
        {"a square wholly under a later opaque one is not drawn",
         {{{20, 20}, 20, kGreen, true}, {{10, 10}, 40, kRed}},
         1,
         {{{30, 30}, kRedRgb}, {{60, 60}, {0, 0, 0}}}},
        {"a square wholly under the opaque part of a later one is not drawn; one reaching out of it is",
         {{{25, 25}, 10, kGreen, true}, {{120, 120}, 40, kBlue}, {{130, 110}, 20, kGreen, true},
          {{10, 10}, 40, kRed, false, 1, 1, false, 0.25f}, {{110, 110}, 60, kRed, false, 1, 1, false, 0.25f}},
         3,
         {{{30, 30}, kRedRgb}, {{140, 140}, kRedRgb}}},
        {"a square under an opaque one that its group fades hides nothing",
         {{{20, 20}, 20, kGreen, true}, {{10, 10}, 40, kRed, false, 0.5f}},
         2,
         {{{30, 30}, {202, 75, 75}}}},
        // The glyph's place is 32 texels, 2 pixels each: the glyph from 12
        // pixels in, the ring solid to 5 pixels outside it and gone at 7.
        {"an outlined glyph shares the draw of a plain one and keeps its outline",
         {{{10, 10}, 64, kRed, false, 1, 1, false, 0, false, Surface::Glyph},
          {{100, 100}, 64, kBlue, false, 1, 1, false, 0, true, Surface::Glyph}},
         1,
         {{{42, 42}, kRedRgb}, {{16, 42}, {0, 0, 0}}, {{132, 132}, kBlueRgb}, {{109, 132}, kGreenRgb},
          {{132, 155}, kGreenRgb}, {{103, 132}, {0, 0, 0}}, {{132, 162}, {0, 0, 0}},
          // round at the corners: as far out on both sides is past the ring
          {{110, 110}, kGreenRgb}, {{106, 106}, {0, 0, 0}}}},
        {"a texture whose rgb are data draws in the graphic's colour alone",
         {{{10, 10}, 40, kRed, false, 1, 1, false, 0, false, Surface::Data}},
         1,
         {{{30, 30}, kRedRgb}}},
        {"more squares than one draw holds",
         Row(40),
         2,
         {{{11, 11}, kRedRgb}, {{30, 11}, kBlueRgb}, {{11 + 9 * 19, 11 + 3 * 19}, kBlueRgb}}},
    };
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand so that each row starts with an empty scene. The test framework also
        // calls SetUp and TearDown around the whole test, so both must stand being run twice in a
        // row.
        SetUp();
        Build(c.squares);
        // The frame has to run before the render, and the count and pixels are read only after
        // both; read earlier, they would belong to the case before.
        Kelvo::Engine::RunFrame();
        Kelvo::RenderPipeline::Render();
        EXPECT_EQ(Kelvo::UIRenderer::lastDrawCount(), c.draws);
        for (const Probe& probe : c.probes) {
            SCOPED_TRACE(testing::Message() << "pixel " << probe.at.x << "," << probe.at.y);
            const glm::ivec3 rgb = Pixel(probe.at);
            // The margin of 3 takes up rounding, such as half of 255 landing on 127 or 128. EXPECT
            // rather than ASSERT lets the loop reach TearDown and the remaining cases after a
            // mismatch.
            for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(rgb[channel], probe.rgb[channel], 3);
        }
        TearDown();
    }
}

// Needs no frame and no pixels: opaque() is asked straight after the fields are set, so it must
// answer from their current values.
TEST_F(UIBatchingTest, OnlyAnImageThatCoversItsWholeBoxIsOpaque) {
    struct OpacityCase {
        const char* name;
        // Goes into the sprite's opaque flag, while the last field is the answer expected of the
        // whole image. An opaque sprite is not enough, as a missing centre, a partial fill, a
        // faded colour or a material of its own each turn the answer to false.
        bool opaqueSprite;
        Kelvo::Image::Type type;
        bool fillCenter;
        float fillAmount;
        float colorAlpha;
        bool material;
        bool opaque;
    };
    using Type = Kelvo::Image::Type;
    const OpacityCase cases[] = {
        {"an opaque sprite stretched", true, Type::Simple, true, 1, 1, false, true},
        {"a sprite with see-through pixels", false, Type::Simple, true, 1, 1, false, false},
        {"sliced with its centre", true, Type::Sliced, true, 1, 1, false, true},
        {"sliced without its centre", true, Type::Sliced, false, 1, 1, false, false},
        {"filled wholly", true, Type::Filled, true, 1, 1, false, true},
        {"filled in part", true, Type::Filled, true, 0.5f, 1, false, false},
        {"a see-through colour", true, Type::Simple, true, 1, 0.5f, false, false},
        {"a material of its own", true, Type::Simple, true, 1, 1, true, false},
    };
    for (const OpacityCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Kelvo::RectTransform* rect = MakeRect(MakeCanvas()->transform(), "Image", {0, 0}, {0, 0}, glm::vec2(40));
        auto* image = rect->sceneObject()->AddComponent<Kelvo::Image>();
        image->sprite = Kelvo::Sprite::Create("Sprite", Kelvo::Texture::White());
        // Sets the flag by hand on the plain white texture, so the see-through row needs no
        // texture with see-through pixels.
        image->sprite->setOpaque(c.opaqueSprite);
        image->type = c.type;
        image->fillCenter = c.fillCenter;
        image->fillAmount = c.fillAmount;
        image->color.a = c.colorAlpha;
        if (c.material) image->material = Kelvo::UIMaterials::Find("Materials/UIGray");
        EXPECT_EQ(image->opaque(), c.opaque);
        TearDown();
    }
}

TEST_F(UIBatchingTest, AnImagesOpaquePartFollowsItsSlices) {
    // A 120 x 96 sprite with 36-pixel borders whose covered block leaves 12
    // pixels at the left, right and bottom and 8 at the top.
    struct AreaCase {
        const char* name;
        Kelvo::Image::Type type;
        glm::vec2 size;
        Kelvo::Rect area; // from the rect's bottom-left corner
    };
    using Type = Kelvo::Image::Type;
    // Stretched to 60 x 48, half the sprite's size, the block {12, 12, 96, 76} halves to {6, 6,
    // 48, 38}. Sliced at 600 x 88 the margins stay 12, 12 and 8, leaving 600 - 24 = 576 by 88 - 20
    // = 68. At 40 x 40 the two borders need 72 pixels, so they shrink by 40 / 72 = 5 / 9: 12
    // becomes 20 / 3, 8 becomes 40 / 9, and the height left is 260 / 9.
    const AreaCase cases[] = {
        {"stretched: the block scales with the image", Type::Simple, {60, 48}, {6, 6, 48, 38}},
        {"sliced: the corners keep their pixels", Type::Sliced, {600, 88}, {12, 12, 576, 68}},
        {"sliced smaller than its borders: they shrink alike", Type::Sliced, {40, 40}, {20 / 3.0f, 20 / 3.0f, 80 / 3.0f, 260 / 9.0f}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Kelvo::RectTransform* rect = MakeRect(MakeCanvas()->transform(), "Image", {0, 0}, {0, 0}, c.size);
        auto* image = rect->sceneObject()->AddComponent<Kelvo::Image>();
        auto texture = std::make_shared<Kelvo::Texture>("Row", 120, 96, std::vector<std::uint8_t>(120 * 96 * 4, 255));
        image->sprite = Kelvo::Sprite::Create("Row", texture, {0, 0, 120, 96}, {0.5f, 0.5f}, 100, glm::vec4(36));
        // Each margin is smaller than the 36-pixel border, so the block's edges fall inside the
        // border slices; that is why the sliced results depend on how the borders scale.
        image->sprite->setOpaqueRect({12, 12, 96, 76});
        image->type = c.type;
        const std::optional<Kelvo::Rect> area = image->opaqueArea();
        // Fatal on purpose: the lines below dereference the optional, which must not happen when
        // it is empty.
        ASSERT_TRUE(area.has_value());
        const Kelvo::Rect box = rect->rect();
        // The area is in the rect's own space, whose origin is the pivot, here the centre. Taking
        // off the box's corner turns it into the bottom-left offsets of the table.
        EXPECT_NEAR(area->x - box.x, c.area.x, 1e-3);
        EXPECT_NEAR(area->y - box.y, c.area.y, 1e-3);
        EXPECT_NEAR(area->width, c.area.width, 1e-3);
        EXPECT_NEAR(area->height, c.area.height, 1e-3);
        // Changes the colour on the same image, so an area worked out for the opaque colour must
        // not be handed out again.
        image->color.a = 0.5f;
        EXPECT_FALSE(image->opaqueArea().has_value()) << "a see-through colour hides nothing";
        TearDown();
    }
}

} // namespace
