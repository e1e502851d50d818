/*
 * Feeds the audio manager from outside: table text, clip folder and UI camera are handed over as
 * sources. The boot entry calls Init while setting up the game logic and Destroy on exit.
 */
#include "app/boot/GameAudio.h"

#include "app/framework/module/GameFrameEntry.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/render/Camera.h"
#include "ui/audio/AudioData.h"
#include "ui/audio/AudioManager.h"
#include "ui/framework/UIModule.h"

namespace Framework {

void GameAudio::InstallHooks(std::function<std::optional<std::string>()> tableText, const std::string& clipFolder) {
    AudioManager::SetTableReader([tableText = std::move(tableText)]() -> std::optional<std::vector<AudioData>> {
        const auto text = tableText();
        // Missing text is passed on as no table, which differs from a table without rows.
        if (!text) return std::nullopt;
        return AudioData::ReadRows(*text);
    });
    // Table paths such as "Audio/Once/btn_click.ogg" are read lower-cased
    // below the folder.
    Kelvo::AudioClipLoader::SetClipSource(Kelvo::FolderClipSource(clipFolder));
    // Null until both the UI module and its camera exist, so callers must expect that.
    AudioManager::SetUICameraSource([]() -> Kelvo::SceneObject* {
        auto* ui = GameFrameEntry::HaveModule<UIModule>();
        auto* camera = ui ? ui->UICamera() : nullptr;
        return camera ? camera->sceneObject() : nullptr;
    });
}

void GameAudio::Init() { AudioManager::Instance().InitAudioManager(); }

void GameAudio::Destroy() { AudioManager::Instance().Destroy(); }

} // namespace Framework
