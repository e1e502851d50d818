// The short-name facade of the asset-bundle module.
#include "tests/resources/ResourcesTestSupport.h"

#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/ErrorLines.h"

#include <SDL.h>
#include <SDL_image.h>
#include "engine/scene/SceneObject.h"
#include "resources/assetbundle/AssetbundleModule.h"
#include "resources/assetbundle/LoadHelper.h"
#include "resources/loader/ResourcesMono.h"
#include "resources/newloader/SelectedLoader.h"
#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/WavBytes.h"

#include <cstdlib>

using namespace Framework;

namespace {

// Follows the LoadHelper facade from a short name or path to the delivered asset, by callback and
// by awaitable task. The first two tests need no bundles and check load ids and name derivation;
// the others use a fixture that packs small bundles and starts the module before any load. A load
// is requested, Frames moves it along, and the captured result is read; where no Frames call
// stands in between, the answer must come inside the call itself. The last test goes to
// SelectedLoader directly to watch the bundle's reference count.
TEST(LoadHelperTest, LoadIdsWrapBeforeTheLargestValue) {
    LoadHelper::ResetLoadIdsForTests(0);
    EXPECT_EQ(LoadHelper::NextLoadId(), 1);
    // Starting from 2147483645 the next id is 2147483646, and the one after it is 0 again. The
    // largest int, 2147483647, is not handed out, so adding one never overflows.
    LoadHelper::ResetLoadIdsForTests(2147483645);
    EXPECT_EQ(LoadHelper::NextLoadId(), 2147483646);
    EXPECT_EQ(LoadHelper::NextLoadId(), 0);
    EXPECT_EQ(LoadHelper::NextLoadId(), 1);
}

TEST(LoadHelperTest, AssetNames) {
    // The name runs from the last slash to the first dot after it, not the last dot:
    // "cfg/a.b.json" gives "a". A segment that begins with a dot therefore gives an empty name.
    for (auto [path, name] : std::vector<std::pair<const char*, const char*>>{
             {"Sound/click.mp3", "click"}, {"cfg/a.b.json", "a"}, {"plain", "plain"}, {"dir/.hidden", ""}})
        EXPECT_EQ(LoadHelper::AssetNameOf(path), name) << path;
}

class LoadHelperBundleTest : public ResourcesTest::BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        // Two atlases with a sprite of the same name and different pixels.
        auto atlas = [](const char* picture) {
            // Both atlases name their sprite Icon and use the same rect, so only the atlas name
            // can tell the two apart in a cache.
            return std::string(R"({"texture":")") + picture + R"(","sprites":[{"name":"Icon","rect":[0,0,1,1]}]})";
        };
        // The data bundle holds one text named like the bundle and one that is not, for loads with
        // a derived and with a given name. The bad.ogg entry can be found and read but holds no
        // sound, which separates a decoding failure from a missing bundle.
        Build({{"prefabs/cup.prefab.ab", {{"Cup.prefab", "{\"name\":\"Cup\"}"}}, {}},
               {"uiatlas/red.spriteatlas.ab", {{"Red.spriteatlas", atlas("Red.png")}, {"Red.png", Png(255, 0)}}, {}},
               {"uiatlas/blue.spriteatlas.ab", {{"Blue.spriteatlas", atlas("Blue.png")}, {"Blue.png", Png(0, 255)}}, {}},
               {"textures/icon.png.ab", {{"Icon.png", Png(255, 255)}}, {}},
               {"data/notes.ab", {{"Hello.txt", "hi"}, {"notes.txt", "all"}}, {}},
               {"audio/once/click.wav.ab", {{"click.wav", Wav(0.25)}}, {}},
               {"audio/bad.ogg.ab", {{"bad.ogg", "not a sound"}}, {}}});
        module = &GameFrameEntry::GetModule<AssetbundleModule>();
        // The module is started after Build, so the bundles are on disk when it first looks for
        // them, and the frames below give its start-up time to finish before a test makes a load.
        GameFrameEntry::Initialize(*module, nullptr, {});
        Frames(5);
    }
    std::string Png(std::uint8_t red, std::uint8_t blue) {
        // The file name carries only the red value, so Png(255, 0) and Png(255, 255) write the
        // same p255.png. Each call reads the bytes back before it returns, so the next picture can
        // overwrite the file without changing the earlier result.
        const std::string path = folder_ + "/p" + std::to_string(red) + ".png";
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        auto* pixel = static_cast<std::uint8_t*>(surface->pixels);
        // RGBA32 names the order of the bytes in memory on either endianness, so index 0 is red
        // and index 2 is blue.
        pixel[0] = red, pixel[1] = 0, pixel[2] = blue, pixel[3] = 255;
        IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
        return *Kelvo::ReadTextFile(path);
    }
    static std::string Wav(double seconds) {
        const auto bytes = Kelvo::Testing::WavBytes(seconds);
        // Building the string from a range keeps the zero bytes of the sound, where a conversion
        // from a C string would stop at the first one.
        return std::string(bytes.begin(), bytes.end());
    }
    AssetbundleModule* module = nullptr;
};

