// The UI's sprite and texture setters on the new loader.
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "tests/resources/newloader/NewLoaderRig.h"
#include "tests/support/SuiteWindow.h"
#include "tests/support/TwoColourPng.h"
#include "ui/framework/UIObject.h"
#include "ui/widgets/UIExtension.h"

namespace Framework::Testing {
namespace {

// An image without a sprite gives "(none)", so a failed check prints a readable name and does not
// read through null.
std::string SpriteName(const Kelvo::Image* image) { return image->sprite ? image->sprite->name() : "(none)"; }

// Starts the loader in SetUp, over one atlas bundle and one plain texture bundle. The window is
// static: it is opened once for the suite and shared by its tests.
class NewResSpritesTest : public NewLoaderTest {
protected:
    static void SetUpTestSuite() { window.Open(); }
    static void TearDownTestSuite() { window.Close(); }
    void SetUp() override {
        NewLoaderTest::SetUp();
        const std::string png = ::Testing::TwoColourPng(Path("cake.png"));
        // Two sprites side by side on a texture 4 wide: Red covers x from 0 to 2, Blue from 2 to
        // 4. The texture it names is packed into the same bundle, after the atlas, because the
        // first entry is the main asset.
        const std::string atlas = R"({"texture":"Cake.png","sprites":[{"name":"Red","rect":[0,0,2,2]},{"name":"Blue","rect":[2,0,2,2]}]})";
        WriteVersion(Shipped(), "1",
                     {{"uiatlas/cake.spriteatlas.ab", {{"Cake.spriteatlas", atlas}, {"Cake.png", png}}, {}},
                      {"textures/icon.png.ab", {{"Icon.png", png}}, {}}});
        StartLoader(Package::EPlayMode::OfflinePlayMode);
    }
    static Kelvo::Image* NewImage() { return Kelvo::SceneObject::Create("img")->AddComponent<Kelvo::Image>(); }
    static inline ::Testing::SuiteWindow window;
};

TEST_F(NewResSpritesTest, AtlasSpritesComeThroughThePackageAndTheirHandleIsKeptOrReleased) {
    Kelvo::Image* kept = NewImage();
    Kelvo::Image* released = NewImage();
    auto keptHandle = UIExtension::SetSpriteForNewRes(kept, "Blue", "Cake", true, false);
    auto releasedHandle = UIExtension::SetSpriteForNewRes(released, "Red", "Cake", false, true);
    ASSERT_TRUE(keptHandle && releasedHandle);
    Frames(3);
    EXPECT_EQ(SpriteName(kept), "Blue");
    EXPECT_EQ(SpriteName(released), "Red");
    EXPECT_TRUE(keptHandle->mainObject);
    // Releasing empties the handle but not the image, which still shows Red. A caller that needs
    // the loaded object later must use the keeping form.
    EXPECT_FALSE(releasedHandle->mainObject);

    Kelvo::Image* plain = NewImage();
    UIExtension::SetSprite(plain, "Red", "Cake");
    Frames(3);
    EXPECT_EQ(SpriteName(plain), "Red");
}

TEST_F(NewResSpritesTest, TexturesComeThroughThePackage) {
    Kelvo::Image* image = NewImage();
    auto* raw = Kelvo::SceneObject::Create("raw")->AddComponent<Kelvo::RawImage>();
    UIExtension::SetTexturesSprite(image, "Icon", true);
    UIExtension::SetTextures(raw, "Icon");
    Frames(3);
    ASSERT_TRUE(image->sprite);
    // The full width of the picture, not the 2 of an atlas sprite: the sprite is made from the
    // whole texture.
    EXPECT_EQ(image->sprite->rect().width, 4);
    EXPECT_TRUE(raw->texture);
}

// Asks the engine's own list of loaded bundles, so it shows whether the atlas is really open,
// whatever the package believes.
bool AtlasOpen() {
    for (const auto& bundle : Kelvo::AssetBundle::GetAllLoadedAssetBundles())
        if (bundle->name() == "uiatlas/cake.spriteatlas.ab") return true;
    return false;
}

// A screen's tracked sprites hold their atlas until it lets go of them all.
TEST_F(NewResSpritesTest, TrackedSpritesHoldTheirAtlasUntilReleased) {
    UIObject screen;
    Kelvo::Image* image = NewImage();
    screen.SetSprite(image, "Red", "Cake");
    screen.SetSprite(image, "Blue", "Cake"); // the first request is let go
    Frames(3);
    EXPECT_EQ(SpriteName(image), "Blue");
    // An unused bundle would be closed here. The atlas must survive because the screen still holds
    // the request for Blue.
    GameFrameEntry::GetModule<YOResourcesModule>().UnloadUnusedAssets();
    EXPECT_TRUE(AtlasOpen());
    screen.ReleaseDynamicResLoad();
    // Closed by the release itself, with no further unload call and no frame in between. It also
    // shows that the replaced request for Red left no hold behind.
    EXPECT_FALSE(AtlasOpen());
    EXPECT_EQ(SpriteName(image), "Blue"); // what is shown stays
}

TEST_F(NewResSpritesTest, TheNewLoaderFormsRefuseUnderTheOldLoader) {
    // The module is already running from SetUp, so only the switch can cause the refusals.
    AppSetting::UseNewRes = false;
    ::Testing::ErrorLines errors;
    EXPECT_EQ(UIExtension::SetSpriteForNewRes(NewImage(), "Red", "Cake", false, false), nullptr);
    EXPECT_TRUE(errors.Contains("此接口只支持新资源加载"));
    UIObject screen;
    // This form hands back nothing to check, so the error line is the only sign of the refusal.
    screen.SetSprite(NewImage(), "Red", "Cake");
    EXPECT_TRUE(errors.Contains("仅支持新资源加载"));
}

} // namespace
} // namespace Framework::Testing
