// The bundle list in both of its readings: whatever the text, every name
// kept is a safe relative name and nothing crashes.
#include "resources/patch/BundleNames.h"
#include "resources/patch/PatchManifest.h"
#include "resources/version/ABResInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Framework::PatchManifest manifest(text);
    for (const auto& [name, element] : manifest.DicPatchInfo())
        if (!Framework::BundleNames::IsSafeRelative(name)) std::abort();
    const Framework::ABResInfo record(text, size % 2 == 0);
    for (const auto& [name, file] : record.dicFileInfo) (void)file.GetFileString();
    return 0;
}