TEST_F(LoadHelperBundleTest, IdComesBeforeTheResultAlsoFromTheCache) {
    std::vector<std::string> order;
    LoadHelper::LoadPrefab("Cup", [&](int, Kelvo::SceneObject* copy) { order.push_back(copy ? "copy" : "null"); },
                           [&](int) { order.push_back("id"); });
    Frames(2);
    // The prefab is cached by now and no frame follows, so both callbacks run inside this call.
    // The id still has to come first, or a caller would get a copy it cannot yet match to a load.
    LoadHelper::LoadPrefab("Cup", [&](int, Kelvo::SceneObject* copy) { order.push_back(copy ? "copy" : "null"); },
                           [&](int) { order.push_back("id"); });
    EXPECT_EQ(order, (std::vector<std::string>{"id", "copy", "id", "copy"}));
}

TEST_F(LoadHelperBundleTest, AtlasTexturesAreKeptPerAtlasAndSprite) {
    std::shared_ptr<Kelvo::Texture> red, blue;
    LoadHelper::LoadTexture2DForAtlas("Red", "Icon", [&](auto texture) { red = texture; });
    LoadHelper::LoadTexture2DForAtlas("Blue", "Icon", [&](auto texture) { blue = texture; });
    Frames(3);
    ASSERT_TRUE(red && blue);
    EXPECT_NE(red, blue);
    EXPECT_EQ(red->pixels()[0], 255);
    EXPECT_EQ(blue->pixels()[2], 255);
    // Starts out non-null, so the null check below can pass only if the callback ran and delivered
    // null.
    std::shared_ptr<Kelvo::Texture> missing = red;
    LoadHelper::LoadTexture2DForAtlas("Red", "Nothing", [&](auto texture) { missing = texture; });
    Frames(1);
    EXPECT_FALSE(missing);
}

TEST_F(LoadHelperBundleTest, SpritesFromAFullPathShareTheCacheAndNeedAnExtension) {
    std::shared_ptr<Kelvo::Sprite> first, second, none = Kelvo::Sprite::Create("x", Kelvo::Texture::White());
    LoadHelper::LoadSpriteForAll("Textures/Icon.png", [&](auto sprite) { first = sprite; });
    Frames(3);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rect().width, 1);
    LoadHelper::LoadSpriteForAll("Textures/Icon.png", [&](auto sprite) { second = sprite; });
    EXPECT_EQ(second, first); // from the cache, inside the call
    ::Testing::ErrorLines errors;
    // The sprite under this path is cached by now, yet without its extension the request is
    // answered with null, inside the call.
    LoadHelper::LoadSpriteForAll("Textures/Icon", [&](auto sprite) { none = sprite; });
    EXPECT_FALSE(none);
}

TEST_F(LoadHelperBundleTest, TypedAssetsByGivenOrDerivedName) {
    std::vector<std::string> texts;
    const auto keep = [&](int, std::shared_ptr<Kelvo::TextAsset> text) {
        texts.push_back(text ? text->text() : "null");
    };
    LoadHelper::LoadAsset<Kelvo::TextAsset>("data/notes", keep, {}, "Hello");
    LoadHelper::LoadAsset<Kelvo::TextAsset>("data/notes", keep); // "notes", from the last segment
    LoadHelper::LoadAsset<Kelvo::TemplateAsset>("data/notes", [&](int, std::shared_ptr<Kelvo::TemplateAsset> wrong) {
        texts.push_back(wrong ? "a template" : "null"); // a text is no template
    }, {}, "Hello");
    Frames(3);
    // The test does not fix the order in which the three loads finish, so the texts are sorted
    // before they are compared.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"all", "hi", "null"}));
}

