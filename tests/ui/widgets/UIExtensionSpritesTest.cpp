// Sprite, texture, material and geometry helpers of UIExtension.
#include "tests/game/widgets/WidgetTestAtlas.h"

#include "framework/log/CLog.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/effects/Shadow.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/materials/UIMaterials.h"
#include "engine/ui/widgets/Button.h"
#include "ui/widgets/UIExtension.h"

using namespace Framework;

namespace {

// The placeholder lets a test compare "no sprite" like any name, without touching a null sprite.
std::string SpriteName(const Kelvo::Image* image) { return image->sprite ? image->sprite->name() : "(none)"; }

// Tests run against real bundles: two atlases that share the name Red but differ in Blue and
// Level, and one single picture. A request goes out, frames are run for the load to complete, and
// then the target is read.
class UIExtensionSpritesTest : public ResourcesTest::BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        // Several tests look for a logged warning or error, so logging is switched on first.
        CLog::SetIsShowLog(true);
        Build({WidgetTest::AtlasBundle("Cake", ".spriteatlas", "Red", "Blue", folder_),
               WidgetTest::AtlasBundle("Home", ".spriteatlas", "Red", "Level", folder_),
               {"textures/icon.png.ab", {{"Icon.png", ::Testing::TwoColourPng(folder_ + "/icon.png")}}, {}}});
        // The bundles are built before the manager and the resources start, so they are already
        // there when loading begins.
        StartManager();
        StartResources();
    }
    static Kelvo::Image* NewImage(const char* name = "img_icon", Kelvo::SceneObject* parent = nullptr) {
        return Kelvo::SceneObject::Create(name, parent ? parent->transform() : nullptr)->AddComponent<Kelvo::Image>();
    }
};

