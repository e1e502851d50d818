// The board as the game loads it from the packaged bundles: the scene
// "GameScene" with its 20 cells, holders and drag surface, the "Plate" and
// "DoublePlate" templates, a food template per row of the food table, and
// the food icons of the atlas "Cake" drawn from the same meshes.
#include "tests/resources/ResourcesTestSupport.h"

#include "framework/pool/NormalPool.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/pool/PooledSceneObject.h"
#include "data/settings/KeywordEncryption.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/io/Paths.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/boardview/OperationControl.h"
#include "game/boardview/ParInistance.h"
#include "game/boardview/PlaneControl.h"
#include "game/config/ConfigMgr.h"
#include "game/level/LevelControl.h"
#include "resources/config/ConfigRead.h"
#include "resources/groups/ResLoadGroup.h"
#include "resources/loader/ResourcesInfo.h"
#include "resources/newloader/SelectedPoolLoader.h"
#include "resources/version/VersionMondule.h"

namespace Proj_vemt {
namespace {

using namespace Framework;

// Takes the packaged bundles through the start-up path and checks that they yield what the board
// code asks for. Each test begins with Start(), which brings up the version module, then the
// resources module, then the config tables; the loads that follow depend on that order. Loads
// deliver through callbacks, so a request is followed by a few pumped frames before its result is
// read. Services and config live in singletons, which is why TearDown empties them between tests.
class BoardFromBundlesTest : public ResourcesTest::BundleTest {
protected:
    // The data path, the app name and the emptied caches must be in place before Start() runs the
    // version module, or it would work with what an earlier test left behind.
    void SetUp() override {
        BundleTest::SetUp();
        Kelvo::Paths::SetPackagedDataPath(std::string(VEMT_BINARY_DIR) + "/packaged");
        AppSetting::SetDodeZazuName("Vemt");
        KeywordEncryption::Clear();
        VersionMondule::ForgetCachedServices();
    }
    // The board control is released before the config, the paths and the base fixture are taken
    // down, the reverse of the order in which a test builds them up.
    void TearDown() override {
        OperationControl::I().dotLineList.clear();
        control.reset();
        ConfigMgr::ExitGameGotoOtherGame();
        ConfigRead::configRes.reset();
        Kelvo::Paths::Reset();
        BundleTest::TearDown();
    }

    // The start-up road up to a running resources module and loaded tables.
    ResourcesModule* Start() {
        auto& version = GameFrameEntry::GetModule<VersionMondule>();
        bool versionDone = false;
        GameFrameEntry::Initialize(version, [&] { versionDone = true; }, {});
        // Gives the version module at most 20 frames and stops as soon as its callback has run.
        // Success is read from IsInitialized afterwards, so a module that finished without success
        // also ends in nullptr.
        for (int i = 0; i < 20 && !versionDone; ++i) Frames(1);
        if (!version.IsInitialized) return nullptr;
        StartManager("Vemt");
        ResourcesModule& module = StartResources();
        module.LoadAsset("data/config", [](const std::shared_ptr<ResourcesInfo>& config) {
            ConfigMgr::Instance().SetConfigABRes(config);
            ConfigMgr::Instance().Initialize();
        });
        // ConfigMgr is filled inside the load callback, so these frames must pass before a test
        // reads a table.
        Frames(3);
        return &module;
    }
    // Returns null when the callback has not delivered within three frames, so callers assert on
    // the handle before using it.
    std::shared_ptr<ResourcesInfo> Load(ResourcesModule& module, const std::string& path) {
        std::shared_ptr<ResourcesInfo> handle;
        module.LoadAsset(path, [&](const std::shared_ptr<ResourcesInfo>& loaded) { handle = loaded; });
        Frames(3);
        return handle;
    }

