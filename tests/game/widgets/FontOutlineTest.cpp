// The shader outline's mesh step (glyph quads enlarged with their own uv
// rectangle kept, letter spacing, shadow copy, bend, gradient) and its
// material half (parameters, a refused template).
#include "game/widgets/FontOutline.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/materials/UIMaterials.h"
#include "tests/support/ErrorLines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kelvo::UIVertex;
using Proj_vemt::FontOutline;

// One glyph quad per entry, 10 x 10 from x, uv 0..1; TL, TR, BR, BR, BL, TL.
std::vector<UIVertex> Glyphs(int count, glm::u8vec4 color = {255, 255, 255, 255}) {
    // Glyphs start 12 apart and are 10 wide, so glyph 1 covers x 12 to 22. Six vertices per glyph
    // let the tests find a vertex's glyph as index / 6; index 4 is the bottom left corner, and 3
    // and 5 repeat 2 and 0.
    std::vector<UIVertex> out;
    for (int g = 0; g < count; ++g) {
        const float x = 12.0f * static_cast<float>(g);
        auto at = [&](float px, float py, float u, float v) {
            UIVertex vertex;
            vertex.position = {x + px, py, 0};
            vertex.uv0 = {u, v, 0, 0};
            vertex.color = color;
            return vertex;
        };
        const UIVertex tl = at(0, 10, 0, 1), tr = at(10, 10, 1, 1), br = at(10, 0, 1, 0), bl = at(0, 0, 0, 0);
        out.insert(out.end(), {tl, tr, br, br, bl, tl});
    }
    return out;
}

// Most tests call ModifyMesh directly on hand-made quads, so the expected numbers follow from the
// outline's fields and not from a font. The two material tests run one frame first, because the
// template is taken up there.
class FontOutlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        Kelvo::Screen::SetSize(1080, 1920); // screenScale 1
        object = Kelvo::SceneObject::Create("txt_title");
        // The width of 100 matters to the bend test: the curve is stretched to it, and half of it
        // is added to a vertex's x.
        object->AddComponent<Kelvo::RectTransform>()->setSizeDelta({100, 40});
        text = object->AddComponent<Kelvo::Text>();
        outline = object->AddComponent<FontOutline>();
    }
    void TearDown() override { Kelvo::Engine::Reset(); }

    Kelvo::SceneObject* object = nullptr;
    Kelvo::Text* text = nullptr;
    FontOutline* outline = nullptr;
};

TEST_F(FontOutlineTest, EveryCornerMovesOutwardWithItsUvAndKeepsTheGlyphRectangle) {
    outline->OutlineWidth = 2;
    std::vector<UIVertex> mesh = Glyphs(1);
    outline->ModifyMesh(mesh);
    ASSERT_EQ(mesh.size(), 6u);
    struct Corner {
        int index;
        glm::vec2 position, uv;
    };
    // A width of 2 moves each edge out by 2, so 0..10 becomes -2..12. The glyph has 0.1 uv per
    // unit, so its uv grows by 0.2 on each side to -0.2..1.2.
    const Corner corners[] = {{0, {-2, 12}, {-0.2f, 1.2f}}, {1, {12, 12}, {1.2f, 1.2f}},
                              {2, {12, -2}, {1.2f, -0.2f}}, {4, {-2, -2}, {-0.2f, -0.2f}}};
    for (const Corner& c : corners) {
        SCOPED_TRACE(c.index);
        EXPECT_FLOAT_EQ(mesh[c.index].position.x, c.position.x);
        EXPECT_FLOAT_EQ(mesh[c.index].position.y, c.position.y);
        EXPECT_NEAR(mesh[c.index].uv0.x, c.uv.x, 1e-5);
        EXPECT_NEAR(mesh[c.index].uv0.y, c.uv.y, 1e-5);
        // The x and y of uv1 and uv2 hold the glyph's own uv minimum (0, 0) and maximum (1, 1),
        // unaffected by the enlargement. The z and w parts stay 0 here because no template was
        // taken up; the test after Start shows them filled.
        EXPECT_EQ(glm::vec4(mesh[c.index].uv1), glm::vec4(0, 0, 0, 0));
        EXPECT_EQ(glm::vec4(mesh[c.index].uv2), glm::vec4(1, 1, 0, 0));
    }
}

