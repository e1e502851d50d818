#include "resources/newloader/YOResourcesModule.h"

#include "framework/log/CLog.h"
#include "data/helpers/Utils.h"
#include "data/settings/AppSetting.h"
#include "data/text/StringTools.h"
#include "engine/io/Paths.h"
#include "resources/newloader/NewLoaderServices.h"

#include <filesystem>

namespace Framework {

namespace {
constexpr const char* kPackageName = "DefaultPackage";
constexpr const char* kSystemName = "ResourcePackage";
} // namespace

std::string YOResourcesModule::Lower(const std::string& text) { return StringTools::ToLower(text); }

std::string YOResourcesModule::GetHostServerURL(TeamType team) {
    const auto part = [](const std::function<std::string()>& hook) { return hook ? hook() : std::string(); };
    const std::string domain = sdkHooks_.cdnDomain ? sdkHooks_.cdnDomain(team) : std::string();
    const std::string url = domain + "/" + part(sdkHooks_.packageName) + "/" + part(sdkHooks_.installVersion);
    CLog::Log("GetHostServerURL==" + url);
    return url;
}

// ==== start-up =====================================================================

void YOResourcesModule::OnModuleInit(const EventArgs& args) {
    if (IsInitialized) {
        if (InitCompleteCallback) InitCompleteCallback();
        return;
    }
    const auto number = [&](std::size_t index) {
        if (index >= args.size()) return 0;
        if (const int* value = args[index].TryGet<int>()) return *value;
        return 0;
    };
    playMode = static_cast<Package::EPlayMode>(number(0));
    const auto team = static_cast<TeamType>(number(1));
    Package::ResourcePackage::Initialize();
    Package::ResourcePackage::SetOperationSystemMaxTimeSlice(std::numeric_limits<std::int64_t>::max());

    package_ = Package::ResourcePackage::GetPackage(kPackageName);
    if (!package_) {
        package_ = &Package::ResourcePackage::CreatePackage(kPackageName);
        Package::ResourcePackage::SetDefaultPackage(*package_);
    }
    Package::InitializeParameters parameters;
    parameters.PlayMode = playMode;
    const std::string root =
        (std::filesystem::path(Kelvo::Paths::packagedDataPath()) / AppSetting::PlatformName() / "ResPackage").string();
    if (playMode == Package::EPlayMode::HostPlayMode) {
        parameters.DecryptionServices = std::make_shared<FileDecryptionServices>();
        parameters.BuildinQueryServices = std::make_shared<GameQueryServices>(*package_);
        parameters.DeliveryQueryServices = std::make_shared<DefaultDeliveryQueryServices>();
        parameters.RemoteServices = std::make_shared<CdnRemoteServices>(GetHostServerURL(team), GetHostServerURL(team));
        parameters.BuildinRootDirectory = root;
    } else if (playMode == Package::EPlayMode::OfflinePlayMode) {
        parameters.DecryptionServices = std::make_shared<FileDecryptionServices>();
        parameters.BuildinRootDirectory = root;
    } else if (playMode == Package::EPlayMode::EditorSimulateMode) {
        parameters.SimulateManifestFilePath =
            (std::filesystem::path(root) / Package::PackageManifest::ManifestFileName("1")).string();
    }
    package_->InitializeAsync(std::move(parameters))->OnCompleted([this](Kelvo::AsyncOperation& operation) {
        OnInitCompleted(static_cast<const Package::PackageOperation&>(operation));
    });
}

void YOResourcesModule::OnInitCompleted(const Package::PackageOperation& operation) {
    if (operation.Status == Package::EOperationStatus::Succeeded) {
        CLog::Log(std::string(kSystemName) + " InitSuccess");
        CompleteInit();
        return;
    }
    // Start-up goes on; the loads then meet a package that is not ready.
    CLog::Log(std::string(kSystemName) + " InitFailed " + operation.Error);
    if (InitCompleteCallback) {
        auto callback = InitCompleteCallback;
        callback();
    }
}

// ==== loads =========================================================================

std::shared_ptr<Package::AssetHandle> YOResourcesModule::Start(const std::string& location, Kelvo::AssetBundle::KindFilter kind) {
    if (!package_) {
        auto failed = std::make_shared<Package::AssetHandle>();
        failed->Fail("not Initialize");
        return failed;
    }
    return package_->LoadAssetAsync(location, std::move(kind));
}

void YOResourcesModule::ResetShaderWhenLoaded(const std::shared_ptr<Package::AssetHandle>& handle) {
    handle->OnCompleted([weak = std::weak_ptr<Package::AssetHandle>(handle)](Kelvo::AsyncOperation&) {
        if (auto loaded = weak.lock(); loaded && loaded->mainObject) Utils::ResetShader(loaded->mainObject.get());
    });
}

std::shared_ptr<Package::AssetHandle> YOResourcesModule::StartAssetLoad(const std::string& location, AssetCallback callback,
                                                                        Package::LoadArgs args) {
    auto handle = Start(location, {});
    handle->Args = std::move(args);
    if (callback) {
        handle->OnCompleted([callback, weak = std::weak_ptr<Package::AssetHandle>(handle)](Kelvo::AsyncOperation&) {
            if (auto live = weak.lock()) callback(live);
        });
    }
    return handle;
}

std::shared_ptr<Package::AssetHandle> YOResourcesModule::LoadAsset(const std::string& location, AssetCallback callback,
                                                                   Package::LoadArgs args) {
    return StartAssetLoad(Lower(location), std::move(callback), std::move(args));
}

std::shared_ptr<Package::AssetHandle> YOResourcesModule::LoadPrefab(const std::string& path, AssetCallback callback,
                                                                    Package::LoadArgs args) {
    return StartAssetLoad(Lower(path + ".prefab"), std::move(callback), std::move(args));
}

void YOResourcesModule::LoadAssetNoExtName(const std::string& location, AssetCallback callback, Package::LoadArgs args) {
    StartAssetLoad(Lower(location), std::move(callback), std::move(args));
}

std::shared_ptr<Package::AssetHandle> YOResourcesModule::LoadSpriteAtlas(const std::string& atlasName, AssetCallback callback,
                                                                         Package::LoadArgs args) {
    return StartAssetLoad("UIAtlas/" + atlasName + ".spriteatlas", std::move(callback), std::move(args));
}

std::shared_ptr<Package::AllAssetsHandle> YOResourcesModule::LoadAllAssets(const std::string& location, AllAssetsCallback callback) {
    auto handle = package_ ? package_->LoadAllAssetsAsync(location) : std::make_shared<Package::AllAssetsHandle>();
    if (!package_) handle->Fail("not Initialize");
    if (callback)
        handle->OnCompleted([callback, weak = std::weak_ptr<Package::AllAssetsHandle>(handle)](Kelvo::AsyncOperation&) {
            if (auto live = weak.lock()) callback(live);
        });
    return handle;
}

std::shared_ptr<Package::SceneHandle> YOResourcesModule::LoadScene(const std::string& sceneName, SceneCallback callback, bool,
                                                                   LoadProgressHandler, Package::LoadArgs args) {
    const std::string location = "scene/" + Lower(sceneName) + SceneExtension();
    auto handle = package_ ? package_->LoadSceneAsync(location, false, 100) : std::make_shared<Package::SceneHandle>();
    if (!package_) handle->Fail("not Initialize");
    handle->Args = std::move(args);
    if (callback)
        handle->OnCompleted([callback, weak = std::weak_ptr<Package::SceneHandle>(handle)](Kelvo::AsyncOperation&) {
            if (auto live = weak.lock()) callback(live);
        });
    return handle;
}

std::shared_ptr<Package::AssetHandle> YOResourcesModule::LoadPrefabAsync(const std::string& path, const std::string&) {
    return LoadAssetAsync<Kelvo::TemplateAsset>(Lower(path + ".prefab"));
}

std::shared_ptr<Package::AssetHandle> YOResourcesModule::LoadSpriteAtlasAsync(const std::string& atlasName) {
    return _LoadAssetAsync<Kelvo::SpriteAtlas>(Lower("UIAtlas/" + atlasName + ".spriteatlas"));
}

std::shared_ptr<Package::AssetHandle> YOResourcesModule::GetSpriteByTexture(const std::string& textureName) {
    std::string location = textureName;
    if (location.find("Textures/") == std::string::npos) location = "Textures/" + location + ".png";
    return LoadAssetAsync<Kelvo::TextureAsset>(Lower(location));
}

std::shared_ptr<Package::AssetHandle> YOResourcesModule::LoadAssetSyncCore(const std::string& location,
                                                                           Kelvo::AssetBundle::KindFilter kind) {
    if (!IsInitialized || !package_) {
        CLog::Error("not Initialize");
        return nullptr;
    }
    return package_->LoadAssetSync(location, std::move(kind));
}

std::string YOResourcesModule::GetBundleName(const std::string& location) const {
    return package_ ? package_->GetBundleName(location) : std::string();
}

void YOResourcesModule::UnloadUnusedAssets() {
    if (package_) package_->UnloadUnusedAssets();
}

} // namespace Framework
