#include "resources/patch/BundleAssetInfo.h"

#include "framework/log/CLog.h"

namespace Framework {

BundleAssetInfo::BundleAssetInfo(std::string bundleName, std::string localPath, std::string remoteURL, std::int32_t version,
                                 bool isEncrypAB, std::string obfuscatorName, std::string encryptKey, bool isInPackage)
    : IsEncrypAB(isEncrypAB), IsInPackage(isInPackage), bundleName_(std::move(bundleName)), localPath_(std::move(localPath)),
      remoteURL_(std::move(remoteURL)), version_(version), obfuscatorName_(std::move(obfuscatorName)),
      encryptKey_(std::move(encryptKey)) {
    // The key is a secret of the build: the line names only whether one is set.
    if (CLog::IsShowLog())
        CLog::Log(LogTAG::AssetBundlesDetailed, "CreateBundleAssetInfo:BundleName=[" + bundleName_ + "] LocalPath=[" + localPath_ +
                                                    "] RemoteURL=[" + remoteURL_ + "] Version=[" + std::to_string(version_) +
                                                    "]  IsEncrypAB=[" + (IsEncrypAB ? "True" : "False") + "] obfuscatorName[" +
                                                    obfuscatorName_ + "] randomSeed[" + (encryptKey_.empty() ? "" : "***") +
                                                    "] isInApp[" + (IsInPackage ? "True" : "False") + "]");
}

BundleAssetInfo::BundleAssetInfo(std::string bundleName, std::string localPath)
    : bundleName_(std::move(bundleName)), localPath_(std::move(localPath)) {}

namespace {
void LogRaw(const RawAssetInfo& info) {
    CLog::Log(LogTAG::AssetBundles, "CreateRawAssetInfo:AssetName=[" + info.AssetName() + "] LocalPath=[" + info.LocalPath() +
                                        "] RemoteURL=[" + info.RemoteURL() + "] Version=[" + std::to_string(info.Version()) + "]");
}
} // namespace

RawAssetInfo::RawAssetInfo(std::string assetName, std::string localPath, std::string remoteURL, std::int32_t version, bool isInApp)
    : assetName_(std::move(assetName)), localPath_(std::move(localPath)), remoteURL_(std::move(remoteURL)), version_(version),
      isInApp_(isInApp) {
    LogRaw(*this);
}

RawAssetInfo::RawAssetInfo(std::string assetName, std::string localPath)
    : assetName_(std::move(assetName)), localPath_(std::move(localPath)) {
    LogRaw(*this);
}

} // namespace Framework
