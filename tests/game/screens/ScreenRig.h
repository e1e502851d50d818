#pragma once
// Shared by the screen suites: a headless 720 x 1280 window, the SDK layer on
// the simulated platform, the authored tables, English texts, the bundles of
// the build's packaged content (the atlases uiart drew among them), a canvas
// tagged "GFUICanvas" and the UI module loading the authored screen templates
// of content/assets. Frames are fixed 20 ms steps that also pump the module
// registry (timers, bundle loads). Shot() checks the frame against its
// reference picture (tests/support/ShotCheck.h).
#include "tests/game/config/ConfigTestSupport.h"
#include "tests/sdk/SdkTestHost.h"
#include "tests/ui/framework/UIRig.h"

#include "framework/module/GameFrameEntry.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/random/RandomHelper.h"
#include "framework/time/TimeModule.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/loader/ResourcesModule.h"
#include "resources/patch/PatchManifestBundleServices.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "game/level/LevelControl.h"
#include "game/widgets/AtlasSprite.h"
#include "game/widgets/ButtonCd.h"
#include "game/widgets/FontOutline.h"
#include "game/widgets/ImageText.h"
#include "game/widgets/UILangText.h"
#include "ui/widgets/BestFitGroup.h"
#include "ui/widgets/ButtonScale.h"
#include "ui/widgets/TextVerticalGradientThreeColor.h"
#include "ui/widgets/TextVerticalGradientTwoColor.h"
#include "ui/lang/LangModule.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include "tests/support/ShotCheck.h"
#include "tests/support/SuiteWindow.h"

namespace Framework::Testing {
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace Framework::Testing

namespace ScreenTesting {

inline constexpr int kWidth = 720;
inline constexpr int kHeight = 1280;

class ScreenRig : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window_.Open(kWidth, kHeight); }
    static void TearDownTestSuite() { window_.Close(); }

    void SetUp() override {
        ASSERT_TRUE(window_.open()) << "no headless GL context";
        sdk = std::make_unique<SdkTesting::SdkTestHost>(platformSettings);
        Framework::GameFrameEntry::ResetForTests();
        // Rank lists and challengers are drawn: one sequence, so shots compare.
        Framework::RandomHelper::Seed(7);
        config = std::make_unique<GameConfigTest::ConfigBundle>();
        config->Loaded();
        level.OnDispose();
        Kelvo::UIComponents::Register();
        RegisterTemplateComponents();
        StartLanguage();
        StartBundles();
        // The level's object pools, which hand out the rank rows and foods.
        Framework::GameFrameEntry::Initialize(Framework::GameFrameEntry::GetModule<Framework::ObjectPoolManager>(), {}, {});
        level.CreatePools();
        BuildCanvas();
        loader = std::make_shared<Framework::Testing::FakeTemplateLoader>();
        loader->Set("UI/UIRoot", Parse("UIRoot"));
        // Every authored screen, so screens a screen opens load too.
        for (const auto& file : std::filesystem::directory_iterator(std::string(VEMT_SOURCE_DIR) + "/content/assets/UI/MainMenu"))
            if (file.path().extension() == ".prefab")
                loader->Set("UI/MainMenu/" + file.path().stem().string(), Parse("MainMenu/" + file.path().stem().string()));
        ui = &Framework::GameFrameEntry::GetModule<Framework::UIModule>();
        ui->SetTemplateLoader(loader);
        Framework::GameFrameEntry::Initialize(*ui, {}, {});
        Framework::GameFrameEntry::Initialize(Framework::GameFrameEntry::GetModule<Framework::TimeModule>(), {}, {});
        Framework::GameFrameEntry::Start();
        Frames(2);
    }
    void TearDown() override {
        level.OnDispose();
        Framework::GameFrameEntry::ResetForTests();
        Framework::LangModule::ResetStaticsForTests();
        Framework::AssetBundleManager::Shutdown();
        Framework::AssetBundleManager::bundleServices.reset();
        config.reset();
        sdk.reset();
    }

    // The authored template "UI/<path>" (a screen's is "MainMenu/<Class>").
    static std::shared_ptr<const Kelvo::Template> Parse(const std::string& path) {
        return Kelvo::Template::Parse(Framework::Testing::ReadSource("content/assets/UI/" + path + ".prefab"), path);
    }
    // Opens the screen from its authored template and lets it set up and open.
    template <class T> std::shared_ptr<T> Open(Framework::EventArgs args = {}, int frames = 20) {
        auto screen = ui->Show<T>(std::move(args));
        Frames(frames);
        return screen;
    }

