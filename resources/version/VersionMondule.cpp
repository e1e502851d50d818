#include "resources/version/VersionMondule.h"

#include "framework/log/CLog.h"
#include "data/files/FileCipher.h"
#include "data/files/FileManager.h"
#include "data/settings/AppSetting.h"
#include "data/settings/KeywordEncryption.h"
#include "data/text/StringTools.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/loader/ResourcesMono.h"
#include "resources/patch/PatchManifestBundleServices.h"
#include "resources/patch/StreamingPatchManifestBundleServices.h"

namespace Framework {

namespace {

VersionMondule::SdkHooks& Hooks() {
    static VersionMondule::SdkHooks hooks;
    return hooks;
}

std::map<std::string, std::shared_ptr<IBundleServices>>& CachedServices() {
    static std::map<std::string, std::shared_ptr<IBundleServices>> cached;
    return cached;
}

std::string AsAddress(const std::string& path) { return path.find("://") == std::string::npos ? "file://" + path : path; }

// Fetches a URL; the routine ends when the request is done. The capture
// stays trivial: a temporary in a co_await operand may be destroyed twice.
Kelvo::Routine Fetch(std::shared_ptr<Kelvo::WebRequest> request) {
    request->Send();
    co_await Kelvo::WaitUntil([request = request.get()] {
        Kelvo::WebRequest::PollAll();
        return request->isDone();
    });
}

} // namespace

void VersionMondule::SetSdkHooks(SdkHooks hooks) { Hooks() = std::move(hooks); }

void VersionMondule::ForgetCachedServices() { CachedServices().clear(); }

ResourcesMono* VersionMondule::Runner() {
    Kelvo::SceneObject* runner = runnerObject_.get();
    if (!runner) {
        runner = Kelvo::SceneObject::Create("VersionMondule");
        runner->AddComponent<ResourcesMono>();
        Kelvo::Object::DontDestroyOnLoad(runner);
        runnerObject_ = runner;
    }
    return runner->GetComponent<ResourcesMono>();
}

void VersionMondule::OnModuleInit(const EventArgs&) {
    if (IsInitialized) {
        if (InitCompleteCallback) InitCompleteCallback();
        return;
    }
    initError_.clear();
    if (!AppSetting::UseNewRes) {
        Runner()->StartRoutine(InitRoutine(this));
        return;
    }
    CompleteInit();
}

void VersionMondule::OnModuleShutdown() {
    IsInitialized = false;
    if (Kelvo::SceneObject* runner = runnerObject_.get()) Kelvo::Object::DestroyImmediate(runner);
    runnerObject_ = nullptr;
}

Kelvo::Routine VersionMondule::InitRoutine(VersionMondule* self) {
    ResourcesMono* runner = self->Runner();
    co_await runner->StartRoutine(KeywordEncryption::LoadKeywords(&FileCipher::DecryptText));
    co_await runner->StartRoutine(AppSetting::LoadProjectSetting());
    if (Hooks().isGameInfoLoaded) co_await Kelvo::WaitUntil([] { return Hooks().isGameInfoLoaded(); });

    const std::string gameName = AppSetting::DodeZazuName();
    const GPAssetPackType type = Hooks().getGameAssetType ? Hooks().getGameAssetType(gameName) : GPAssetPackType::Disable;
    if (type == GPAssetPackType::Disable) {
        co_await Kelvo::WaitFrame();
        if (auto cached = CachedServices().find(gameName); cached != CachedServices().end()) {
            self->chosen_ = cached->second;
            self->FinishInit();
        } else {
            runner->StartRoutine(LoadStreamingABFiles(self));
        }
        co_return;
    }

    CLog::Log(LogTAG::GFDefault, "资源进行了谷歌资源分包");
    co_await Kelvo::WaitForSeconds(0.5);
    std::string folder = Hooks().getGoogleAssetPath ? Hooks().getGoogleAssetPath(gameName) : std::string();
    if (folder.empty()) {
        CLog::Error("谷歌资源未下载完成");
        if (Hooks().showToast) Hooks().showToast("警告：谷歌资源未下载完成");
        co_return; // start-up waits for the pack
    }
    std::string list;
    if (type == GPAssetPackType::InstallTime) {
        folder = StringTools::Replace(folder, "assets", Kelvo::Paths::packagedDataPath());
        const std::string path = folder + "/ABFiles.txt";
        CLog::Log(LogTAG::GFDefault, "开始加载谷歌分包资源abfile文件:" + path);
        std::shared_ptr<Kelvo::WebRequest> request = Kelvo::WebRequest::Get(AsAddress(path));
        co_await runner->StartRoutine(Fetch(request));
        if (request->isNetworkError() || request->isHttpError()) CLog::Error("加载谷歌资源abfile错误：" + request->error());
        else list = FileManager::Instance().DecryptString(request->data()).value_or("");
    } else {
        const std::string path = folder + "/ABFiles.txt";
        CLog::Log(LogTAG::GFDefault, "开始读取abfile文件Ondemand:" + path);
        list = FileManager::Instance().ReadFilByEncrypt(path);
    }
    if (list.empty()) {
        self->Fail("谷歌资源abfile文件为空");
        co_return;
    }
    auto services = std::make_shared<PatchManifestBundleServices>(list, folder, type);
    if (services->manifest().empty()) {
        self->Fail("谷歌资源abfile文件为空");
        co_return;
    }
    self->chosen_ = std::move(services);
    self->FinishInit();
}

Kelvo::Routine VersionMondule::LoadStreamingABFiles(VersionMondule* self) {
    const std::string gameName = AppSetting::DodeZazuName();
    for (const auto& [game, file] : AppSetting::DynamicABFileList) CLog::Log("gameName[" + game + "] abfile[" + file + "]");
    std::string url = AppSetting::StreamingAssetsURL() + "ABFiles.txt";
    if (AppSetting::IsDYResMode_Web()) {
        if (auto entry = AppSetting::DynamicABFileList.find(gameName); entry != AppSetting::DynamicABFileList.end()) {
            CLog::Log("DynamicABFileList=" + entry->second);
            url = AppSetting::StreamingAssetsURL() + entry->second;
        } else if (!AppSetting::DynamicABFile.empty()) {
            CLog::Log("DynamicABFile=" + AppSetting::DynamicABFile);
            url = AppSetting::StreamingAssetsURL() + AppSetting::DynamicABFile;
        }
    }
    Kelvo::Log::Info("StreamingABFiles" + url);
    std::shared_ptr<Kelvo::WebRequest> request = Kelvo::WebRequest::Get(AsAddress(url));
    co_await self->Runner()->StartRoutine(Fetch(request));
    if (request->isNetworkError() || request->isHttpError()) {
        self->Fail("加载ABFileStreaming错误：" + request->error());
        co_return;
    }
    std::string list;
    if (AppSetting::IsReleaseAB) {
        list = FileManager::Instance().DecryptString(request->data()).value_or("");
        Kelvo::Log::Info("ABFileStreaming正式：");
    } else {
        list = request->text();
        Kelvo::Log::Info("ABFileStreaming测试：");
    }
    auto services = std::make_shared<StreamingPatchManifestBundleServices>();
    services->ReadStreamingPatchManifest(list);
    if (services->manifest()->empty()) {
        self->Fail("ABFiles.txt为空或无法读取：" + url);
        co_return;
    }
    self->chosen_ = services;
    if (CachedServices().count(gameName)) CLog::Warning("已经缓存了ABFile文件，又重新加载了一遍");
    else CachedServices().emplace(gameName, services);
    self->FinishInit();
}

void VersionMondule::FinishInit() {
    if (!AppSetting::UseNewRes) AssetBundleManager::bundleServices = chosen_;
    CLog::Log(LogTAG::GFDefault, "初始化VersionMondule完成");
    CompleteInit();
}

void VersionMondule::Fail(const std::string& error) {
    initError_ = error;
    CLog::Error(error);
    if (Hooks().showToast) Hooks().showToast(error);
    if (InitCompleteCallback) {
        auto callback = InitCompleteCallback;
        callback();
    }
}

} // namespace Framework
