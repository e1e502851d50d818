/*
 * Connects the audio manager to the game: where its sound table, its clips and its UI camera come
 * from. The table text arrives through a caller's function, so this code needs no bundle headers.
 * InstallHooks has to run before Init, since Init reads the sound table through the reader set
 * here.
 */
#include "boot/GameAudio.h"

#include "framework/module/GameFrameEntry.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/render/Camera.h"
#include "resources/newloader/SelectedLoader.h"
#include "ui/audio/AudioData.h"
#include "ui/audio/AudioManager.h"
#include "ui/framework/UIModule.h"

namespace Framework {

void GameAudio::InstallHooks(std::function<std::optional<std::string>()> tableText) {
    AudioManager::SetTableReader([tableText = std::move(tableText)]() -> std::optional<std::vector<AudioData>> {
        const auto text = tableText();
        // A missing text is passed on as no table at all, which stays distinct from a text that
        // holds no rows.
        if (!text) return std::nullopt;
        return AudioData::ReadRows(*text);
    });
    // Table paths such as "Audio/Once/btn_click.ogg" come lower-cased: each
    // sound is a bundle of its own, loaded through the loader in use.
    Kelvo::AudioClipLoader::SetClipSource([](const std::string& address, Kelvo::ClipCallback done) {
        SelectedLoader::LoadSound(address, std::move(done));
    });
    AudioAssetLocator locator;
    locator.UnloadClip = [](const std::string& address) { SelectedLoader::UnloadSound(address); };
    AudioManager::SetAssetLocator(std::move(locator));
    AudioManager::SetUICameraSource([]() -> Kelvo::SceneObject* {
        // Module and camera are looked up on each call, so a camera that has gone is not kept;
        // null comes back while either is absent.
        auto* ui = GameFrameEntry::HaveModule<UIModule>();
        auto* camera = ui ? ui->UICamera() : nullptr;
        return camera ? camera->sceneObject() : nullptr;
    });
}

void GameAudio::Init() { AudioManager::Instance().InitAudioManager(); }

void GameAudio::Destroy() { AudioManager::Instance().Destroy(); }

} // namespace Framework