TEST_F(FontOutlineTest, SpacingShiftsGlyphsByAlignmentOverTheWholeText) {
    struct Case {
        const char* name;
        Kelvo::TextAnchor alignment;
        int glyphs;
        std::vector<float> shifts; // per glyph
    };
    // Glyph i moves by i x 10 less an alignment share: nothing for left, (n - 1) x 5 for centre,
    // (n - 1) x 10 for right. Two centred glyphs thus get 0 - 5 = -5 and 10 - 5 = 5, and the text
    // grows evenly around its anchor.
    const Case cases[] = {
        {"centre of three", Kelvo::TextAnchor::MiddleCenter, 3, {-10, 0, 10}},
        {"centre of two", Kelvo::TextAnchor::UpperCenter, 2, {-5, 5}},
        {"right of three", Kelvo::TextAnchor::LowerRight, 3, {-20, -10, 0}},
        {"left of three", Kelvo::TextAnchor::MiddleLeft, 3, {0, 10, 20}},
    };
    // Without an outline the corners do not move outward, so any change in x comes from spacing
    // alone.
    outline->OutlineWidth = 0;
    outline->UseSpacing = true;
    outline->TextSpacing = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text->alignment = c.alignment;
        std::vector<UIVertex> mesh = Glyphs(c.glyphs);
        // ModifyMesh changes the vector in place, so the comparison needs a copy taken beforehand.
        const std::vector<UIVertex> plain = mesh;
        outline->ModifyMesh(mesh);
        for (std::size_t i = 0; i < mesh.size(); ++i)
            EXPECT_FLOAT_EQ(mesh[i].position.x - plain[i].position.x, c.shifts[i / 6]) << "vertex " << i;
    }
    outline->TextSpacing = -4; // no spacing step at all
    std::vector<UIVertex> mesh = Glyphs(3);
    const std::vector<UIVertex> plain = mesh;
    outline->ModifyMesh(mesh);
    for (std::size_t i = 0; i < mesh.size(); ++i) EXPECT_FLOAT_EQ(mesh[i].position.x, plain[i].position.x);
}

TEST_F(FontOutlineTest, TheShadowIsDrawnFirstUnbentInItsColourAndMarked) {
    // The text is enlarged by 1 while the shadow has width 0, so shadow vertices differ from the
    // plain ones by exactly the offset (3, -4).
    outline->OutlineWidth = 1;
    outline->UseShadow = true;
    outline->ShadowOutlineWidth = 0;
    outline->ShadowOutlineOffset = {3, -4};
    // A single key gives one colour over the full height: 0.5 becomes 128, so both red and alpha
    // are 128 of 255.
    outline->ShadowGradient.keys = {{0, {0.5f, 0, 1, 0.5f}}};
    outline->UseCurve = true;
    // Its last key moves to the rectangle's width (100), tangents kept: y = x.
    outline->curve.keys = {{0, 0, 1, 1}, {1, 100, 1, 1}};
    const std::vector<UIVertex> plain = Glyphs(2, {255, 255, 255, 200});
    std::vector<UIVertex> mesh = plain;
    outline->ModifyMesh(mesh);
    // Two glyphs of 6 vertices, twice: 0 to 11 are the shadow and 12 to 23 the text. Coming first,
    // the shadow is drawn beneath.
    ASSERT_EQ(mesh.size(), 24u);
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(mesh[i].position.x, plain[i].position.x + 3);
        EXPECT_FLOAT_EQ(mesh[i].position.y, plain[i].position.y - 4);
        // The shadow's alpha is multiplied by the text's, here 200 x 128 / 255 = 100 in whole
        // numbers.
        EXPECT_EQ(mesh[i].color, glm::u8vec4(128, 0, 255, 200 * 128 / 255));
        EXPECT_EQ(mesh[i].uv3.x, -1);
        EXPECT_EQ(mesh[i + 12].uv3.x, 0);
    }
    // The text bends by x + width x pivot (50): the glyph's left edge at -1 rises 49.
    EXPECT_FLOAT_EQ(mesh[12].position.y, 11 + 49);
    // The bottom left corner has the same x of -1 as the top left one, so it rises by the same -1
    // + 50 = 49, from the outlined y of -1.
    EXPECT_FLOAT_EQ(mesh[12 + 4].position.y, -1 + 49);

    // With this flag the shadow keeps its gradient's own alpha of 128 instead of the product 100.
    outline->ShadowAlphaStand = true;
    // Start again from the plain quads; the vector already holds the shadow copy of the first run.
    mesh = plain;
    outline->ModifyMesh(mesh);
    EXPECT_EQ(mesh[0].color.a, 128);
}

