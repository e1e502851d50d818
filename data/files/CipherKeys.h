#pragma once
// CipherKeys — the three XXTEA key texts, as settings. Files already stored
// can only be read back with the key they were written with, so the defaults
// must not change. The keys are never written to a log.
#include <string>

namespace Framework {

struct CipherKeys {
    std::string gameDataKey = "kemPul";        // every data manager's save file
    std::string assetFileKey = "Ravavari";     // enciphered asset and text files
    std::string configBundleKey = "TolvaRekin"; // enciphered configuration bundles

    // The keys in use; start-up may replace them from its settings.
    static CipherKeys& Current();
};

} // namespace Framework
