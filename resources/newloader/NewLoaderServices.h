#pragma once
// The four services the new loader hands its package: readers of the
// enciphered bundle forms, which files ship in the app, the delivered files
// (none), and the download address of every file.
#include "resources/package/PackageServices.h"
#include "resources/package/ResourcePackage.h"

#include <string>

namespace Framework {

class FileDecryptionServices : public Package::IDecryptionServices {
public:
    // The offset form starts the bundle as many bytes in as its name has characters.
    std::uint64_t LoadFromFileOffset(const Package::DecryptFileInfo& info) override;
    Bytes LoadFromMemory(const Package::DecryptFileInfo& info) override;
    Bytes LoadFromStream(const Package::DecryptFileInfo& info) override;
    std::uint32_t GetManagedReadBufferSize() override { return 1024; }
};

class GameQueryServices : public Package::IBuildinQueryServices {
public:
    explicit GameQueryServices(Package::ResourcePackage& package) : package_(package) {}
    // The package name is not read: the held package answers.
    bool QueryStreamingAssets(const std::string& packageName, const std::string& fileName, const std::string& fileCRC) override;

private:
    Package::ResourcePackage& package_;
};

// The app has no delivered files.
class DefaultDeliveryQueryServices : public Package::IDeliveryQueryServices {
public:
    bool QueryDeliveryFiles(const std::string&, const std::string&) override { return false; }
    // Throws std::logic_error: there is nothing to describe.
    Package::DeliveryFileInfo GetDeliveryFileInfo(const std::string& packageName, const std::string& fileName) override;
};

class CdnRemoteServices : public Package::IRemoteServices {
public:
    CdnRemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
        : defaultHostServer_(std::move(defaultHostServer)), fallbackHostServer_(std::move(fallbackHostServer)) {}
    std::string GetRemoteMainURL(const std::string& fileName) override { return defaultHostServer_ + "/" + fileName; }
    std::string GetRemoteFallbackURL(const std::string& fileName) override { return fallbackHostServer_ + "/" + fileName; }

private:
    std::string defaultHostServer_, fallbackHostServer_;
};

} // namespace Framework