// A routine awaits the loads and reads their results.
Kelvo::Routine AwaitBoth(std::string& seen) {
    // Both loads are started before the first co_await, so they run side by side and the second
    // wait covers only what is left of its load.
    auto copy = LoadHelper::LoadPrefab("Cup");
    auto text = LoadHelper::LoadAsset<Kelvo::TextAsset>("data/notes", "Hello");
    co_await copy;
    co_await text;
    seen = std::string(copy->Result ? copy->Result->name() : "null") + "|" + (text->Result ? text->Result->text() : "null");
}

TEST_F(LoadHelperBundleTest, AwaitableFormsEndWithTheirResult) {
    // The routine keeps a reference to this string while it is suspended, so the string has to
    // outlive the frames that resume it.
    std::string seen;
    auto* runner = Kelvo::SceneObject::Create("runner")->AddComponent<ResourcesMono>();
    runner->StartRoutine(AwaitBoth(seen));
    // These two tasks are not awaited by a routine; they finish through the frames alone. A failed
    // load also ends as done, with a null Result, so waiting on it does not hang.
    auto missing = LoadHelper::LoadTexture("Nothing");
    auto sprite = LoadHelper::LoadSpriteForAll("Textures/Icon.png");
    Frames(5);
    EXPECT_EQ(seen, "Cup|hi");
    ASSERT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->Result);
    ASSERT_TRUE(sprite->isDone());
    EXPECT_TRUE(sprite->Result);
}

TEST_F(LoadHelperBundleTest, SoundsArePlayableClipsOrNullWithALogLine) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    struct Case {
        const char* path;
        bool clip;
        const char* error; // a line the module writes, or none
    };
    // The expected lines show how a path becomes a bundle name: it is lower-cased and gets ".ab",
    // while the asset name is the last segment without its extension. A null error means that the
    // log is not checked for that row.
    const Case cases[] = {
        {"Audio/Once/click.wav", true, nullptr},
        {"Audio/Once/missing.wav", false, "加载资源失败:audio/once/missing.wav.ab  AssName:missing"},
        {"Audio/bad.ogg", false, nullptr},                              // in its bundle, but it does not decode
        {"data/notes", false, "加载资源失败:data/notes.ab  AssName:notes"}, // a text of that name is no sound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ::Testing::ErrorLines errors;
        auto task = LoadHelper::LoadSound(c.path);
        Frames(3);
        ASSERT_TRUE(task->isDone());
        EXPECT_EQ(task->Result != nullptr, c.clip);
        if (task->Result) {
            EXPECT_NEAR(task->Result->length(), 0.25, 0.01);
        }
        if (c.error) {
            EXPECT_TRUE(errors.Contains(c.error));
        }
    }
}

TEST_F(LoadHelperBundleTest, EachSoundLoadHoldsItsBundleUntilItsUnload) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<std::shared_ptr<Kelvo::AudioClip>> clips;
    // Each LoadSound takes one reference on the bundle, even when both come in the same frame, and
    // each UnloadSound gives one back. Two loads therefore go from 2 to 1 to 0.
    for (int i = 0; i < 2; ++i) SelectedLoader::LoadSound("audio/once/click.wav", [&](auto clip) { clips.push_back(clip); });
    Frames(3);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_TRUE(clips[0] && clips[1]);
    EXPECT_NE(clips[0], clips[1]) << "each player gets a clip of its own";
    EXPECT_EQ(Refs("audio/once/click.wav.ab"), 2);
    SelectedLoader::UnloadSound("audio/once/click.wav");
    EXPECT_EQ(Refs("audio/once/click.wav.ab"), 1);
    SelectedLoader::UnloadSound("audio/once/click.wav");
    EXPECT_EQ(Refs("audio/once/click.wav.ab"), 0);
    EXPECT_TRUE(clips[0]->length() > 0) << "a clip outlives its bundle's reference";
}

} // namespace
