// Rich text with inline pictures and links: placeholders to vertices, the
// pooled images, link boxes and clicks, and picture names kept to sprite
// names.
#include "game/widgets/ImageText.h"

#include "engine/bundle/BundleAsset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SpriteLibrary.h"
#include "tests/game/widgets/TextCanvasTest.h"
#include "tests/support/ErrorLines.h"

namespace {

using Proj_vemt::ImageText;

// Drives the label without running frames: Show sets the source and rebuilds at once, after which
// pictures, links and mesh can be read. The name coin is mapped to a built-in sprite in the
// label's own dictionary, so the tests need no atlas of their own.
class ImageTextTest : public WidgetTest::TextCanvasTest {
protected:
    void SetUp() override {
        // The base fixture comes first, as Child places the label on what it sets up.
        TextCanvasTest::SetUp();
        label = Child("imgtxt_gold_num", {600, 200})->AddComponent<ImageText>();
        label->fontSize = 30;
        label->m_dicSprite["coin"] = Kelvo::SpriteLibrary::Builtin()->GetSprite("Knob");
    }
    void Show(const std::string& source) {
        label->m_Text = source;
        label->Rebuild();
    }
    int ActiveImages() const {
        // The pool keeps hidden images, so its size tells how many were ever needed at once; the
        // active objects are the pictures now on show.
        int n = 0;
        for (const auto& image : label->ImagesPool())
            if (image && image->sceneObject()->activeSelf()) ++n;
        return n;
    }
    ImageText* label = nullptr;
};

TEST_F(ImageTextTest, APictureCoversItsPlaceholderGlyph) {
    struct Case {
        const char* name;
        std::string source;
        int startIndex;
    };
    // Indices count vertices, six for each drawn glyph. Two letters put the picture at 12. In the
    // second case x takes 0 to 5, while the tags and the space take none, so the picture starts at
    // 6.
    const Case cases[] = {
        {"after two letters", "ab<quad img=coin size=40 width=1 height=1/>c", 12},
        {"after a colour pair and a space", "<color=red>x</color> <quad img=coin size=40 width=1 height=1/>", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.source);
        ASSERT_EQ(label->Images().size(), 1u);
        const auto& info = label->Images()[0];
        EXPECT_EQ(info.startIndex, c.startIndex);
        // The end is inclusive: six vertices run from startIndex to startIndex + 5.
        EXPECT_EQ(info.endIndex, c.startIndex + 5);
        Kelvo::Image* image = label->ImagesPool()[0].get();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->rectTransform()->sizeDelta(), glm::vec2(40, 40));
        EXPECT_EQ(image->sprite, label->m_dicSprite["coin"]);
        EXPECT_EQ(glm::vec3(image->transform()->localPosition()), info.pos);
        const auto& mesh = label->mesh();
        // The placeholder's six vertices are collapsed onto one point, so its quad has no area and
        // nothing shows behind the picture.
        for (int i = c.startIndex; i <= c.startIndex + 5; ++i)
            EXPECT_EQ(mesh[static_cast<std::size_t>(i)].position, mesh[static_cast<std::size_t>(c.startIndex)].position);
    }
}

