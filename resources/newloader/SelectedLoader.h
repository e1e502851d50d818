#pragma once
// SelectedLoader — loads through whichever loader AppSetting::UseNewRes
// selects, for callers that need only what was loaded: an asset's main
// object, a copy of a template, or the news that a scene is in. Each
// callback runs once, with null (or false) when the load failed.
#include "engine/bundle/BundleAsset.h"

#include <functional>
#include <memory>
#include <string>

namespace Kelvo {
class AudioClip;
class SceneObject;
} // namespace Kelvo

namespace Framework {

class SelectedLoader {
public:
    using AssetDone = std::function<void(std::shared_ptr<Kelvo::BundleAsset> mainObject)>;
    using ObjectDone = std::function<void(Kelvo::SceneObject* copy)>;
    using SceneDone = std::function<void(bool loaded)>;
    using SoundDone = std::function<void(std::shared_ptr<Kelvo::AudioClip> clip)>;
    using Progress = std::function<void(float progress)>;

    // A path as ResLoadHelper::LoadAsset takes it ("UIAtlas/Common.asset").
    // `now`: the old loader starts it ahead of its queue.
    static void LoadAsset(const std::string& path, AssetDone done, bool now = false);
    // "Prefabs/" + name, as ResLoadHelper::LoadPrefab; an active copy.
    static void InstantiatePrefab(const std::string& name, ObjectDone done);
    // A template path without its extension, as ResLoadHelper::LoadPrefabOri.
    static void InstantiatePrefabOri(const std::string& path, ObjectDone done);
    // The same template itself (a TemplateAsset), for callers that make
    // their own copies.
    static void LoadPrefabOri(const std::string& path, AssetDone done);
    // In place of the loaded scenes. `progress` hears the old loader's
    // progress (0 to 1, 1 last); the new loader's package reports none.
    static void LoadScene(const std::string& sceneName, SceneDone done, Progress progress = {});
    // A playable clip of a sound by its path ("audio/once/click.ogg", its own
    // bundle); null after an error line when there is none. Each load holds
    // its bundle until UnloadSound of the same path.
    static void LoadSound(const std::string& path, SoundDone done);
    static void UnloadSound(const std::string& path);
};

} // namespace Framework