// Three endings are kept apart: the atlas has the name and the sprite is set; the atlas loads
// without the name and the sprite is cleared; the atlas fails to load and the old sprite stays,
// with a warning.
TEST_F(UIExtensionSpritesTest, AtlasSpriteArrivesLaterOrNotAtAll) {
    Kelvo::Image* image = NewImage();
    UIExtension::SetSprite(image, "Blue", "Cake", true);
    EXPECT_EQ(SpriteName(image), "(none)") << "the load completes later";
    Frames(3);
    EXPECT_EQ(SpriteName(image), "Blue");
    EXPECT_EQ(image->rectTransform()->rect().size(), glm::vec2(2, 2)) << "native size";

    UIExtension::SetSprite(image, "Green", "Cake");
    Frames(3);
    EXPECT_EQ(SpriteName(image), "(none)") << "an atlas without the name leaves no sprite";

    // The step before left no sprite. Without one put in place here, "kept" could not be told from
    // "cleared".
    image->sprite = Kelvo::Sprite::Create("old", Kelvo::Texture::White());
    std::vector<std::string> warnings;
    // The listener captures the local vector by reference, so it has to be removed before the test
    // ends. The checks in between are EXPECTs, which do not return early.
    const int listener = Kelvo::Log::AddListener([&](Kelvo::LogLevel level, std::string_view line) {
        if (level == Kelvo::LogLevel::Warning) warnings.emplace_back(line);
    });
    ::Testing::ErrorLines errors;
    UIExtension::SetSprite(image, "Blue", "Missing");
    Frames(3);
    Kelvo::Log::RemoveListener(listener);
    EXPECT_EQ(SpriteName(image), "old") << "a failed load keeps the sprite";
    bool warned = false;
    // The search is for a part of the line, so whatever the logger puts around the message does
    // not matter.
    for (const auto& line : warnings) warned = warned || line.find("图集[Missing]加载失败") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(UIExtensionSpritesTest, LastLoadToCompleteWinsAndDestroyedTargetsAreLeftAlone) {
    // Cake is scripted to load more slowly than Home, so requests made in the order Cake, Home
    // complete in the reverse order.
    Script({{"uiatlas/cake.spriteatlas.ab", {4, false}}, {"uiatlas/home.spriteatlas.ab", {0, false}}});
    Kelvo::Image* image = NewImage();
    UIExtension::SetSprite(image, "Red", "Cake"); // slow
    UIExtension::SetSprite(image, "Level", "Home"); // fast
    Frames(2);
    EXPECT_EQ(SpriteName(image), "Level");
    // A newer request does not cancel an older one on the same image: Level is visible after two
    // frames and is replaced by Red once Cake arrives.
    Frames(4);
    EXPECT_EQ(SpriteName(image), "Red") << "the slower load completed last";

    Kelvo::Image* gone = NewImage("img_gone");
    UIExtension::SetSprite(gone, "Red", "Cake");
    // The image is destroyed before any frame runs, while its request is still pending. Nothing is
    // left to read afterwards, so getting through the frames is the check.
    Kelvo::Object::DestroyImmediate(gone->sceneObject());
    Frames(6); // completes without touching the destroyed image
}

TEST_F(UIExtensionSpritesTest, ImmediateFormSetsALoadedAtlasAtOnce) {
    Kelvo::Image* first = NewImage();
    // This first request is what brings the atlas into memory. SetSpriteNow below is then read
    // without a frame in between.
    UIExtension::SetSprite(first, "Red", "Cake");
    Frames(3);
    Kelvo::Image* second = NewImage("img_second");
    UIExtension::SetSpriteNow(second, "Blue", "Cake");
    EXPECT_EQ(SpriteName(second), "Blue");
}

// The calls build on each other: gray on and off, mark gray, light, flash. The order matters,
// since each step starts from the materials the previous one left.
TEST_F(UIExtensionSpritesTest, SharedMaterials) {
    const auto gray = Kelvo::UIMaterials::Find("Materials/UIGray");
    auto* root = Kelvo::SceneObject::Create("obj_panel");
    Kelvo::Image* own = root->AddComponent<Kelvo::Image>();
    Kelvo::Image* child = NewImage("img_child", root);
    auto* outline = child->sceneObject()->AddComponent<Kelvo::Outline>();
    auto* label = Kelvo::SceneObject::Create("txt_label", root->transform())->AddComponent<Kelvo::Text>();
    Kelvo::Image* hidden = NewImage("img_hidden", root);
    // Deactivated before the first SetGray, so that the walk over the children has an inactive one
    // to skip.
    hidden->sceneObject()->SetActive(false);

    UIExtension::SetGray(root, true);
    EXPECT_EQ(own->material, gray);
    EXPECT_EQ(child->material, gray);
    EXPECT_EQ(label->material, gray);
    EXPECT_FALSE(outline->enabled()) << "effects are off while gray";
    EXPECT_EQ(hidden->material, nullptr) << "inactive children are left alone";
    // Switching gray off sets the material back to null and turns the outline on again.
    UIExtension::SetGray(root, false);
    EXPECT_EQ(child->material, nullptr);
    EXPECT_TRUE(outline->enabled());

    UIExtension::SetGrayByUIMark(root, true);
    EXPECT_EQ(child->material, Kelvo::UIMaterials::Find("Materials/UIMarkGray"));
    EXPECT_TRUE(outline->enabled()) << "the mark form leaves effects alone";

    // One light material: the last brightness set is the one everything draws with.
    Kelvo::Image* other = NewImage("img_other");
    // The two images are in separate hierarchies, yet setting brightness 2 on one and then 1 on
    // the other leaves both at 1, because they hold the same material object.
    UIExtension::SetLight(own, true, 2);
    UIExtension::SetLight(other, true, 1);
    // Fatal because the material is dereferenced below.
    ASSERT_NE(own->material, nullptr);
    EXPECT_EQ(own->material, other->material);
    EXPECT_FLOAT_EQ(own->material->GetFloat("_Bright"), 1);
    UIExtension::CloseAllLight(own);
    EXPECT_EQ(own->material, nullptr);

    auto* button = root->AddComponent<Kelvo::Button>();
    UIExtension::Setflash(button, true);
    EXPECT_EQ(child->material, Kelvo::UIMaterials::Find("Materials/UIFlash"));
    // The child still carries the flash material from the call above, so any material set here
    // would show.
    UIExtension::SetGrayButton(button, true);
    EXPECT_EQ(child->material, Kelvo::UIMaterials::Find("Materials/UIFlash")) << "SetGrayButton changes nothing";
    UIExtension::AlphaUnClick(button);
    // The threshold lands on the Image of the button's own object, not on those of its children.
    EXPECT_FLOAT_EQ(own->alphaHitTestMinimumThreshold, 0.3f);
}

TEST_F(UIExtensionSpritesTest, SmallOperations) {
    auto* label = Kelvo::SceneObject::Create("txt_label")->AddComponent<Kelvo::Text>();
    UIExtension::SetDefultFont(label);
    EXPECT_EQ(label->font, UIExtension::DefaultFontFamily);
    label->font = "Noto Serif";
    UIExtension::SetDefultFont(label);
    EXPECT_EQ(label->font, "Noto Serif") << "a set font stays";

    UIExtension::SetAlpha(label, 0.25f);
    EXPECT_FLOAT_EQ(label->color.a, 0.25f);

    auto* list = Kelvo::SceneObject::Create("obj_list");
    auto* a = Kelvo::SceneObject::Create("a", list->transform());
    Kelvo::SceneObject::Create("a1", a->transform());
    auto* b = Kelvo::SceneObject::Create("b", list->transform());
    // Only direct children are returned, in sibling order; the grandchild a1 is left out.
    EXPECT_EQ(UIExtension::GetChildrenTransform(list), (std::vector<Kelvo::Transform*>{a->transform(), b->transform()}));

    // Row has no base class: all the helper needs from an element type is a Dispose() method.
    struct Row {
        std::vector<std::string>* log;
        std::string name;
        void Dispose() { log->push_back(name); }
    };
    std::vector<std::string> disposed;
    Row first{&disposed, "first"}, second{&disposed, "second"};
    // The pointers refer to locals, so the helper may call Dispose() and empty the list but must
    // not delete the elements.
    std::vector<Row*> rows{&first, &second};
    UIExtension::Dispose(rows);
    EXPECT_EQ(disposed, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(rows.empty());
}

TEST_F(UIExtensionSpritesTest, RectCornersOnScreen) {
    // An orthographic size of 400 is half the view height, so 800 world units fill 800 pixels.
    // With the camera at (500, 400), world (0, 0) falls on pixel (0, 0).
    Kelvo::Screen::SetSize(1000, 800);
    // An orthographic camera that maps world x, y to the same screen pixels.
    auto* cameraObject = Kelvo::SceneObject::Create("UICamera");
    cameraObject->transform()->setPosition({500, 400, -10});
    auto* camera = cameraObject->AddComponent<Kelvo::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 400;
    auto* rect = Kelvo::SceneObject::Create("img_ad")->AddComponent<Kelvo::RectTransform>();
    rect->setSizeDelta({200, 100});
    rect->setPivot({0, 0}); // the corners are taken about the origin whatever the pivot
    const auto corners = UIExtension::GetRect4ScreenPointPoint(rect, camera);
    // The order is top left, bottom left, top right, bottom right. A 200 by 100 rect about the
    // origin gives x of -100 and 100, y of -50 and 50.
    const std::array<glm::vec2, 4> expected{glm::vec2(-100, 50), glm::vec2(-100, -50), glm::vec2(100, 50),
                                            glm::vec2(100, -50)};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << i;
    }
    // The screen size is shared by the whole process, so it is put back here. The checks above do
    // not return early, so this line is reached.
    Kelvo::Screen::Reset();
}

TEST_F(UIExtensionSpritesTest, TexturesIntoRawImagesAndSprites) {
    auto* raw = Kelvo::SceneObject::Create("img_raw")->AddComponent<Kelvo::RawImage>();
    // A texture is set first so that the null expected below can only come from the failed load.
    raw->texture = Kelvo::Texture::White();
    ::Testing::ErrorLines errors;
    UIExtension::SetTextures(raw, "NoSuchPicture");
    Frames(3);
    EXPECT_EQ(raw->texture, nullptr) << "no texture clears the raw image";

    Kelvo::Image* image = NewImage();
    image->sprite = Kelvo::Sprite::Create("old", Kelvo::Texture::White());
    // Unlike the raw image above, an Image keeps its old sprite when the picture is not found, and
    // the failure is logged.
    UIExtension::SetTexturesSprite(image, "NoSuchPicture", false);
    Frames(3);
    EXPECT_EQ(SpriteName(image), "old");
    EXPECT_TRUE(errors.Contains("图片加载失败[NoSuchPicture]"));

    // A full asset path: the texture's sprite, sized to it when asked; a
    // path without an extension names nothing.
    UIExtension::SetTexturesSpriteForAll(image, "Textures/Icon", true);
    Frames(3);
    EXPECT_EQ(SpriteName(image), "old");
    EXPECT_TRUE(errors.Contains("图片加载失败[Textures/Icon]"));
    UIExtension::SetTexturesSpriteForAll(image, "Textures/Icon.png", true);
    Frames(3);
    // Fatal, since the sprite is dereferenced next.
    ASSERT_TRUE(image->sprite);
    // The sprite covers the full width of the picture, and the native size takes the rect to the
    // same 4.
    EXPECT_EQ(image->sprite->rect().width, 4);
    EXPECT_EQ(image->rectTransform()->sizeDelta().x, 4) << "native size";
}

// The task must end for a picture that exists and for one that does not; a caller awaiting a
// failed load would otherwise wait forever.
TEST_F(UIExtensionSpritesTest, TheAwaitedTextureEndsOnceItIsInPlace) {
    auto* raw = Kelvo::SceneObject::Create("img_raw")->AddComponent<Kelvo::RawImage>();
    struct Case {
        const char* name;
        bool found;
    } cases[] = {{"Icon", true}, {"NoSuchPicture", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rows start from the white texture, so the missing picture has to clear it and the
        // found one has to replace it.
        raw->texture = Kelvo::Texture::White();
        auto task = UIExtension::SetTexturesAwait(raw, c.name);
        ASSERT_TRUE(task);
        // The limit of five frames turns a task that never ends into a failed assertion instead of
        // an endless loop.
        for (int frame = 0; frame < 5 && !task->isDone(); ++frame) Frames(1);
        ASSERT_TRUE(task->isDone());
        EXPECT_EQ(task->Result, raw->texture) << "the task ends with what the raw image shows";
        EXPECT_EQ(raw->texture != nullptr, c.found);
    }
    // With no raw image there is nothing to load into, and the returned task is already done
    // without a frame being run.
    auto none = UIExtension::SetTexturesAwait(nullptr, "Icon");
    EXPECT_TRUE(none->isDone());
}

} // namespace
