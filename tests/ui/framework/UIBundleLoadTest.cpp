// The UI module on the real content road: "UI/UIRoot" from the packaged
// bundles through the resources module, screens placed under its nodes,
// and a screen whose bundle does not exist refused and retried.
#include "tests/support/ErrorLines.h"
#include "tests/ui/framework/ProbeScreens.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/module/GameFrameEntry.h"
#include "data/settings/AppSetting.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/TextSource.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/loader/ResourcesModule.h"
#include "resources/patch/PatchManifestBundleServices.h"
#include "ui/framework/UIModule.h"

#include <gtest/gtest.h>

namespace Framework::Testing {
namespace {

// Brings up the bundle manager, the resources module and the UI module in the order they depend on
// each other, then shows screens through them. Loading is spread over frames, so tests run some
// before checking results. Frames advances the engine and the module loop together, with the same
// 0.02 s step for both.
class UIBundleLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        Kelvo::UIComponents::Register();
        Kelvo::Time::setFixedStep(0.02);
        GameFrameEntry::ResetForTests();
        MsgDispatcher::ClearEvent();
        AppSetting::SetDodeZazuName("Vemt");
        AppSetting::UseNewRes = false;
        const std::string folder = std::string(VEMT_PACKAGED_DIR) + "/Android/vemtres";
        const auto list = Kelvo::FolderSource(folder)("ABFiles.txt");
        // The list is dereferenced just below, so a missing package has to end the set-up here.
        ASSERT_TRUE(list) << "no packaged bundle list";
        // The services must be in place before the manager is initialised and asked for its
        // manifest.
        AssetBundleManager::bundleServices = std::make_shared<PatchManifestBundleServices>(*list, folder, GPAssetPackType::InstallTime);
        AssetBundleManager::Initialize();
        const auto manifest = AssetBundleManager::LoadManifest("Vemt");
        // The manifest load needs frames to finish, and the resources module is initialised only
        // once it has.
        Frames(5);
        ASSERT_TRUE(manifest->IsDone() && !manifest->failed());
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<ResourcesModule>(), nullptr, {});

        // Canvas, tag and camera exist before the UI module is initialised; the root layout is
        // later expected directly under this object.
        canvas = Kelvo::SceneObject::Create("UICanvas");
        canvas->setTag("GFUICanvas");
        canvas->AddComponent<Kelvo::RectTransform>();
        canvas->AddComponent<Kelvo::Canvas>();
        Kelvo::SceneObject::Create("UICamera", canvas->transform())->AddComponent<Kelvo::Camera>();
        ui = &GameFrameEntry::GetModule<UIModule>();
        // Only counts the callback; the first test checks after more frames that it came exactly
        // once.
        GameFrameEntry::Initialize(*ui, [this] { ++initialised; }, {});
        GameFrameEntry::Start();
    }
    void TearDown() override {
        // Modules go first, while the bundle manager and its services still exist, and the scene
        // is reset last.
        GameFrameEntry::ResetForTests();
        AssetBundleManager::Shutdown();
        AssetBundleManager::bundleServices.reset();
        Kelvo::Engine::Reset();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Kelvo::Engine::RunFrame();
            GameFrameEntry::Update(0.02f, 0.02f);
        }
    }

    Kelvo::SceneObject* canvas = nullptr;
    UIModule* ui = nullptr;
    int initialised = 0;
};

TEST_F(UIBundleLoadTest, RootLayoutComesFromItsBundle) {
    Frames(10);
    ASSERT_EQ(initialised, 1);
    ASSERT_NE(ui->UIRoot(), nullptr);
    EXPECT_EQ(ui->UIRoot()->sceneObject()->parent(), canvas);
    EXPECT_EQ(ui->UIRoot()->sceneObject()->name(), "UIRoot");
    for (const char* node : {"UIMain", "UIWindow", "UIPopup", "UITip", "UIAlert", "UIStory", "UIMessage"}) {
        Kelvo::Transform* found = ui->_GetUINode(node);
        // Checked before the parent is read, so a missing node ends the test instead of
        // dereferencing null.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->parent(), ui->UIRoot()->transform()) << node;
    }
    ASSERT_NE(ui->Loading(), nullptr);
    EXPECT_FALSE(ui->Loading()->activeSelf());
}

TEST_F(UIBundleLoadTest, AScreenWithoutABundleIsRefusedWithALogLine) {
    ::Testing::ErrorLines errors;
    // The settings are static and may hold entries from other tests. The new one must be written
    // before Show, because the probe copies it when constructed.
    Probe::Next().clear();
    Probe::Next()["AlphaUI"].enableLoading = true;
    // The shared pointer keeps the probe alive after the module has dropped it, so its state and
    // counters can still be read below.
    auto alpha = std::static_pointer_cast<Probe>(ui->Show<AlphaUI>());
    Frames(20);
    EXPECT_TRUE(errors.Contains("界面模板加载失败:UI/Test/AlphaUI"));
    EXPECT_EQ(alpha->State(), UIState::Closed);
    // A refused screen still runs its close action, exactly once.
    EXPECT_EQ(alpha->closeActionRuns, 1);
    EXPECT_EQ(ui->GetUI<AlphaUI>(), nullptr);
    ASSERT_NE(ui->Loading(), nullptr);
    // After use the overlay is hidden by a zero scale, so this checks the scale and not the active
    // flag checked for the unused overlay.
    EXPECT_EQ(ui->Loading()->transform()->localScale(), glm::vec3(0.0f)) << "the overlay is hidden again";
}

} // namespace
} // namespace Framework::Testing