    // A fixed seed makes the deals repeat from run to run. Declared before control, it is
    // destroyed after the PlaneControl built with it.
    SeededRandom random{3};
    std::unique_ptr<PlaneControl> control;
};

TEST_F(BoardFromBundlesTest, TheSceneHoldsTheBoardTheControlsUse) {
    ResourcesModule* module = Start();
    ASSERT_TRUE(module);
    module->LoadScene("GameScene", nullptr, false);
    Frames(6);
    ParInistance* holder = ParInistance::Instance();
    ASSERT_TRUE(holder->Table && holder->refreshPar && holder->RefreshPos);
    ASSERT_EQ(holder->Table->childCount(), 20);
    for (int i = 0; i < 20; ++i) {
        Kelvo::SceneObject* cell = holder->Table->GetChild(i)->sceneObject();
        SCOPED_TRACE(cell->name());
        // Row is i / 4 and column i % 4, so child 7 must be "Cell_1_3" and child 19 "Cell_4_3".
        // This pins the order of the children as well as their names.
        EXPECT_EQ(cell->name(), "Cell_" + std::to_string(i / 4) + "_" + std::to_string(i % 4));
        EXPECT_EQ(cell->layer(), OperationControl::cellLayer);
        EXPECT_NE(cell->GetComponent<Kelvo::BoxCollider>(), nullptr);
        EXPECT_NE(cell->GetComponent<PlaneEntity>(), nullptr);
        EXPECT_NE(cell->transform()->Find("DottedLine"), nullptr);
    }
    EXPECT_EQ(holder->refreshPar->childCount(), 3);
    Kelvo::SceneObject* surface = Kelvo::SceneObject::Find("Board/DragPlane");
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->layer(), OperationControl::dragLayer);
    EXPECT_NE(surface->GetComponent<Kelvo::PlaneCollider>(), nullptr);
    ASSERT_TRUE(Kelvo::SceneObject::Find("Main Camera"));

    // Level 1's plates, with their foods, from the templates; then again
    // with the foods handed out by a food pool, as the level's is.
    const std::vector<std::vector<std::string>> foods = {
        {"Food1001", "Food1001", "Food1001", "Food1002", "Food1002", ""},
        {"Food1001", "Food1001", "Food1002", "", "", ""},
        {"Food1001", "Food1001", "Food1001", "", "", ""}};
    // A copy made by a pool carries the engine's "(Clone)" after the template's name.
    const auto expectLevelOne = [&](BoardAssets assets, const std::string& copy) {
        for (int i = 0; i < holder->refreshPar->childCount(); ++i) { // the holders of an earlier deal
            Kelvo::Transform* ready = holder->refreshPar->GetChild(i);
            // Detaching is what lowers childCount and ends this loop; Destroy is not relied on for
            // that. Without the clearing, the second deal would find the first deal's plates still
            // in the holders.
            while (ready->childCount() > 0) {
                Kelvo::SceneObject* old = ready->GetChild(0)->sceneObject();
                old->transform()->SetParent(nullptr);
                Kelvo::Object::Destroy(old);
            }
        }
        control = std::make_unique<PlaneControl>(random, std::move(assets));
        control->InitPlace(holder->Table.get(), holder->refreshPar.get());
        control->InitReadyPlane(1, {});
        // Templates and foods arrive through callbacks, so the plates are looked at only after
        // these frames.
        Frames(6);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            ElementEntity* plate = control->ReadyEntityOf(*control->ReadyElement()[i]);
            // A failed ASSERT here leaves only the lambda, not the test, so the steps after the
            // call still run.
            ASSERT_NE(plate, nullptr);
            EXPECT_EQ(plate->sceneObject()->name(), "Plate");
            for (int slot = 0; slot < Element::itemNum; ++slot) {
                Kelvo::SceneObject* food = plate->GetChildByIndex(slot);
                // An empty name stands for a slot without a food object. On plate 0, slot 3 must
                // be "Food1002" in the first pass and "Food1002(Clone)" in the pooled one, while
                // slot 5 must have no child in either.
                EXPECT_EQ(food ? food->name() : "", foods[i][slot].empty() ? "" : foods[i][slot] + copy) << "slot " << slot;
            }
        }
    };
    expectLevelOne(BoardAssets::FromBundles(), "");
    // The first control is dropped, and two frames pass, before the pool is set up for the second
    // deal.
    control.reset();
    Frames(2);

