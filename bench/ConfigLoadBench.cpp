// Cold loads from the packaged folder the build makes: "data/config" with
// every table parsed, and a scene of 200 objects built from its bundle.
// Each iteration starts with no bundle loaded. The packaged folder is copied
// to a temporary one so the 200-object scene can be listed beside the
// game's own bundles.
#include <benchmark/benchmark.h>

#include "data/files/FileCipher.h"
#include "data/files/FileManager.h"
#include "data/files/MD5Utils.h"
#include "data/settings/AppSetting.h"
#include "data/settings/KeywordEncryption.h"
#include "engine/bundle/AssetBundleBuilder.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/KelvoJson.h"
#include "engine/io/Paths.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/loader/ResourcesModule.h"
#include "resources/patch/StreamingPatchManifestBundleServices.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace Framework;

namespace {

constexpr const char* kScene = "scene/benchscene.scene.ab";

// The constructor's order matters: the packaged path and keywords are set first, then the scene
// bundle is written and listed, and the manifest is read last. Both benches declare this object
// before anything else, so its folder and services outlast their closing Shutdown.
struct PackagedCopy {
    std::string root;
    PackagedCopy() {
        // mkdtemp overwrites the six X's in place, so the template has to be a writable string;
        // root then copies the finished path.
        std::string pattern = (fs::temp_directory_path() / "vemt-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::copy(VEMT_PACKAGED_DIR, root + "/packaged", fs::copy_options::recursive);
        Kelvo::Paths::SetPackagedDataPath(root + "/packaged");
        AppSetting::SetDodeZazuName("Vemt");
        KeywordEncryption::AddKeywords(
            FileCipher::DecryptText(FileManager::Instance().ReadFileBytes(root + "/packaged/Android/buildpackege").value_or(Bytes{})));

        Kelvo::Json objects = Kelvo::Json::array();
        // A grid of 20 columns by 10 rows: i = 199 gives x = 199 % 20 = 19 and z = 199 / 20 = 9.
        for (int i = 0; i < 200; ++i)
            objects.push_back({{"name", "Object" + std::to_string(i)},
                               {"position", {i % 20, 0, i / 20}},
                               {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {1, 1, 1}}}}}}}});
        const Kelvo::Json scene = {{"name", "BenchScene"}, {"objects", objects}};
        const std::string folder = AppSetting::StreamingAssetsPath();
        // The bundle's file is named by the MD5 of its bundle name, the same hash that goes into
        // the second field of its list line below.
        Kelvo::AssetBundleBuilder(kScene).Add("BenchScene.scene", scene.dump()).Write(folder + MD5Utils::MD5(kScene));
        // Append mode keeps the game's own entries. The temporary stream closes at the end of the
        // statement, so the line is on file before ReadTextFile below.
        std::ofstream(folder + "ABFiles.txt", std::ios::app) << kScene << "|" << MD5Utils::MD5(kScene) << "|0|1\n";

        auto services = std::make_shared<StreamingPatchManifestBundleServices>();
        services->ReadStreamingPatchManifest(*Kelvo::ReadTextFile(folder + "ABFiles.txt"));
        AssetBundleManager::bundleServices = services;
    }
    ~PackagedCopy() {
        AssetBundleManager::bundleServices.reset();
        Kelvo::Paths::Reset();
        // With an error_code, remove_all reports a failed removal instead of throwing, which in a
        // destructor would end the process.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

// A fresh manager with the game's manifest loaded.
void StartManager() {
    // Both benches call this with the timer paused, so the reset and the manifest load stay out of
    // their figures.
    Kelvo::Engine::Reset();
    Kelvo::Time::setFixedStep(1.0 / 60);
    AssetBundleManager::Shutdown();
    AssetBundleManager::Initialize();
    const auto manifest = AssetBundleManager::LoadManifest("Vemt");
    while (!manifest->IsDone()) Kelvo::Engine::RunFrame();
}

// The timed part spans the bundle request, the frames run until it is done, and the parsing of
// every table.
void BM_ColdLoadConfig(benchmark::State& state) {
    PackagedCopy packaged;
    std::size_t tables = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartManager();
        state.ResumeTiming();
        const auto operation = AssetBundleManager::LoadAssetBundleAsync("data/config.ab");
        while (!operation->IsDone()) Kelvo::Engine::RunFrame();
        const auto& bundle = operation->GetAssetBundle()->m_AssetBundle;
        // Restarted each iteration, so the counter shows the tables of one load: 3 iterations over
        // 40 tables report 40, not 120.
        tables = 0;
        for (const auto& name : bundle->GetAllAssetNames()) {
            const auto text = bundle->LoadAsset<Kelvo::TextAsset>(name);
            // Parsing starts at the first bracket or brace, skipping whatever precedes it: "x=[1]"
            // is parsed as "[1]". A text with neither makes substr throw.
            benchmark::DoNotOptimize(nlohmann::json::parse(text->text().substr(text->text().find_first_of("[{"))));
            ++tables;
        }
    }
    state.counters["tables"] = static_cast<double>(tables);
    AssetBundleManager::Shutdown();
    Kelvo::Engine::Reset();
}
BENCHMARK(BM_ColdLoadConfig)->Unit(benchmark::kMillisecond);

void BM_ColdLoadScene200(benchmark::State& state) {
    PackagedCopy packaged;
    for (auto _ : state) {
        state.PauseTiming();
        StartManager();
        state.ResumeTiming();
        const auto operation = AssetBundleManager::LoadLevelAsync(kScene, "BenchScene", false);
        while (!operation->IsDone()) Kelvo::Engine::RunFrame();
        // Object199 is the last of the 200 entries; finding it by name is part of the timed work.
        benchmark::DoNotOptimize(Kelvo::SceneObject::Find("Object199"));
    }
    AssetBundleManager::Shutdown();
    Kelvo::Engine::Reset();
}
BENCHMARK(BM_ColdLoadScene200)->Unit(benchmark::kMillisecond);

} // namespace
