// Sprite-atlas requests answered by the atlas loader, and atlas sprites cut
// into textures by the handle.
#include "tests/resources/ResourcesTestSupport.h"
#include "tests/support/TwoColourPng.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "resources/assetbundle/AtlasLoader.h"

using namespace Framework;
using ResourcesTest::BundleTest;

namespace {

// Builds one bundle that holds an atlas description and its picture, then asks for that atlas by
// two routes. Most tests go through SpriteAtlasManager, whose requests the loader component made
// in SetUp answers; the last one loads the asset through ResourcesModule and works on the handle.
// Requests only register callbacks that capture locals by reference, so Frames has to run before a
// first load's result can be checked.
class AtlasLoaderTest : public BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        // The two rects lie side by side, Red from x 0 and Blue from x 2, so each sprite covers
        // pixels of its own. Blue's flag is the string "yes" instead of a boolean, which the
        // opacity test depends on.
        const std::string atlas = R"({"texture":"Cake.png","sprites":[{"name":"Red","rect":[0,0,2,2],"opaque":true},)"
                                  R"({"name":"Blue","rect":[2,0,2,2],"opaque":"yes"}]})";
        Build({{"uiatlas/cake.spriteatlas.ab", {{"Cake.spriteatlas", atlas}, {"Cake.png", ::Testing::TwoColourPng(folder_ + "/cake.png")}}, {}}});
        StartManager();
        StartResources();
        loader = Kelvo::SceneObject::Create("AtlasLoader")->AddComponent<AtlasLoader>();
    }
    AtlasLoader* loader = nullptr;
};

TEST_F(AtlasLoaderTest, RequestsWaitingForOneLoadAreEachAnsweredOnce) {
    std::vector<std::shared_ptr<Kelvo::SpriteAtlas>> first, second, other;
    Kelvo::SpriteAtlasManager::RequestAtlas("Cake", [&](auto atlas) { first.push_back(atlas); });
    Kelvo::SpriteAtlasManager::RequestAtlas("Cake", [&](auto atlas) { second.push_back(atlas); });
    Kelvo::SpriteAtlasManager::RequestAtlas("Missing", [&](auto atlas) { other.push_back(atlas); });
    Frames(4);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_TRUE(first[0]);
    EXPECT_EQ(first[0], second[0]);
    EXPECT_EQ(first[0]->spriteCount(), 2);
    ASSERT_EQ(other.size(), 1u) << "a failure is answered too";
    EXPECT_FALSE(other[0]);

    std::vector<std::shared_ptr<Kelvo::SpriteAtlas>> later;
    Kelvo::SpriteAtlasManager::RequestAtlas("Cake", [&](auto atlas) { later.push_back(atlas); });
    // No frame runs between this request and the check, so the callback has to be called inside
    // RequestAtlas.
    ASSERT_EQ(later.size(), 1u) << "a loaded atlas is answered at once";
    EXPECT_EQ(later[0], first[0]);
}

TEST_F(AtlasLoaderTest, OnlyASpriteListedOpaqueIsOpaque) {
    std::shared_ptr<Kelvo::SpriteAtlas> loaded;
    Kelvo::SpriteAtlasManager::RequestAtlas("Cake", [&](auto atlas) { loaded = atlas; });
    Frames(4);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->GetSprite("Red")->opaque());
    EXPECT_FALSE(loaded->GetSprite("Blue")->opaque()) << "a flag that is no boolean counts as see-through";
}

TEST_F(AtlasLoaderTest, WithoutAutomaticLoadingAMissingAtlasIsNull) {
    // Cake does exist in the bundle, so the null answer comes from the switch and not from a
    // missing file. It arrives without a frame being run.
    loader->isAutoLoaderAtlas = false;
    int calls = 0;
    Kelvo::SpriteAtlasManager::RequestAtlas("Cake", [&](auto atlas) {
        ++calls;
        EXPECT_FALSE(atlas);
    });
    EXPECT_EQ(calls, 1);
}

TEST_F(AtlasLoaderTest, HandleCutsTheFirstSpriteAskedFor) {
    std::shared_ptr<ResourcesInfo> handle;
    GameFrameEntry::GetModule<ResourcesModule>().LoadAsset("UIAtlas/Cake.spriteatlas", [&](const auto& loaded) { handle = loaded; });
    Frames(3);
    ASSERT_TRUE(handle);
    // Blue is second in the atlas, so getting its pixels shows that the name picks the sprite, not
    // the list order.
    const auto blue = handle->LoadTextureForAtlas("Blue");
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->width(), 2);
    EXPECT_EQ(blue->pixels()[2], 255) << "blue channel";
    EXPECT_EQ(blue->pixels()[0], 0);
    EXPECT_EQ(handle->LoadTextureForAtlas("Red"), blue) << "the first one cut sticks";
}

} // namespace
