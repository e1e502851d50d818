#include "ui/audio/AudioHelper.h"

#include "framework/log/CLog.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "ui/audio/AudioData.h"
#include "ui/audio/AudioManager.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace Framework {

int AudioHelper::RandomId(int min, int max, const std::vector<int>& excluded) {
    int taken = 0;
    for (int id : excluded) taken += id >= min && id < max ? 1 : 0;
    if (taken >= max - min) return 0; // a redraw would never end
    // Sounds end on the audio device's clock, not the game's: their ids come
    // from a generator of their own, or how long a run takes on the clock
    // would shift every random draw of the game after it (a replay's too).
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> draw(min, max - 1);
    int id = draw(generator);
    while (std::find(excluded.begin(), excluded.end(), id) != excluded.end()) id = draw(generator);
    return id;
}

Kelvo::AudioSource* AudioHelper::CreateAudioSource(Kelvo::SceneObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    Kelvo::SceneObject* object = Kelvo::SceneObject::Create(name, parent->transform());
    return object->AddComponent<Kelvo::AudioSource>();
}

void AudioHelper::DestroyAudioSource(Kelvo::AudioSource* source) {
    if (!source) return;
    source->setClip(nullptr);
    Kelvo::Object::Destroy(source->sceneObject());
}

std::string AudioHelper::Address(const std::string& resPath) {
    std::string address = resPath;
    std::transform(address.begin(), address.end(), address.begin(), [](unsigned char c) { return std::tolower(c); });
    return address;
}

void AudioHelper::LoadAudioClip(const std::string& resPath, ClipCallback done) {
    if (!IsAssetRootPath(resPath)) {
        CLog::AudioLog("Audio:refused clip path " + resPath);
        done(nullptr);
        return;
    }
    auto request = Kelvo::AudioClipLoader::LoadAsync(Address(resPath));
    // The request hands its clip over, so nothing but the action keeps it.
    request->OnCompleted([done = std::move(done)](Kelvo::AsyncOperation& operation) {
        done(static_cast<Kelvo::AudioClipRequest&>(operation).TakeClip());
    });
}

void AudioHelper::UnLoadAudioClip(const std::string& resPath) {
    const AudioAssetLocator& locator = AudioManager::AssetLocator();
    if (locator.UnloadClip) locator.UnloadClip(Address(resPath));
}

} // namespace Framework
