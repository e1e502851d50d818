#pragma once
// AudioManager — the audio system's owner: the audio table, the scene object
// "AudioRoot" all sounds live under, the listener, the registry of play
// nodes with their node ids, the global volumes, and the preload of
// once-sounds into the platform's effect player.
//
// Seams filled by other subsystems: the table reader (configuration reader),
// the asset locator (content loaders), the platform player (SDK bridge) and
// the UI camera (UI module). Each works unset, as noted at its setter.
#include "engine/audio/AudioListener.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "ui/audio/AudioAssetLocator.h"
#include "ui/audio/AudioData.h"
#include "ui/audio/AudioTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

class AudioCompositeBase;
class AudioPlatformPlayer;

class AudioManager {
public:
    static AudioManager& Instance();

    // ---- seams --------------------------------------------------------------
    // The rows of "AudioConfig", or nothing when the configuration bundle is
    // missing. Unset: the bundle counts as missing.
    using AudioTableReader = std::function<std::optional<std::vector<AudioData>>()>;
    static void SetTableReader(AudioTableReader reader);
    static void SetAssetLocator(AudioAssetLocator locator);
    static const AudioAssetLocator& AssetLocator();
    // Unset: once-sounds play through the engine.
    static void SetPlatformPlayer(std::shared_ptr<AudioPlatformPlayer> player);
    static AudioPlatformPlayer* PlatformPlayer();
    // The UI camera's object for the 2D listener; unset or null: none.
    static void SetUICameraSource(std::function<Kelvo::SceneObject*()> source);

    // ---- table --------------------------------------------------------------
    void InitAudioManager();
    void InitAudioManager(const std::vector<AudioData>& rows);
    // Null without table or row. Valid until the table is next loaded or cleared.
    const AudioData* GetAudioData(int id) const;
    std::string GetAndroidAudioID(int id) const;
    bool IsAudioDataLoaded() const { return isAudioDataLoaded; }
    const std::string& PreloadAudioPaths() const { return preloadAudioPaths; }

    // ---- volumes and listener ----------------------------------------------
    // Stores the volume (clamped to 0..1) and sends "GlobalVolumeChange".
    void SetMusicGameVolume(VoiceType type, float volume);
    void SetGameVolume(float volume);
    void MoveAudioListen(AudioMode mode);
    Kelvo::AudioListener* Listener() const { return audioListener.get(); }
    Kelvo::SceneObject* AudioRoot() const { return m_AudioRoot.get(); }

    // ---- nodes --------------------------------------------------------------
    std::shared_ptr<AudioCompositeBase> CreateNode(AudioCompositeType type, Kelvo::SceneObject* parent);
    // Stops and destroys the node and frees its id.
    void DestroyNode(int nodeId);
    // Frees the id of a node that destroyed itself (when it is still that node's).
    void ReleaseNode(int nodeId, const AudioCompositeBase* node);
    // Ends every node, empties the registry and the table.
    void ClearNode();
    int NodeCount() const { return static_cast<int>(audioNodes.size()); }
    // Nodes first, then the platform player, "AudioRoot", the listener and
    // the UI front.
    void Destroy();

    static constexpr int MinNodeId = 1;
    static constexpr int MaxNodeId = 10000;

private:
    AudioManager() = default;
    void AddRows(const std::vector<AudioData>& rows);
    void PreloadOnceSounds();
    std::string PlatformPath(const AudioData& row) const;
    void EnsureAudioRoot();

    Kelvo::ObjectRef<Kelvo::AudioListener> audioListener;
    Kelvo::ObjectRef<Kelvo::SceneObject> m_AudioRoot;
    std::map<int, std::shared_ptr<AudioCompositeBase>> audioNodes;
    std::map<int, AudioData> audioDatas;
    std::vector<int> audioOrder; // ids in table order
    std::map<int, std::string> androidAudioIds;
    bool isAudioDataLoaded = false;
    std::string preloadAudioPaths;
};

} // namespace Framework