    void Frame() {
        loader->Tick();
        Framework::GameFrameEntry::ResourcesModuleUpdate(0.02f, 0.02f);
        Kelvo::Engine::RunFrame();
        Framework::GameFrameEntry::Update(0.02f, 0.02f);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 50 + 0.5)); }

    // Draws the frame and checks it against its reference picture.
    void Shot(const std::string& name) {
        Kelvo::RenderPipeline::Render();
        Kelvo::RenderPipeline::Render();
        ::Testing::ExpectShotLikeReference(name, kWidth, kHeight);
    }

    // A level under way past the tutorial, so the HUD's play group shows, and
    // gold for every price, so no paid button is greyed out.
    void PlayWithGold(int number) {
        level.isGuideEnd = true;
        level.SetCurLevel(number);
        level.SetConfigLevel(number);
        level.Level_Start();
        SetGold(10000);
        Frames(2);
    }

    template <class T> bool IsOpen() const { return ui->GetUI<T>() != nullptr; }
    int Gold() const { return static_cast<int>(ItemModule::GlobalItemManager::Instance().GetItemCount(1000)); }
    void SetGold(int gold) { ItemModule::GlobalItemManager::Instance().ChangeGold(gold - Gold()); }

    // The simulated phone's settings, read at SetUp.
    nlohmann::json platformSettings = nlohmann::json::object();
    std::unique_ptr<SdkTesting::SdkTestHost> sdk;
    std::unique_ptr<GameConfigTest::ConfigBundle> config;
    std::shared_ptr<Framework::Testing::FakeTemplateLoader> loader;
    Framework::UIModule* ui = nullptr;
    Kelvo::SceneObject* canvasObject = nullptr;
    Proj_vemt::LevelControl& level = Proj_vemt::LevelControl::I();

private:
    // Components the templates name but no code of this executable calls, so
    // their registrars would not be linked in.
    static void RegisterTemplateComponents() {
        if (!Kelvo::ComponentRegistry::Find("AtlasSprite"))
            Kelvo::ComponentRegistry::Register<Proj_vemt::AtlasSprite>("AtlasSprite");
        if (!Kelvo::ComponentRegistry::Find("UILangText"))
            Kelvo::ComponentRegistry::Register<Proj_vemt::UILangText>("UILangText");
        if (!Kelvo::ComponentRegistry::Find("ButtonScale"))
            Kelvo::ComponentRegistry::Register<Framework::ButtonScale>("ButtonScale");
        if (!Kelvo::ComponentRegistry::Find("FontOutline"))
            Kelvo::ComponentRegistry::Register<Proj_vemt::FontOutline>("FontOutline");
        if (!Kelvo::ComponentRegistry::Find("TextVerticalGradientTwoColor"))
            Kelvo::ComponentRegistry::Register<Framework::TextVerticalGradientTwoColor>("TextVerticalGradientTwoColor");
        if (!Kelvo::ComponentRegistry::Find("TextVerticalGradientThreeColor"))
            Kelvo::ComponentRegistry::Register<Framework::TextVerticalGradientThreeColor>(
                "TextVerticalGradientThreeColor");
        if (!Kelvo::ComponentRegistry::Find("ImageText"))
            Kelvo::ComponentRegistry::Register<Proj_vemt::ImageText>("ImageText");
        if (!Kelvo::ComponentRegistry::Find("ButtonCd"))
            Kelvo::ComponentRegistry::Register<Proj_vemt::ButtonCd>("ButtonCd");
        if (!Kelvo::ComponentRegistry::Find("BestFitGroup"))
            Kelvo::ComponentRegistry::Register<Framework::BestFitGroup>("BestFitGroup");
    }
    // The packaged bundles through the old loader, as the game reads them.
    void StartBundles() {
        const std::string folder = std::string(VEMT_BINARY_DIR) + "/packaged/Android/vemtres";
        Framework::AppSetting::SetDodeZazuName("Vemt");
        Framework::AppSetting::UseNewRes = false;
        Framework::AssetBundleManager::bundleServices = std::make_shared<Framework::PatchManifestBundleServices>(
            Framework::Testing::ReadFile(folder + "/ABFiles.txt"), folder, Framework::GPAssetPackType::InstallTime);
        Framework::AssetBundleManager::Initialize();
        const auto manifest = Framework::AssetBundleManager::LoadManifest("Vemt");
        for (int i = 0; i < 10 && !manifest->IsDone(); ++i) {
            Framework::GameFrameEntry::ResourcesModuleUpdate(0.02f, 0.02f);
            Kelvo::Engine::RunFrame();
        }
        ASSERT_TRUE(manifest->IsDone() && !manifest->failed()) << "packaged bundle list at " << folder;
        Framework::GameFrameEntry::Initialize(Framework::GameFrameEntry::GetModule<Framework::ResourcesModule>(), {}, {});
    }
    void StartLanguage() {
        auto& lang = Framework::GameFrameEntry::GetModule<Framework::LangModule>();
        Framework::GameFrameEntry::Initialize(lang, nullptr, {});
        Framework::LangModule::SetHooks({.localeLanguageCode = [] { return 0; }});
        lang.SetLocalLangLibrary(Framework::LocalELangLibrary::All, Framework::EN);
    }
    void BuildCanvas() {
        canvasObject = Kelvo::SceneObject::Create("Canvas");
        canvasObject->setTag("GFUICanvas");
        canvasObject->AddComponent<Kelvo::RectTransform>();
        canvasObject->AddComponent<Kelvo::Canvas>();
        auto* scaler = canvasObject->AddComponent<Kelvo::CanvasScaler>();
        scaler->uiScaleMode = Kelvo::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {kWidth, kHeight};
        scaler->matchWidthOrHeight = 1;
        canvasObject->AddComponent<Kelvo::GraphicRaycaster>();
        Kelvo::SceneObject* camera = Kelvo::SceneObject::Create("UICamera", canvasObject->transform());
        camera->AddComponent<Kelvo::Camera>();
    }

    static inline ::Testing::SuiteWindow window_;
};

} // namespace ScreenTesting
