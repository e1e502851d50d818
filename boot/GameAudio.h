#pragma once
// GameAudio — the audio system as start-up drives it: its seams, the table
// load and the teardown. Kept in its own file: the audio headers and the
// bundle headers both declare a Framework::RawAssetInfo of their own, so no
// file may include both.
#include <functional>
#include <optional>
#include <string>

namespace Framework {

class GameAudio {
public:
    // tableText gives the text of "AudioConfig", or none without the
    // configuration bundle; clips come from their bundles.
    static void InstallHooks(std::function<std::optional<std::string>()> tableText);
    // AudioManager.InitAudioManager: the sound table, once.
    static void Init();
    // AudioManager.Destroy.
    static void Destroy();
};

} // namespace Framework
