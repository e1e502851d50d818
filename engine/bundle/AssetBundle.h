#pragma once
// Kelvo::AssetBundle — one bundle file: named assets and scenes and the names
// of the bundles it depends on. The file is a zip archive (libzip); the entry
// "bundle.json" holds { "name": ..., "dependencies": [...] }, every other
// entry is one asset or scene (see BundleAsset.h for the kinds).
//
// A bundle opens from a file, from a byte offset in it (enciphered forms put
// a header in front), or from bytes in memory. The whole archive is read on
// open, so a bundle never keeps a file open. Loaded bundles are known to the
// engine by name: their scenes become loadable through SceneSource(), and a
// second bundle of the same name cannot be open at the same time.
#include "engine/bundle/BundleAsset.h"
#include "engine/io/TextSource.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kelvo {

class AssetBundle {
public:
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // ---- opening (null with an error line: missing file, not a bundle, or a
    // bundle of that name already open) -----------------------------------
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path, std::uint64_t offset = 0);
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::vector<std::uint8_t>& bytes);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& dependencies() const { return dependencies_; }
    bool isStreamedSceneAssetBundle() const { return !scenes_.empty(); }

    // ---- assets ------------------------------------------------------------
    // Asset names in entry order (the entry name without its extension).
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    bool Contains(const std::string& assetName) const;
    // Name and bytes of every text asset the bundle holds, loaded or not
    // (the whole archive is in memory from the open).
    std::vector<std::pair<std::string, std::size_t>> TextAssetSizes() const;
    // The first asset of that name that the filter accepts (any kind when
    // there is no filter), made once and cached; null when the bundle has
    // none, it cannot be read, or the bundle was unloaded.
    using KindFilter = std::function<bool(const BundleAsset&)>;
    std::shared_ptr<BundleAsset> LoadAsset(const std::string& assetName, const KindFilter& kind = {});
    // The asset of that name and kind T.
    template <class T> std::shared_ptr<T> LoadAsset(const std::string& assetName) {
        return std::static_pointer_cast<T>(LoadAsset(assetName, KindOf<T>()));
    }
    template <class T> static KindFilter KindOf() {
        return [](const BundleAsset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
    }

    // Forgets the archive; with unloadAllLoadedObjects the assets handed out
    // are marked destroyed as well. The name is free again afterwards.
    void Unload(bool unloadAllLoadedObjects);
    bool unloaded() const { return unloaded_; }

    // ---- the engine's view of loaded bundles -----------------------------
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllObjects);
    // Scene name -> scene text from every loaded bundle; hand it to
    // SceneManager::SetSceneSource.
    static TextSource SceneSource();

private:
    AssetBundle() = default;
    static std::shared_ptr<AssetBundle> Open(const std::uint8_t* data, std::size_t size, const std::string& what);
    std::shared_ptr<BundleAsset> MakeAsset(const std::string& entry, const std::string& bytes);

    std::string name_;
    std::vector<std::string> dependencies_;
    std::vector<std::pair<std::string, std::string>> entries_; // entry name, bytes (assets only)
    std::map<std::string, std::string> scenes_;                // scene name -> text
    std::map<std::string, std::shared_ptr<BundleAsset>> loaded_; // by entry name; null: unreadable
    bool unloaded_ = false;
};

} // namespace Kelvo
