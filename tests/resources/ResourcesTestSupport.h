/*
 * Puts real bundle files on disk, points the static bundle manager at them and steps frames until
 * loads settle. A test calls Build first, may then call Script to delay or fail chosen bundles,
 * starts the manager or the resources module, and moves time with Frames. The manager, the app
 * settings and the module registry are shared by the whole process, so the fixture resets them
 * both before and after each test.
 */
#pragma once
// Shared by the resources tests: small fixture bundles written with the
// bundle builder into a private folder, a bundle list for them, and a frame
// pump on a fixed one-second step (the unload countdown counts frames).
#include "framework/module/GameFrameEntry.h"
#include "data/files/MD5Utils.h"
#include "data/settings/AppSetting.h"
#include "engine/bundle/AssetBundleBuilder.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/loader/ResourcesModule.h"
#include "resources/patch/PatchManifestBundleServices.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace ResourcesTest {

// Serves both as the game name in the app settings and as the name of the manifest bundle, so
// StartManager finds by default what Build wrote.
inline constexpr const char* kGame = "Fixture";

struct FixtureBundle {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries; // entry name, text
    std::vector<std::string> dependencies;
};

// A request that takes some frames, and then loads its file or fails.
class ScriptedRequest : public Framework::BundleRequest {
public:
    // The frame count is the number of polls that answer no. With 2, the first two calls of IsDone
    // return false and the third finishes; with 0, the first call already does.
    ScriptedRequest(std::string path, int frames, bool fail) : path_(std::move(path)), frames_(frames), fail_(fail) {}
    bool IsDone() override {
        // Once finished, later polls stop here, so the file is loaded a single time.
        if (done_) return true;
        if (frames_-- > 0) return false;
        done_ = true;
        // A failing request finishes without setting a bundle, and only then does IsError report
        // it.
        if (!fail_) m_assetBundle = Kelvo::AssetBundle::LoadFromFile(path_);
        return true;
    }
    bool IsError() const override { return done_ && fail_; }
    float Progress() const override { return done_ ? 1.0f : 0.0f; }

private:
    std::string path_;
    int frames_;
    bool fail_;
    bool done_ = false;
};