TEST_F(FontOutlineTest, TheTextGradientRunsFromTopToBottomTimesTheTextAlpha) {
    outline->OutlineWidth = 0;
    outline->UseTextGradient = true;
    // The red key at 0 belongs to the top edge and the blue key at 1 to the bottom. Alpha is a
    // product: 1 x 100 stays 100, while 0.5, stored as 128, gives 100 x 128 / 255 = 50.
    outline->TextGradient.keys = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0.5f}}};
    std::vector<UIVertex> mesh = Glyphs(1, {255, 255, 255, 100});
    outline->ModifyMesh(mesh);
    EXPECT_EQ(mesh[0].color, glm::u8vec4(255, 0, 0, 100)); // top
    EXPECT_EQ(mesh[4].color, glm::u8vec4(0, 0, 255, 100 * 128 / 255)); // bottom
}

TEST_F(FontOutlineTest, AfterStartTheOutlineRidesInTheVerticesAndTheTextKeepsTheCommonMaterial) {
    outline->OutlineColor = {0.2f, 0.1f, 0, 1};
    outline->OutlineWidth = -2;
    outline->UseShadow = true;
    outline->ShadowOutlineColor = {1, 0.5f, 0.25f, 0.5f};
    outline->ShadowOutlineWidth = 1.5f;
    outline->template_material = Kelvo::UIMaterials::Find("Materials/FontOutline");
    // The template has to be set before this frame, in which the outline starts and checks it.
    Kelvo::Engine::RunFrame();
    EXPECT_FALSE(text->material); // batches with every other graphic of the common material

    struct Part {
        const char* name;
        std::size_t first;
        float width;
        Kelvo::Color color;
    };
    // One glyph with its shadow gives 12 vertices, so a part starts at 0 or 6. A failed ASSERT
    // leaves only this lambda; the test goes on to its next call.
    auto expectParts = [&](const std::vector<Part>& parts) {
        std::vector<UIVertex> mesh = Glyphs(1);
        outline->ModifyMesh(mesh);
        ASSERT_EQ(mesh.size(), 12u);
        for (const Part& part : parts) {
            SCOPED_TRACE(part.name);
            for (std::size_t i = part.first; i < part.first + 6; ++i) {
                const UIVertex& v = mesh[i];
                EXPECT_FLOAT_EQ(v.uv1.z, part.width);
                // The outline colour is spread over spare uv components: red in uv1.w, green in
                // uv2.z, blue in uv2.w and alpha in uv3.y, with the width in uv1.z. The shader and
                // the mesh step must agree on this packing.
                EXPECT_EQ(Kelvo::Color(v.uv1.w, v.uv2.z, v.uv2.w, v.uv3.y), part.color);
                EXPECT_EQ(v.uv3.z, 1); // marked as outlined
            }
        }
    };
    // The width of -2 set above reaches the vertices as 0, while the colour is still written.
    expectParts({{"shadow", 0, 1.5f, outline->ShadowOutlineColor},
                 {"text, width not positive: none", 6, 0, outline->OutlineColor}});
    outline->OutlineWidth = 4;
    // After Refresh the next ModifyMesh carries the new width, with no further frame needed.
    outline->Refresh();
    expectParts({{"text after a change", 6, 4, outline->OutlineColor}});
}

TEST_F(FontOutlineTest, ATemplateOfAnotherShaderIsRefusedAndTheTextKeepsItsMaterial) {
    // Created before the frame, because the refusal is reported when the outline starts.
    Testing::ErrorLines errors;
    outline->template_material = Kelvo::UIMaterials::Find("Materials/UIGray");
    Kelvo::Engine::RunFrame();
    EXPECT_FALSE(text->material);
    EXPECT_TRUE(errors.Contains("template_material 为空或不为目标shader材质"));
    std::vector<UIVertex> mesh = Glyphs(1);
    outline->ModifyMesh(mesh);
    // The same component is 1 once a fitting template has been accepted, so 0 tells the two states
    // apart.
    EXPECT_EQ(mesh[0].uv3.z, 0); // no outline drawn
}

} // namespace
