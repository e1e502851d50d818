// The two vertical text gradients: colours by height and the five-band split.
#include "ui/widgets/TextVerticalGradientThreeColor.h"
#include "ui/widgets/TextVerticalGradientTwoColor.h"

#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Framework::TextVerticalGradientThreeColor;
using Framework::TextVerticalGradientTwoColor;
using Kelvo::UIVertex;

// Glyph quads 10 high from y 0, in the order TL, TR, BR, BR, BL, TL.
std::vector<UIVertex> Glyphs(int count) {
    std::vector<UIVertex> out;
    for (int g = 0; g < count; ++g) {
        // Glyphs are 10 wide and start 12 apart, so the second one spans x 12 to 22, which the
        // band test checks.
        const float x = 12.0f * static_cast<float>(g);
        auto at = [&](float px, float py) {
            UIVertex v;
            v.position = {x + px, py, 0};
            // The uv is the position divided by 10, so an interpolated uv can be checked against
            // the height of the cut.
            v.uv0 = {px / 10, py / 10, 0, 0};
            // A colour that neither gradient uses shows which vertices kept their own.
            v.color = {10, 20, 30, 255};
            return v;
        };
        out.insert(out.end(), {at(0, 10), at(10, 10), at(10, 0), at(10, 0), at(0, 0), at(0, 10)});
    }
    return out;
}

class TextGradientTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        object = Kelvo::SceneObject::Create("txt");
        object->AddComponent<Kelvo::RectTransform>();
        object->AddComponent<Kelvo::Text>();
    }
    void TearDown() override { Kelvo::Engine::Reset(); }
    Kelvo::SceneObject* object = nullptr;
};

// The checks rely on the default colours, black at the bottom and white at the top, and on the
// default centre at half height. The midpoint is 255 / 2 = 127.5, cut to 127.
TEST_F(TextGradientTest, TwoColoursPassThroughTheirMidpointAtTheCentreHeight) {
    auto* gradient = object->AddComponent<TextVerticalGradientTwoColor>();
    std::vector<UIVertex> mesh = Glyphs(1);
    mesh[1].position.y = 5; // a vertex at half height
    gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh[4].color, glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(mesh[1].color, glm::u8vec4(127, 127, 127, 255));
    EXPECT_EQ(mesh[0].color, glm::u8vec4(255, 255, 255, 255));

    struct Case {
        float center;
        glm::u8vec4 everywhere;
    };
    // The limits of center give one flat colour: 0 leaves the bottom colour everywhere and 1 the
    // top colour.
    for (const Case& c : {Case{0, {0, 0, 0, 255}}, Case{1, {255, 255, 255, 255}}}) {
        SCOPED_TRACE(c.center);
        gradient->center = c.center;
        // ModifyMesh writes into the vector it is given, so each case needs fresh glyphs.
        mesh = Glyphs(2);
        gradient->ModifyMesh(mesh);
        for (const UIVertex& v : mesh) EXPECT_EQ(v.color, c.everywhere);
    }
    // The midpoint now sits at 0.25. Height 0.125 is halfway up to it, 0.25 * 255 = 63.75, cut to
    // 63; 0.625 is halfway from it to the top, 0.75 * 255 = 191.25, cut to 191.
    gradient->center = 0.25f;
    EXPECT_EQ(gradient->EvaluateColor(0.125f), glm::u8vec4(63, 63, 63, 255));
    EXPECT_EQ(gradient->EvaluateColor(0.625f), glm::u8vec4(191, 191, 191, 255));
}

TEST_F(TextGradientTest, ThreeColoursCutEveryGlyphIntoFiveBands) {
    auto* gradient = object->AddComponent<TextVerticalGradientThreeColor>();
    gradient->colorTop = {0, 1, 0, 1};
    std::vector<UIVertex> mesh = Glyphs(3);
    gradient->ModifyMesh(mesh);
    // 3 glyphs of 5 bands of 6 vertices each. This has to be fatal, as the checks below index into
    // the mesh.
    ASSERT_EQ(mesh.size(), 90u);
    // Band borders, top band first: the glyph's own colour at its edges.
    const float heights[] = {10, 8.5f, 5, 3, 1, 0};
    for (int band = 0; band < 5; ++band) {
        SCOPED_TRACE(band);
        // A glyph takes 30 vertices after the split, and each band keeps the input order: v[0] is
        // top left, v[1] top right and v[2] bottom right.
        const UIVertex* v = &mesh[30 + band * 6]; // the second glyph
        EXPECT_FLOAT_EQ(v[0].position.y, heights[band]);
        EXPECT_FLOAT_EQ(v[0].position.x, 12);
        EXPECT_FLOAT_EQ(v[1].position.x, 22);
        // A band ends at the height where the next one begins, so the glyph is cut without gaps.
        EXPECT_FLOAT_EQ(v[2].position.y, heights[band + 1]);
        EXPECT_FLOAT_EQ(v[2].uv0.y, heights[band + 1] / 10);
    }
    EXPECT_EQ(mesh[0].color, glm::u8vec4(10, 20, 30, 255));
    EXPECT_EQ(mesh[2].color, glm::u8vec4(0, 255, 0, 255));  // 0.85: colorTop
    EXPECT_EQ(mesh[14].color, glm::u8vec4(0, 0, 255, 255)); // 0.3: colorCenter
    EXPECT_EQ(mesh[28].color, glm::u8vec4(10, 20, 30, 255));

    // An empty mesh, as for a text without glyphs, must pass through unchanged.
    std::vector<UIVertex> none;
    gradient->ModifyMesh(none);
    EXPECT_TRUE(none.empty());
    // The product is divided by 256, not 255: 255 * 128 / 256 is cut to 127, and 255 * 255 / 256
    // to 254. White is therefore not quite neutral.
    EXPECT_EQ(TextVerticalGradientThreeColor::Multiply({255, 128, 0, 255}, {128, 255, 9, 255}),
              glm::u8vec4(127, 127, 0, 254));
}

} // namespace