// The coin of "<coin> +25" keeps its own place once the layout solves the
// rectangles again, and shrinks with the text: clear of the "+" and inside
// the text's box.
TEST_F(ImageTextTest, APictureStaysClearOfTheGlyphsBesideIt) {
    struct Case {
        const char* name;
        int fontSize;
        bool bestFit;
        glm::vec2 box;
    };
    const Case cases[] = {
        {"at its font size", 40, false, {400, 70}},
        {"shrunk by best fit", 40, true, {120, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label->rectTransform()->setSizeDelta(c.box);
        label->fontSize = c.fontSize;
        label->alignment = Kelvo::TextAnchor::MiddleCenter;
        label->resizeTextForBestFit = c.bestFit;
        label->resizeTextMinSize = 10;
        label->resizeTextMaxSize = c.fontSize;
        Show(ImageText::GetImageText("coin", 56) + " +25");
        canvas->GetComponent<Kelvo::RectTransform>()->Solve(); // the layout settles again
        ASSERT_EQ(label->Images().size(), 1u);
        Kelvo::Image* image = label->ImagesPool()[0].get();
        ASSERT_TRUE(image);
        const glm::vec2 centre = image->transform()->localPosition();
        const glm::vec2 half = image->rectTransform()->sizeDelta() * 0.5f;
        const auto& mesh = label->mesh();
        // Characters refer to positions in the display text, which differs from the source where
        // markup was replaced, so the plus sign is looked up there.
        const std::size_t plus = label->DisplayText().find('+');
        // Starts far to the right so that the minimum below always wins; the ASSERT after the loop
        // then fails if no drawn plus sign was found.
        float plusLeft = 1e9f;
        for (const Kelvo::TextCharacterInfo& ch : label->cachedTextInfo().characters) {
            // A negative vertexIndex marks a character without vertices, which must not be used to
            // index the mesh.
            if (ch.sourceIndex != plus || ch.vertexIndex < 0) continue;
            for (int i = ch.vertexIndex; i < ch.vertexIndex + 6; ++i)
                plusLeft = std::min(plusLeft, mesh[static_cast<std::size_t>(i)].position.x);
        }
        ASSERT_LT(plusLeft, 1e9f);
        // The image's local position and the mesh share the label's space, so the picture's right
        // edge can be compared directly with the left edge of the plus sign.
        EXPECT_LE(centre.x + half.x, plusLeft);
        EXPECT_LE(2 * half.y, c.box.y + 0.5f);
    }
}

TEST_F(ImageTextTest, PooledImagesFollowThePicturesAndAreHiddenNotDestroyed) {
    Show("<quad img=coin size=10/>"); // no width and height: not a picture
    EXPECT_TRUE(label->Images().empty());
    const std::string coin = "<quad img=coin size=30 width=1 height=1/>";
    // Three pictures grow the pool to three. The next text needs one, and the other two stay in
    // the pool switched off, ready for reuse.
    Show(coin + coin + coin);
    EXPECT_EQ(ActiveImages(), 3);
    Show("one " + coin);
    EXPECT_EQ(label->ImagesPool().size(), 3u);
    EXPECT_EQ(ActiveImages(), 1);
    label->setEnabled(false);
    EXPECT_EQ(ActiveImages(), 0);
}

TEST_F(ImageTextTest, ASizeThatDoesNotFitAnIntKeepsThePicturesAfterIt) {
    Testing::ErrorLines errors;
    const std::string coin = "<quad img=coin size=30 width=1 height=1/>";
    // The number is above 2147483647, the largest 32-bit int. The entry stays in the list with
    // size 0, so the picture after it keeps its place and its own size of 30.
    EXPECT_NO_THROW(Show("<quad img=coin size=99999999999 width=1 height=1/>" + coin));
    ASSERT_EQ(label->Images().size(), 2u);
    EXPECT_EQ(label->Images()[0].size, 0);
    EXPECT_EQ(label->Images()[1].size, 30);
    EXPECT_TRUE(errors.Contains("99999999999"));
}

TEST_F(ImageTextTest, AClickOnALinkLabelRaisesItsParameter) {
    std::vector<std::string> clicked;
    label->HelfClick = [&](const std::string& param) { clicked.push_back(param); };
    Show("see " + ImageText::GetLinkText("Shop", "shop"));
    EXPECT_EQ(label->DisplayText(), "see <color=yellow>Shop</color>");
    ASSERT_EQ(label->Links().size(), 1u);
    const auto& link = label->Links()[0];
    // The three letters of "see" take vertices 0 to 17 and the space none, so the label starts at
    // 18. Shop adds 4 x 6 = 24 vertices and ends at 41, inclusive; the colour tags add nothing.
    EXPECT_EQ(link.startIndex, 18);
    EXPECT_EQ(link.endIndex, 41);
    ASSERT_EQ(link.boxes.size(), 1u);
    const Kelvo::Rect box = link.boxes[0];
    // A hit both returns true and calls HelfClick with the link's parameter, not its label. The
    // miss 40 units to the left must leave the clicked list at one entry.
    EXPECT_TRUE(label->ClickAt({box.x + box.width / 2, box.y + box.height / 2}));
    EXPECT_FALSE(label->ClickAt({box.x - 40, box.y + box.height / 2})); // on "see"
    EXPECT_EQ(clicked, std::vector<std::string>{"shop"});

    label->rectTransform()->setSizeDelta({90, 400}); // the label wraps
    Show(ImageText::GetLinkText("Shopping basket", "basket"));
    // A wrapped label gets one box per line, so the empty space beside a shorter line does not
    // belong to the link.
    EXPECT_EQ(label->Links()[0].boxes.size(), 2u);
}

TEST_F(ImageTextTest, PictureNamesAreSpriteNamesOnly) {
    Testing::ErrorLines errors;
    // Path separators, forward or backward, are what these two names share; both are refused.
    EXPECT_FALSE(label->LoadSprite("../Config/LanguageConfig"));
    EXPECT_FALSE(label->LoadSprite("Textures\\bg"));
    EXPECT_TRUE(errors.Contains("sprite names only"));
    // A name the engine's sprite library knows, but not in the text's atlas.
    EXPECT_FALSE(label->LoadSprite("Knob"));
    // Found because SetUp registered it in the label's dictionary, although the sprite behind it
    // is the same Knob just refused by name.
    EXPECT_TRUE(label->LoadSprite("coin"));
    EXPECT_EQ(ImageText::GetImageText("img_gold", 56), "<quad img=img_gold size=56 width=0.5 height=0.5/>");
}

} // namespace
