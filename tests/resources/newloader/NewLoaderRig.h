#pragma once
// What the new-loader tests share: package versions written like the
// content build writes them (bundles under their MD5, the manifest, the
// version file), one shipped in the app and others published on a local
// "CDN", and the new loader started in a play mode over them.
#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/update/UpdateManager.h"
#include "framework/update/UpdateManagerHost.h"
#include "data/settings/AppSetting.h"
#include "engine/bundle/AssetBundleBuilder.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "resources/newloader/YOResourcesModule.h"
#include "tests/resources/download/DownloadRig.h"
#include "tests/support/ErrorLines.h"

namespace Framework::Testing {

namespace fs = std::filesystem;
using Download::Testing::Answer;
using Download::Testing::FileServer;
using Download::Testing::ReadFile;

// A bundle: its name, its entries (name, text) and its tags.
struct BundleSpec {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries; // in entry order: the first is the main asset
    std::vector<std::string> tags;
};

// Writes one version of the package into a folder; gives its manifest.
inline Package::PackageManifest WriteVersion(const fs::path& folder, const std::string& version,
                                             const std::vector<BundleSpec>& bundles) {
    fs::create_directories(folder);
    Package::PackageManifest manifest;
    manifest.PackageName = "DefaultPackage";
    manifest.Version = version;
    for (const auto& spec : bundles) {
        Kelvo::AssetBundleBuilder builder(spec.name);
        for (const auto& [entry, text] : spec.entries) builder.Add(entry, text);
        const fs::path scratch = folder / "scratch.ab";
        builder.Write(scratch);
        const std::string bytes = ReadFile(scratch);
        fs::remove(scratch);
        Package::PackageFile file{spec.name, static_cast<std::int64_t>(bytes.size()), MD5Utils::MD5(bytes), spec.tags};
        Kelvo::WriteFileAtomic(folder / file.FileName(), bytes);
        manifest.Files.push_back(file);
    }
    Kelvo::WriteFileAtomic(folder / Package::PackageManifest::ManifestFileName(version), manifest.ToJson());
    Kelvo::WriteFileAtomic(folder / Package::PackageManifest::VersionFileName, version);
    return manifest;
}

inline std::vector<BundleSpec> Content(const std::string& level, const std::string& extra = "extra one") {
    return {{"data/config.ab", {{"LevelConfig.json", level}}, {"config"}},
            {"extra/sounds.ab", {{"Music.txt", extra}}, {"extra"}}};
}

class NewLoaderTest : public Download::Testing::DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        Kelvo::Paths::SetPersistentDataPath(Path("data"));
        Kelvo::Paths::SetPackagedDataPath(Path("app"));
        UpdateManagerHost::Install();
        AppSetting::UseNewRes = true;
        YOResourcesModule::SetSdkHooks({[this](YOResourcesModule::TeamType) { return cdnDomain; },
                                        [] { return std::string("f"); }, [] { return std::string("1.0.0"); }});
    }
    void TearDown() override {
        AppSetting::UseNewRes = false;
        YOResourcesModule::SetSdkHooks({});
        GameFrameEntry::Shutdown();
        Package::ResourcePackage::Destroy();
        UpdateManager::DestroyInstance();
        DownloadTest::TearDown();
    }

    fs::path Shipped() const { return fs::path(Path("app")) / AppSetting::PlatformName() / "ResPackage"; }
    fs::path Cdn(const std::string& version) const { return fs::path(Path("cdn" + version)); }
    // Publishes a version: the server answers with its files from now on.
    void Publish(const std::string& version, const std::vector<BundleSpec>& bundles) {
        WriteVersion(Cdn(version), version, bundles);
        server.PutFolder(Cdn(version));
    }

    // Starts the module the way start-up does and waits for its callback.
    YOResourcesModule& StartLoader(Package::EPlayMode mode) {
        cdnDomain = server.Url("").substr(0, server.Url("").size() - 3); // "http://127.0.0.1:port"
        auto& module = GameFrameEntry::GetModule<YOResourcesModule>();
        bool called = false;
        GameFrameEntry::Initialize(module, [&] { called = true; }, {static_cast<int>(mode), 0});
        for (int frame = 0; frame < 10 && !called; ++frame) Frame();
        EXPECT_TRUE(called);
        return module;
    }
    // Forgets the running loader, as quitting the game does.
    void Restart() {
        GameFrameEntry::Shutdown();
        Package::ResourcePackage::Destroy();
    }

    std::string Level(YOResourcesModule& module) {
        auto handle = module.LoadAssetSync<Kelvo::TextAsset>("data/config/LevelConfig");
        if (!handle) return "<no handle>";
        auto text = handle->AssetObject<Kelvo::TextAsset>();
        return text ? text->text() : "<failed: " + handle->Error + ">";
    }
    void FramesUntil(const std::function<bool()>& done, int seconds = 20) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done() && std::chrono::steady_clock::now() < giveUp) Frame();
    }

    std::string cdnDomain;
};

} // namespace Framework::Testing
