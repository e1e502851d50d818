/*
 * Loads, activates and unloads scenes through SceneManager, with scene text served from memory by
 * a source function. Load calls only queue work that later frames carry out, so the tests run
 * Frames before they look at the result. The fixture records sceneLoaded events in loads, and
 * Tracer entries show when the objects of a scene wake up.
 */
#include "SceneTestSupport.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace SceneTest;
using Kelvo::LoadSceneMode;
using Kelvo::SceneManager;
using Kelvo::SceneObject;

namespace {

// Lets scene text name Tracer as a component type, as GameScene does.
KELVO_REGISTER_COMPONENT(Tracer)

class SceneManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Covers three outcomes: good scene text, text that cannot be parsed, and no scene of that
        // name.
        SceneManager::SetSceneSource([](const std::string& name) -> std::optional<std::string> {
            if (name == "GameScene") {
                return R"({"name": "GameScene", "objects": [
                    {"name": "Board", "components": [{"type": "Tracer"}]},
                    {"name": "Main Camera"} ]})";
            }
            if (name == "Menu") return R"({"name": "Menu", "objects": [{"name": "MenuRoot"}]})";
            if (name == "Broken") return "{";
            return std::nullopt;
        });
        // The callback captures the fixture, so TearDown has to remove it by this ID before the
        // fixture goes.
        loadedId = SceneManager::sceneLoaded().Add([this](Kelvo::Scene& scene, LoadSceneMode mode) {
            loads.push_back(scene.name() + (mode == LoadSceneMode::Single ? ":single" : ":additive"));
        });
    }
    void TearDown() override {
        SceneManager::sceneLoaded().Remove(loadedId);
        SceneManager::SetSceneSource(nullptr);
        SceneFixture::TearDown();
    }
    std::vector<std::string> loads;
    int loadedId = 0;
};

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndWaitsForActivation) {
    SceneManager::LoadScene("Menu");
    Frames(1);
    auto menu = SceneManager::GetActiveScene();
    ASSERT_EQ(menu->name(), "Menu");

    auto operation = SceneManager::LoadSceneAsync("GameScene");
    // Set before a frame runs, so the load cannot activate until the test allows it.
    operation->setAllowSceneActivation(false);
    struct Step {
        float progress;
        bool done;
        const char* active;
    };
    // Frame by frame: read (0.9), held at 0.9, then activated once allowed.
    const Step steps[] = {{0.9f, false, "Menu"}, {0.9f, false, "Menu"}, {1.0f, true, "GameScene"}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(operation->isDone());
        // Allowed just before the third frame, which then takes progress from 0.9 to 1 and
        // switches the scene within that one frame.
        if (i == 2) operation->setAllowSceneActivation(true);
        Frames(1);
        EXPECT_FLOAT_EQ(operation->progress(), steps[i].progress);
        EXPECT_EQ(operation->isDone(), steps[i].done);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), steps[i].active);
    }
    // The handle taken before the load can still be asked after the unload, and reports a scene
    // without roots.
    EXPECT_FALSE(menu->isLoaded()) << "a single load unloads the old scene";
    EXPECT_EQ(menu->rootCount(), 0);
    EXPECT_EQ(SceneObject::Find("MenuRoot"), nullptr);
    EXPECT_NE(SceneObject::Find("Main Camera"), nullptr);
    EXPECT_EQ(loads, Words("Menu:single GameScene:single"));
    // The loaded scene's components got Awake at activation and Start+Update that frame.
    EXPECT_EQ(trace, Words("Board.Awake Board.OnEnable Board.Start Board.FixedUpdate Board.Update Board.LateUpdate"));
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveScene) {
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("GameScene", LoadSceneMode::Additive);
    Frames(1);
    // One frame carries out both queued loads. Additive adds GameScene without making it the
    // active scene.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_NE(SceneObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(SceneObject::Find("Board")->scene()->name(), "GameScene");

    auto unload = SceneManager::UnloadSceneAsync("GameScene");
    Frames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneObject::Find("Board"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, MissingOrBrokenSceneLeavesTheCurrentOne) {
    SceneManager::LoadScene("Menu");
    Frames(1);
    Kelvo::Log::SetEcho(false);
    // The source returns nothing for Nowhere and a lone brace for Broken, so one load fails at
    // finding the text and the other at parsing it. Either way the operation has to report done.
    for (const char* name : {"Nowhere", "Broken"}) {
        SCOPED_TRACE(name);
        auto operation = SceneManager::LoadSceneAsync(name);
        Frames(2);
        EXPECT_TRUE(operation->isDone()) << "a waiting routine must not hang";
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
        EXPECT_NE(SceneObject::Find("MenuRoot"), nullptr);
    }
    Kelvo::Log::SetEcho(true);
}

TEST_F(SceneManagerTest, BuiltSceneObjectsGoToTheirScene) {
    // The source knows no FrameworkLoad, so its objects come from the builder. The Make call names
    // no scene, yet Loader has to land in the one being built and not in Menu.
    SceneManager::RegisterSceneBuilder("FrameworkLoad", [](Kelvo::Scene&) { Make("Loader"); });
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("FrameworkLoad", LoadSceneMode::Additive);
    Frames(1);
    EXPECT_EQ(SceneObject::Find("Loader")->scene()->name(), "FrameworkLoad");
    EXPECT_EQ(trace.front(), "Loader.Awake");
}

} // namespace