using ::Testing::ErrorLines;

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(1.0);
        Framework::AppSetting::SetDodeZazuName(kGame);
        Framework::AppSetting::UseNewRes = false;
        // Clears what an earlier suite may have left in the static state, which this fixture's own
        // TearDown could not have reached.
        Reset();
    }
    void TearDown() override {
        Reset();
        Kelvo::Engine::Reset();
    }
    // The registry is reset before the bundle manager is shut down, and the services go last. A
    // setting or hook that a test changes on these statics has to be put back here, or it carries
    // over into the next test.
    static void Reset() {
        Framework::GameFrameEntry::ResetForTests();
        Framework::AssetBundleManager::Shutdown();
        Framework::AssetBundleManager::SetRequestFactory(nullptr);
        Framework::AssetBundleManager::SceneReadDelay = 0;
        Framework::AssetBundleManager::ActiveVariants.clear();
        Framework::AssetBundleManager::CloseAutoUnLoadAssetBundle = false;
        // With the frame pump's one-second step this is sixty frames, which is why tests wait 61
        // to see an unused bundle go.
        Framework::Utility::AssetUnloadinterval = 60;
        Framework::AssetBundleManager::bundleServices.reset();
    }

    // Writes the bundles and a manifest bundle, and makes them the bundle list.
    // Names listed in `unlisted` get bundle files but no list line.
    void Build(const std::vector<FixtureBundle>& bundles, const std::vector<std::string>& variants = {},
               const std::vector<std::string>& unlisted = {}) {
        std::string list = "1|test\n";
        std::map<std::string, std::vector<std::string>> dependencies;
        auto write = [&](const Kelvo::AssetBundleBuilder& builder) {
            // Files are stored under the MD5 of the bundle name. PathOf repeats this, so the two
            // must change together.
            const std::string file = Framework::MD5Utils::MD5(builder.name());
            ASSERT_TRUE(builder.Write(folder_ + "/" + file));
            // An unlisted bundle still has its file on disk, which lets a test tell a missing list
            // line from a missing file.
            if (std::find(unlisted.begin(), unlisted.end(), builder.name()) == unlisted.end())
                list += builder.name() + "|" + file + "|0|1\n";
        };
        for (const auto& bundle : bundles) {
            Kelvo::AssetBundleBuilder builder(bundle.name);
            for (const auto& [entry, text] : bundle.entries) builder.Add(entry, text);
            for (const auto& dependency : bundle.dependencies) builder.AddDependency(dependency);
            write(builder);
            dependencies[bundle.name] = bundle.dependencies;
        }
        // Written last, when the dependency map is complete. It goes through the same helper, so
        // the manifest gets its own list line too.
        Kelvo::AssetBundleBuilder manifest(kGame);
        manifest.Add("AssetBundleManifest.manifest", Kelvo::AssetBundleManifest::Write(dependencies, variants));
        write(manifest);
        listText = list;
        // Has to come after the last write, since the services are built from the finished list
        // text.
        Framework::AssetBundleManager::bundleServices =
            std::make_shared<Framework::PatchManifestBundleServices>(list, folder_, Framework::GPAssetPackType::InstallTime);
    }

    std::string PathOf(const std::string& bundleName) const { return folder_ + "/" + Framework::MD5Utils::MD5(bundleName); }

    // Bundles named here load through scripted requests.
    void Script(std::map<std::string, std::pair<int, bool>> script) {
        // The script is captured by copy because the factory stays in use after this call, until
        // Reset or another factory replaces it.
        Framework::AssetBundleManager::SetRequestFactory(
            [script](const std::string& name, const Framework::BundleAssetInfo& info) -> std::unique_ptr<Framework::BundleRequest> {
                const auto found = script.find(name);
                // A bundle not in the script loads on the first poll and succeeds. An entry of {3,
                // true} answers not done three times and then fails.
                const int frames = found == script.end() ? 0 : found->second.first;
                const bool fail = found != script.end() && found->second.second;
                return std::make_unique<ScriptedRequest>(info.LocalPath(), frames, fail);
            });
    }

    void StartManager(const std::string& manifestBundle = kGame) {
        Framework::AssetBundleManager::Initialize();
        const auto manifest = Framework::AssetBundleManager::LoadManifest(manifestBundle);
        // Gives up after five frames, so a manifest that never finishes fails the assertion below
        // instead of hanging the run.
        for (int i = 0; i < 5 && !manifest->IsDone(); ++i) Frames(1);
        ASSERT_TRUE(manifest->IsDone());
        ASSERT_FALSE(manifest->failed()) << manifest->error();
        ASSERT_TRUE(Framework::AssetBundleManager::AssetBundleManifestObject());
    }

    // The resources module, initialised, with the registry started so the
    // frame pump reaches it.
    static Framework::ResourcesModule& StartResources() {
        auto& module = Framework::GameFrameEntry::GetModule<Framework::ResourcesModule>();
        Framework::GameFrameEntry::Initialize(module, nullptr, {});
        Framework::GameFrameEntry::Start();
        return module;
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Each turn updates the resources module first and then runs the engine frame, both
            // moving on one second.
            Framework::GameFrameEntry::ResourcesModuleUpdate(1, 1);
            Kelvo::Engine::RunFrame();
        }
    }

    // The fallback cannot be a real count, so a bundle the manager has no count for is told apart
    // from one held by nobody, which gives 0.
    static int Refs(const std::string& name) { return Framework::AssetBundleManager::GetReferenceCount(name).value_or(-100); }

    ::Testing::TempFolder temp_{"vemt-bundles"};
    // Declared after the temporary folder because members are initialised in order and this one
    // reads its path.
    const std::string folder_ = temp_.path();
    std::string listText;
};

} // namespace ResourcesTest
