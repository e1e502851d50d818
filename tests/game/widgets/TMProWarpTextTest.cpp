// The bent mesh text: lift and tilt by place across the text, and re-bends
// on its own text changes only.
#include "game/widgets/TMProWarpText.h"

#include "engine/ui/graphics/MeshText.h"
#include "tests/game/widgets/TextCanvasTest.h"

namespace {

class TMProWarpTextTest : public WidgetTest::TextCanvasTest {
protected:
    void SetUp() override {
        TextCanvasTest::SetUp();
        text = Make("ooooo");
        other = Make("xyz");
        warp = text->sceneObject()->AddComponent<Proj_vemt::TMProWarpText>();
    }
    Kelvo::MeshText* Make(const char* caption) const {
        auto* mesh = Child("txt", {600, 100})->AddComponent<Kelvo::MeshText>();
        mesh->text = caption;
        mesh->fontSize = 40;
        mesh->alignment = Kelvo::TextAnchor::MiddleCenter;
        mesh->horizontalOverflow = Kelvo::HorizontalWrapMode::Overflow;
        return mesh;
    }
    // Rise of the top edge from left to right of glyph g, and its lift over the flat layout.
    struct Glyph {
        float slope, lift;
    };
    Glyph GlyphAt(int g, float flatCentre) {
        const auto& v = text->mesh();
        const auto& tl = v[static_cast<std::size_t>(6 * g)];
        const auto& tr = v[static_cast<std::size_t>(6 * g + 1)];
        return {tr.position.y - tl.position.y, Centre(g) - flatCentre};
    }
    float Centre(int g) {
        float y = 0;
        for (int i = 0; i < 6; ++i) y += text->mesh()[static_cast<std::size_t>(6 * g + i)].position.y;
        return y / 6;
    }
    Kelvo::MeshText* text = nullptr;
    Kelvo::MeshText* other = nullptr;
    Proj_vemt::TMProWarpText* warp = nullptr;
};

TEST_F(TMProWarpTextTest, GlyphsRiseTowardsTheMiddleAndTiltAlongTheCurve) {
    // Gentle slopes, so the middle glyph (a tenth of a unit off centre) stays level.
    warp->vertexCurve.keys = {{0, 0, 0, 1}, {0.5f, 0.25f, 0, 0}, {1, 0, -1, 0}};
    warp->setEnabled(false);
    const float flat[] = {Centre(0), Centre(2), Centre(4)};
    warp->setEnabled(true);
    const Glyph first = GlyphAt(0, flat[0]), middle = GlyphAt(2, flat[1]), last = GlyphAt(4, flat[2]);
    EXPECT_GT(first.slope, 0);  // tilted upwards
    EXPECT_LT(last.slope, 0);   // downwards
    EXPECT_NEAR(middle.slope, 0, 0.5f);
    EXPECT_NEAR(middle.lift, 25, 1); // 0.25 of the curve times 100
    EXPECT_GT(middle.lift, first.lift);
}

TEST_F(TMProWarpTextTest, OnlyItsOwnTextChangesBendAgain) {
    const float bentMiddle = Centre(2);
    text->text = "";
    Kelvo::Engine::RunFrame();
    text->text = "ooooo";
    Kelvo::Engine::RunFrame();
    EXPECT_FLOAT_EQ(Centre(2), bentMiddle); // bent again when the letters came back
    other->text = "abc";
    Kelvo::Engine::RunFrame();
    EXPECT_FLOAT_EQ(Centre(2), bentMiddle);
    warp->setEnabled(false); // flat again
    EXPECT_LT(Centre(2), bentMiddle - 20);
}

} // namespace
