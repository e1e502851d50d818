#pragma once
// YOResourcesModule — the new loader's framework module. It owns the
// resource package "DefaultPackage", set up in one play mode (host: the
// shipped files plus newer ones downloaded from the CDN; offline: the
// shipped files only), and runs every new-loader load through it. Used
// only while AppSetting::UseNewRes is set; the start-up chain initialises
// it with (play mode, team).
//
//   auto& loader = GameFrameEntry::GetModule<YOResourcesModule>();
//   loader.LoadPrefab("UI/Home", [](const auto& handle) { ... handle->mainObject ... });
//   auto text = loader.LoadAssetSync<Kelvo::TextAsset>("data/config/LevelConfig");
//
// Locations of the callback and sync loads are lower-cased; awaitable loads
// (the handle is an operation to co_await) keep what they are given unless
// the operation says otherwise. A failed load still calls back, with a
// handle whose status is failed and whose mainObject is null.
#include "framework/module/GameFrameEntry.h"
#include "framework/module/GameFrameModule.h"
#include "engine/bundle/AssetBundle.h"
#include "resources/package/ResourcePackage.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace Framework {

class YOResourcesModule : public GameFrameModule {
public:
    static constexpr const char* TypeName = "Framework.YOResourcesModule";
    const char* ModuleTypeName() const override { return TypeName; }

    enum class TeamType { Team3 = 0, Team4 = 1, Team5 = 2 };
    using AssetCallback = std::function<void(const std::shared_ptr<Package::AssetHandle>&)>;
    using AllAssetsCallback = std::function<void(const std::shared_ptr<Package::AllAssetsHandle>&)>;
    using SceneCallback = std::function<void(const std::shared_ptr<Package::SceneHandle>&)>;
    using LoadProgressHandler = std::function<void(float progress)>;

    // What the host address is made of, from the SDK side; unset parts are empty.
    struct SdkHooks {
        std::function<std::string(TeamType)> cdnDomain;
        std::function<std::string()> packageName;
        std::function<std::string()> installVersion;
    };
    static void SetSdkHooks(SdkHooks hooks) { sdkHooks_ = std::move(hooks); }
    // Domain / package name / install version.
    static std::string GetHostServerURL(TeamType team);

    // ---- module ---------------------------------------------------------------
    // args: play mode (Package::EPlayMode as a number), team (TeamType as a number).
    void OnModuleInit(const EventArgs& args) override;
    void OnModuleStart() override {}
    void OnModuleUpdate(float, float) override {}
    void OnModuleShutdown() override {}

    Package::ResourcePackage* Package() const { return package_; }
    Package::EPlayMode playMode = Package::EPlayMode::None;

    // ---- callback loads (each returns the handle it started) --------------------
    std::shared_ptr<Package::AssetHandle> LoadAsset(const std::string& location, AssetCallback callback, Package::LoadArgs args = {});
    std::shared_ptr<Package::AssetHandle> LoadPrefab(const std::string& path, AssetCallback callback, Package::LoadArgs args = {});
    void LoadAssetNoExtName(const std::string& location, AssetCallback callback, Package::LoadArgs args = {});
    std::shared_ptr<Package::AssetHandle> LoadSpriteAtlas(const std::string& atlasName, AssetCallback callback,
                                                          Package::LoadArgs args = {});
    std::shared_ptr<Package::AllAssetsHandle> LoadAllAssets(const std::string& location, AllAssetsCallback callback);
    // Always in place of the loaded scenes; the additive flag and the
    // progress handler are not used.
    std::shared_ptr<Package::SceneHandle> LoadScene(const std::string& sceneName, SceneCallback callback, bool additive,
                                                    LoadProgressHandler progress, Package::LoadArgs args = {});

    // ---- awaitable loads ---------------------------------------------------------
    template <class T> std::shared_ptr<Package::AssetHandle> LoadAssetAsync(const std::string& location) {
        return _LoadAssetAsync<T>(location);
    }
    template <class T> std::shared_ptr<Package::AssetHandle> _LoadAssetAsync(const std::string& location) {
        auto handle = Start(location, Kelvo::AssetBundle::KindOf<T>());
        if constexpr (std::is_same_v<T, Kelvo::TemplateAsset>) ResetShaderWhenLoaded(handle);
        return handle;
    }
    std::shared_ptr<Package::AssetHandle> LoadPrefabAsync(const std::string& path, const std::string& assetName);
    std::shared_ptr<Package::AssetHandle> LoadSpriteAtlasAsync(const std::string& atlasName);
    std::shared_ptr<Package::AssetHandle> GetSpriteByTexture(const std::string& textureName);

    // ---- synchronous and other ----------------------------------------------------
    // Null, with "not Initialize", before the package has started.
    template <class T> std::shared_ptr<Package::AssetHandle> LoadAssetSync(const std::string& location) {
        return LoadAssetSyncCore(Lower(location), Kelvo::AssetBundle::KindOf<T>());
    }
    std::string GetBundleName(const std::string& location) const;
    void UnloadUnusedAssets();

    static std::string SceneExtension() { return ".scene"; }

private:
    static void ResetShaderWhenLoaded(const std::shared_ptr<Package::AssetHandle>& handle);
    std::shared_ptr<Package::AssetHandle> Start(const std::string& location, Kelvo::AssetBundle::KindFilter kind);
    std::shared_ptr<Package::AssetHandle> StartAssetLoad(const std::string& location, AssetCallback callback,
                                                         Package::LoadArgs args);
    std::shared_ptr<Package::AssetHandle> LoadAssetSyncCore(const std::string& location, Kelvo::AssetBundle::KindFilter kind);
    void OnInitCompleted(const Package::PackageOperation& operation);
    static std::string Lower(const std::string& text);

    Package::ResourcePackage* package_ = nullptr;
    static inline SdkHooks sdkHooks_;
};

inline const bool kYOResourcesModuleRegistered = GameFrameEntry::RegisterModuleType<YOResourcesModule>();

} // namespace Framework
