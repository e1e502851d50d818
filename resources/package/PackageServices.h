#pragma once
// What a resource package asks of the program that uses it: how to read
// enciphered bundle files, which files ship inside the app, which files a
// store delivered, and where to download a file from.
#include "data/files/Bytes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Framework::Package {

// A bundle file as the package hands it to the decryption services.
struct DecryptFileInfo {
    std::string BundleName;
    std::string FileLoadPath;
};

class IDecryptionServices {
public:
    virtual ~IDecryptionServices() = default;
    // Where the bundle starts inside the file.
    virtual std::uint64_t LoadFromFileOffset(const DecryptFileInfo& info) = 0;
    // The whole bundle, deciphered.
    virtual Bytes LoadFromMemory(const DecryptFileInfo& info) = 0;
    // The bundle read through a deciphering stream.
    virtual Bytes LoadFromStream(const DecryptFileInfo& info) = 0;
    virtual std::uint32_t GetManagedReadBufferSize() = 0;
};

class IBuildinQueryServices {
public:
    virtual ~IBuildinQueryServices() = default;
    virtual bool QueryStreamingAssets(const std::string& packageName, const std::string& fileName,
                                      const std::string& fileCRC) = 0;
};

struct DeliveryFileInfo {
    std::string DeliveryFilePath;
    std::uint64_t DeliveryFileOffset = 0;
};

class IDeliveryQueryServices {
public:
    virtual ~IDeliveryQueryServices() = default;
    virtual bool QueryDeliveryFiles(const std::string& packageName, const std::string& fileName) = 0;
    virtual DeliveryFileInfo GetDeliveryFileInfo(const std::string& packageName, const std::string& fileName) = 0;
};

class IRemoteServices {
public:
    virtual ~IRemoteServices() = default;
    virtual std::string GetRemoteMainURL(const std::string& fileName) = 0;
    virtual std::string GetRemoteFallbackURL(const std::string& fileName) = 0;
};

enum class EPlayMode { None = 0, EditorSimulateMode = 1, OfflinePlayMode = 2, HostPlayMode = 3, WebPlayMode = 4 };

// What InitializeAsync needs, by play mode: host uses all of it, offline the
// decryption services and the built-in folder, editor simulation only the
// simulated manifest.
struct InitializeParameters {
    EPlayMode PlayMode = EPlayMode::OfflinePlayMode;
    std::shared_ptr<IDecryptionServices> DecryptionServices;
    std::shared_ptr<IBuildinQueryServices> BuildinQueryServices;
    std::shared_ptr<IDeliveryQueryServices> DeliveryQueryServices;
    std::shared_ptr<IRemoteServices> RemoteServices;
    std::string BuildinRootDirectory;
    std::string SimulateManifestFilePath;
};

} // namespace Framework::Package
