#pragma once
// FrameworkServices — fills the seams the lower layers leave for start-up:
// the game's name, the UI component types, what the version, language and audio modules ask of the
// SDK and the configuration, where clips and framework texts are read from,
// the registry's shutdown steps, common settings and pause host, the
// time module's focus source, and saving switched off by a wipe. Only the
// boot code sees every layer, so it is the one place that connects them.
//
// Install() runs once per process, before the first scene (APPInfo).
namespace Framework {

class FrameworkServices {
public:
    // The game's name as the bundles and the platform know it.
    static constexpr const char* GameName = "Vemt";

    static void Install();
    // Puts the ads and report managers into their places of the SDK layer's
    // start-up; Install() does it, and so do the demo launches, which start
    // the SDK layer without the rest.
    static void InstallSdkManagers();
};

} // namespace Framework
