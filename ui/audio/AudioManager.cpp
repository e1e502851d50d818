/*
 * Owns the audio table, the live play nodes, the audio root and the listener. Loading the table
 * mends its rows and hands the once-sounds' paths to the platform player; after that, nodes are
 * created under random ids and stay in the map until they are destroyed or release themselves.
 * What comes from other subsystems is reached through replaceable hooks. ClearNode also drops the
 * table, so it must be loaded again before numbers resolve.
 */
#include "ui/audio/AudioManager.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/settings/KeywordEncryption.h"
#include "data/userdata/GlobalData.h"
#include "engine/core/Log.h"
#include "ui/audio/AudioHelper.h"
#include "ui/audio/AudioParallel.h"
#include "ui/audio/AudioPlatformPlayer.h"
#include "ui/audio/AudioSequence.h"
#include "ui/audio/AudioSingle.h"
#include "ui/audio/UIAudioManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Framework {

namespace {
// Held outside the manager, so the hooks can be set before Instance is first called.
struct Seams {
    AudioManager::AudioTableReader tableReader;
    AudioAssetLocator locator;
    std::shared_ptr<AudioPlatformPlayer> platform;
    std::function<Kelvo::SceneObject*()> uiCamera;
};

Seams& TheSeams() {
    static Seams* seams = new Seams(); // never destroyed: actions may use it during exit
    return *seams;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // Resumes behind the inserted text: "onceraw" itself contains "once", and searching from the
    // same place again would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
} // namespace

AudioManager& AudioManager::Instance() {
    // Never destroyed: nodes and actions must not outlive the frame services
    // they unregister from at process exit.
    static AudioManager* instance = new AudioManager();
    return *instance;
}

void AudioManager::SetTableReader(AudioTableReader reader) { TheSeams().tableReader = std::move(reader); }
void AudioManager::SetAssetLocator(AudioAssetLocator locator) { TheSeams().locator = std::move(locator); }
const AudioAssetLocator& AudioManager::AssetLocator() { return TheSeams().locator; }
void AudioManager::SetPlatformPlayer(std::shared_ptr<AudioPlatformPlayer> player) {
    TheSeams().platform = std::move(player);
}
AudioPlatformPlayer* AudioManager::PlatformPlayer() { return TheSeams().platform.get(); }
void AudioManager::SetUICameraSource(std::function<Kelvo::SceneObject*()> source) {
    TheSeams().uiCamera = std::move(source);
}

// ---- table ------------------------------------------------------------------

void AudioManager::InitAudioManager() {
    // The first table loaded stays until ClearNode resets the flag; later calls do nothing.
    if (isAudioDataLoaded) return;
    std::optional<std::vector<AudioData>> rows;
    if (TheSeams().tableReader) rows = TheSeams().tableReader();
    // Returns with the flag still unset, so a later call tries again. With UseNewRes a missing
    // table counts as an empty one and is not retried.
    if (!rows && !AppSetting::UseNewRes) {
        CLog::Error("Audio:配置文件AB资源为null");
        return;
    }
    CLog::AudioLog("Audio:设置音频数据");
    audioDatas.clear();
    audioOrder.clear();
    AddRows(rows.value_or(std::vector<AudioData>{}));
    isAudioDataLoaded = true;
    PreloadOnceSounds();
}

void AudioManager::InitAudioManager(const std::vector<AudioData>& rows) {
    if (isAudioDataLoaded) return;
    isAudioDataLoaded = true;
    audioDatas.clear();
    audioOrder.clear();
    AddRows(rows);
    PreloadOnceSounds();
}

void AudioManager::AddRows(const std::vector<AudioData>& rows) {
    // Copies each row, so Sanitize leaves the caller's rows as they were. The first row of an id
    // wins; later ones are logged and dropped.
    for (AudioData row : rows) {
        if (audioDatas.contains(row.id)) {
            CLog::Error("表[音效表]中有相同键(" + std::to_string(row.id) + ")");
            continue;
        }
        row.Sanitize();
        // Keeps the table's order for the preload list. Both containers are filled together, which
        // is why PreloadOnceSounds can use at().
        audioOrder.push_back(row.id);
        audioDatas.emplace(row.id, std::move(row));
    }
}

// The pointer leads into the table, so don't keep it across ClearNode or a new load.
const AudioData* AudioManager::GetAudioData(int id) const {
    auto found = audioDatas.find(id);
    return found == audioDatas.end() ? nullptr : &found->second;
}

// Empty for a number that is not a once-sound.
std::string AudioManager::GetAndroidAudioID(int id) const {
    auto found = androidAudioIds.find(id);
    return found == androidAudioIds.end() ? std::string() : found->second;
}

void AudioManager::PreloadOnceSounds() {
    Kelvo::Log::Info("开始预加载音频");
    preloadAudioPaths.clear();
    // A path left from an older table would send a number to the platform.
    androidAudioIds.clear();
    for (int id : audioOrder) {
        const AudioData& row = audioDatas.at(id);
        if (!row.IsOnceSound()) continue;
        std::string path = PlatformPath(row);
        // Every path is followed by a comma, the last one too.
        preloadAudioPaths += path + ",";
        androidAudioIds[id] = path;
    }
    if (AudioPlatformPlayer* platform = PlatformPlayer()) platform->PreloadEffect(preloadAudioPaths);
    EnsureAudioRoot();
    MoveAudioListen(AudioMode::A2D);
}

std::string AudioManager::PlatformPath(const AudioData& row) const {
    const AudioAssetLocator& locator = AssetLocator();
    std::size_t slash = row.ResPath.rfind('/');
    std::string file = slash == std::string::npos ? row.ResPath : row.ResPath.substr(slash + 1);
    // The folder is lower-cased but the file name keeps its case: "Audio/Once/Hit.wav" splits into
    // "audio/once/" and "Hit.wav".
    std::string folder = slash == std::string::npos ? std::string() : Lower(row.ResPath.substr(0, slash + 1));
    if (AppSetting::UseNewRes) {
        // Here the whole path is lower-cased and each "once" replaced, even in the file name:
        // "Audio/Once/Hit.wav" becomes "audio/onceraw/hit.wav".
        std::string address = ReplaceAll(Lower(row.ResPath), "once", "onceraw");
        std::string bundle = locator.GetBundleName ? locator.GetBundleName(address) : address;
        return AppSetting::PlatformName() + "/ResPackage/DefaultPackage/" + bundle;
    }
    std::string path = AppSetting::PlatformName() + "/" + KeywordEncryption::GetValue(AppSetting::DodeZazuName()) + "/" +
                       folder + file;
    if (locator.GetRawAssetInfo) {
        std::optional<RawAssetInfo> info = locator.GetRawAssetInfo(folder + file);
        // A file living outside the app replaces the built path entirely; no record or an in-app
        // one keeps it.
        if (info && !info->IsInAPP) path = info->LocalPath;
    }
    CLog::AudioLog("SDK加载音频路径：" + path);
    return path;
}

// ---- volumes and listener -----------------------------------------------------

void AudioManager::SetMusicGameVolume(VoiceType type, float volume) {
    // clamp would let NaN through, so anything not finite becomes 0, infinity included. 1.7
    // becomes 1.
    volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (type == VoiceType::Sound) GlobalData::SetSoundGameVolume(volume);
    else if (type == VoiceType::Music) GlobalData::SetMusicGameVolume(volume);
    // Listeners get the clamped volume, not the one passed in.
    MsgDispatcher::SendMessage(GlobalEventType::GlobalVolumeChange,
                               EventArgs{AnyValue(static_cast<int>(type)), AnyValue(volume)});
}

void AudioManager::SetGameVolume(float volume) {
    SetMusicGameVolume(VoiceType::Music, volume);
    SetMusicGameVolume(VoiceType::Sound, volume);
}

void AudioManager::MoveAudioListen(AudioMode mode) {
    // The listener goes with the UI canvas; a new one is made when it has.
    if (!audioListener || audioListener->sceneObject()->destroyRequested()) {
        Kelvo::SceneObject* object = Kelvo::SceneObject::Create("AudioListener");
        audioListener = object->AddComponent<Kelvo::AudioListener>();
    }
    // Other modes leave the listener under its present parent, as does a missing camera.
    if (mode != AudioMode::A2D || !TheSeams().uiCamera) return;
    if (Kelvo::SceneObject* camera = TheSeams().uiCamera())
        audioListener->transform()->SetParent(camera->transform(), false);
}

void AudioManager::EnsureAudioRoot() {
    if (m_AudioRoot && !m_AudioRoot->destroyRequested()) return;
    Kelvo::SceneObject* root = Kelvo::SceneObject::Create("AudioRoot");
    Kelvo::Object::DontDestroyOnLoad(root);
    m_AudioRoot = root;
}

// ---- nodes ------------------------------------------------------------------------

std::shared_ptr<AudioCompositeBase> AudioManager::CreateNode(AudioCompositeType type, Kelvo::SceneObject* parent) {
    if (!m_AudioRoot || m_AudioRoot->destroyRequested()) {
        Kelvo::Log::Info("m_AudioRoot是空 播放音频");
        EnsureAudioRoot();
        MoveAudioListen(AudioMode::A2D);
    }
    // The ids in use are excluded from the draw, and MaxNodeId itself is never drawn. RandomId
    // answers 0 when the range is full, so 0 cannot serve as a node id.
    std::vector<int> taken;
    taken.reserve(audioNodes.size());
    for (const auto& [id, node] : audioNodes) taken.push_back(id);
    int nodeId = AudioHelper::RandomId(MinNodeId, MaxNodeId, taken);
    if (nodeId == 0) {
        CLog::Error("Audio:no free node id, " + std::to_string(audioNodes.size()) + " nodes are live");
        return nullptr;
    }
    if (!parent) parent = m_AudioRoot.get();
    std::shared_ptr<AudioCompositeBase> node;
    std::string id = std::to_string(nodeId);
    switch (type) {
    case AudioCompositeType::Single: node = std::make_shared<AudioSingle>(parent, nodeId, "single_" + id); break;
    case AudioCompositeType::Sequence: node = std::make_shared<AudioSequence>(parent, nodeId, "sequence_" + id); break;
    case AudioCompositeType::Parallel: node = std::make_shared<AudioParallel>(parent, nodeId, "parallel_" + id); break;
    // Leaves before the map is touched, so an unknown type takes up no id.
    default: return nullptr;
    }
    // The map shares ownership, so a node lives on when the caller drops its pointer.
    audioNodes[nodeId] = node;
    return node;
}

void AudioManager::DestroyNode(int nodeId) {
    auto found = audioNodes.find(nodeId);
    if (found == audioNodes.end()) return;
    // Sequence and Single destroy themselves in Stop and may release their id. This copy keeps the
    // node alive meanwhile, and with the entry already erased that release finds nothing to
    // remove.
    auto node = found->second;
    audioNodes.erase(found);
    node->Stop(0);
    // A node that Stop did not destroy still has to end its remaining actions and its object.
    if (!node->IsDestroyed()) node->Destroy();
}

void AudioManager::ReleaseNode(int nodeId, const AudioCompositeBase* node) {
    auto found = audioNodes.find(nodeId);
    // Ids are reused, so the pointer must match too: a node cleared earlier could otherwise remove
    // a newer node that drew the same number.
    if (found != audioNodes.end() && found->second.get() == node) audioNodes.erase(found);
}

void AudioManager::ClearNode() {
    // Moved out first, because a node that releases itself during Stop would erase from the map
    // being walked. The clear gives the moved-from map a definite state.
    auto nodes = std::move(audioNodes);
    audioNodes.clear();
    for (auto& [id, node] : nodes) {
        if (node->IsDestroyed()) continue;
        node->Stop(0);
        if (!node->IsDestroyed()) node->Destroy();
    }
    audioDatas.clear();
    audioOrder.clear();
    // Lets InitAudioManager load a table again.
    isAudioDataLoaded = false;
}

void AudioManager::Destroy() {
    // The nodes stop their platform sounds, so the player ends after them.
    ClearNode();
    if (AudioPlatformPlayer* platform = PlatformPlayer()) platform->End();
    Kelvo::Object::Destroy(m_AudioRoot.get());
    // The manager itself lives on: with the root reset, the next CreateNode builds a new root and
    // listener.
    m_AudioRoot.reset();
    if (audioListener) Kelvo::Object::Destroy(audioListener->sceneObject());
    audioListener.reset();
    UIAudioManager::Destroy();
}

} // namespace Framework
