#include "resources/newloader/NewLoaderServices.h"

#include "data/files/FileCipher.h"
#include "resources/encryption/BundleStream.h"

#include <stdexcept>

namespace Framework {

std::uint64_t FileDecryptionServices::LoadFromFileOffset(const Package::DecryptFileInfo& info) {
    return info.BundleName.size();
}

Bytes FileDecryptionServices::LoadFromMemory(const Package::DecryptFileInfo& info) {
    return FileCipher::ReadAssetFile(info.FileLoadPath).value_or(Bytes{});
}

Bytes FileDecryptionServices::LoadFromStream(const Package::DecryptFileInfo& info) {
    BundleStream stream(info.FileLoadPath);
    Bytes bytes;
    if (!stream.isOpen()) return bytes;
    std::uint8_t buffer[1024];
    while (const int read = stream.Read(buffer, 0, static_cast<int>(sizeof buffer))) {
        if (read < 0) break;
        bytes.insert(bytes.end(), buffer, buffer + read);
    }
    return bytes;
}

bool GameQueryServices::QueryStreamingAssets(const std::string&, const std::string& fileName, const std::string& fileCRC) {
    return package_.IsBuildinFile(fileName, fileCRC);
}

Package::DeliveryFileInfo DefaultDeliveryQueryServices::GetDeliveryFileInfo(const std::string&, const std::string&) {
    throw std::logic_error("GetDeliveryFileInfo is not implemented");
}

} // namespace Framework
