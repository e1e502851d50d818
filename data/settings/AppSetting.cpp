#include "data/settings/AppSetting.h"

#include "framework/log/CLog.h"
#include "data/settings/KeywordEncryption.h"
#include "data/text/StringTools.h"
#include "engine/io/Paths.h"
#include "engine/net/WebRequest.h"

#include <filesystem>
#include <memory>

namespace Framework {

std::string AppSetting::PersistentDataFolder() { return Kelvo::Paths::persistentDataPath(); }

std::string AppSetting::PackagedFolder() { return Kelvo::Paths::packagedDataPath(); }

std::string AppSetting::AppDataFolder() {
    return std::filesystem::path(PackagedFolder()).parent_path().generic_string();
}

const std::string& AppSetting::DodeZazuName() {
    if (dodeZazuName_.empty()) {
        const auto parts = StringTools::SplitStr(AppDataFolder(), '/');
        if (parts.size() >= 2) dodeZazuName_ = parts[parts.size() - 2];
    }
    return dodeZazuName_;
}

void AppSetting::SetDodeZazuName(std::string name) { dodeZazuName_ = std::move(name); }

std::string AppSetting::DataPath() { return AppDataFolder() + "/"; }

std::string AppSetting::PersistentDataPath() { return PersistentDataFolder() + "/" + PlatformName() + "/"; }

std::string AppSetting::PersistentDataURL() { return "file:///" + PersistentDataPath(); }

std::string AppSetting::ExportResBaseDir() {
    return StringTools::ChangePathFormat(std::filesystem::absolute("ProtoConfig/Product/AssetBundles/").string());
}

std::string AppSetting::StreamingAssetsPath() {
    return PackagedFolder() + "/" + PlatformName() + "/" + KeywordEncryption::GetValue(DodeZazuName()) + "/";
}

std::string AppSetting::ABStreamingAssetsPath() {
    if (EPlatformType == EReleasePlatform::RPWebGL_DY && IsDYResMode_Web())
        return Webgl_dy_RemoteURL + "/" + PlatformName() + "/" + KeywordEncryption::GetValue(DodeZazuName()) + "/";
    return StreamingAssetsPath();
}

std::string AppSetting::StreamingAssetsURL() { return ABStreamingAssetsPath(); }

bool AppSetting::IsVOVNativeMode() {
    static bool logged = false;
    const bool native = EPlatformType == EReleasePlatform::RPWebGL_DY;
    if (native && !logged) {
        logged = true;
        CLog::Log("启动抖音Native模式,SDK接口将转入小游戏DYISDK");
    }
    return native;
}

bool AppSetting::IsDYResMode_Web() {
    static bool logged = false;
    const bool web = EPlatformType == EReleasePlatform::RPWebGL_DY && !Webgl_dy_RemoteURL.empty();
    if (web && !logged) {
        logged = true;
        CLog::Log("抖音Native模式，资源选择放在云存储");
    }
    return web;
}


Kelvo::Routine AppSetting::LoadProjectSetting() {
    if (projectSettingLoaded_) co_return;
    const std::unique_ptr<Kelvo::WebRequest> request =
        Kelvo::WebRequest::Get("file://" + PackagedFolder() + "/ProjectSetting.json");
    request->Send();
    // The wait holds a plain pointer: the routine's frame owns the request.
    co_await Kelvo::WaitUntil([pending = request.get()] {
        Kelvo::WebRequest::PollAll();
        return pending->isDone();
    });
    projectSettingLoaded_ = true;
    if (request->isNetworkError() || request->isHttpError()) {
        CLog::Warning("工程设置：" + request->error());
        co_return;
    }
    if (auto setting = ProjectSetting::Parse(request->text())) PSetting = std::move(*setting);
    else CLog::Warning("工程设置：ProjectSetting.json无法解析");
}

} // namespace Framework