    auto& pools = GameFrameEntry::GetModule<ObjectPoolManager>();
    GameFrameEntry::Initialize(pools, {}, {});
    NormalPool foodPool(std::make_shared<SelectedPoolLoader>());
    foodPool.CreateObjectPool("cubePool", 100, 180, nullptr, false);
    expectLevelOne(BoardAssets::FromBundles(&foodPool), "(Clone)");
    // The plates hold 5 + 3 + 3 = 11 foods. Empty slots draw nothing from the pool, nor do the
    // plates themselves, whose names carry no "(Clone)".
    EXPECT_EQ(pools.GetObjectPool<PooledSceneObject>("cubePool")->Count(), 11); // every food of the three plates
    foodPool.DestroyObjectPool();
}

TEST_F(BoardFromBundlesTest, TheLevelPreloadsTheSixFoodModelsAtItsStart) {
    ASSERT_TRUE(Start());
    LevelControl& level = LevelControl::I();
    level.OnInit();
    Frames(6);
    ASSERT_TRUE(level.m_loaderGroup);
    EXPECT_TRUE(level.m_loaderGroup->allFinished());
    const auto& loads = level.m_loaderGroup->LoadDict();
    // Exactly six entries, together with the six distinct paths looked up below, means nothing
    // else was preloaded. The keys are compared in lower case, such as "prefabs/cube1.prefab".
    ASSERT_EQ(loads.size(), 6u);
    for (int cube = 1; cube <= 6; ++cube) {
        const std::string path = "prefabs/cube" + std::to_string(cube) + ".prefab";
        SCOPED_TRACE(path);
        const auto load = loads.find(path);
        ASSERT_NE(load, loads.end());
        ASSERT_TRUE(load->second.loader && load->second.loader->info);
        // The cast gives null for an asset of another kind, so a file that loads but is no
        // template still fails.
        EXPECT_TRUE(std::dynamic_pointer_cast<Kelvo::TemplateAsset>(load->second.loader->info->mainObject()));
    }
    // LevelControl is a singleton, so what OnInit set up is released here rather than left for the
    // next test.
    level.OnDispose();
}

TEST_F(BoardFromBundlesTest, EveryFoodHasATemplateAndAnIconAndTheDoubleItsLink) {
    ResourcesModule* module = Start();
    ASSERT_TRUE(module);
    // With an empty table the loop below would pass without checking a single food.
    ASSERT_FALSE(ConfigMgr::Instance().dicFoodInfo.empty());

    auto pair = Load(*module, "Prefabs/DoublePlate.prefab");
    ASSERT_TRUE(pair);
    Kelvo::SceneObject* holder = pair->Instantiate();
    ASSERT_TRUE(holder);
    Kelvo::Transform* link = holder->transform()->Find("Link");
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->sceneObject()->CompareTag("Tag10"));

    auto atlasHandle = Load(*module, "UIAtlas/Cake.asset");
    ASSERT_TRUE(atlasHandle);
    auto atlas = std::dynamic_pointer_cast<Kelvo::SpriteAtlas>(atlasHandle->mainObject());
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->GetSprite("Cake99")) << "the any-food target";
    for (const auto& [id, food] : ConfigMgr::Instance().dicFoodInfo) {
        SCOPED_TRACE(food.foodName);
        EXPECT_TRUE(atlas->GetSprite(food.iconPath));
        // The table stores the path without its extension, while the loader is asked for the full
        // file name.
        auto model = Load(*module, food.ResPath + ".prefab");
        ASSERT_TRUE(model);
        Kelvo::SceneObject* made = model->Instantiate();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->name(), "Food" + std::to_string(food.id));
    }
    // One sprite per food row plus "Cake99". The lookups above catch a missing icon; this count
    // catches a leftover one.
    EXPECT_EQ(atlas->spriteCount(), static_cast<int>(ConfigMgr::Instance().dicFoodInfo.size()) + 1);
}

} // namespace
} // namespace Proj_vemt
