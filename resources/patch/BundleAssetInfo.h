#pragma once
// BundleAssetInfo / RawAssetInfo — where a bundle or a raw file (a sound)
// lies and how it is enciphered, as the bundle services answer. An empty
// LocalPath means the list has no such entry.
#include <cstdint>
#include <string>

namespace Framework {

class BundleAssetInfo {
public:
    BundleAssetInfo(std::string bundleName, std::string localPath, std::string remoteURL, std::int32_t version,
                    bool isEncrypAB, std::string obfuscatorName, std::string encryptKey, bool isInPackage);
    BundleAssetInfo(std::string bundleName, std::string localPath);

    const std::string& BundleName() const { return bundleName_; }
    const std::string& ObfuscatorName() const { return obfuscatorName_; }
    const std::string& LocalPath() const { return localPath_; }
    const std::string& RemoteURL() const { return remoteURL_; }
    std::int32_t Version() const { return version_; }
    const std::string& EncryptKey() const { return encryptKey_; }

    bool IsEncrypAB = false;
    bool IsInPackage = true;
    // What the list says of the bundle's file; a download is checked against
    // them. Empty and 0 when the list says nothing.
    std::string MD5;
    std::uint64_t Size = 0;

private:
    std::string bundleName_, localPath_, remoteURL_;
    std::int32_t version_ = 0;
    std::string obfuscatorName_, encryptKey_;
};

class RawAssetInfo {
public:
    RawAssetInfo(std::string assetName, std::string localPath, std::string remoteURL, std::int32_t version, bool isInApp);
    RawAssetInfo(std::string assetName, std::string localPath);

    const std::string& AssetName() const { return assetName_; }
    const std::string& LocalPath() const { return localPath_; }
    const std::string& RemoteURL() const { return remoteURL_; }
    std::int32_t Version() const { return version_; }
    bool IsInAPP() const { return isInApp_; }

private:
    std::string assetName_, localPath_, remoteURL_;
    std::int32_t version_ = 0;
    bool isInApp_ = true;
};

} // namespace Framework
