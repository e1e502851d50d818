#pragma once
// ResourcesInfo — the handle of one loaded bundle, shared by every old-loader
// caller of that bundle: its main object, copies of an object template,
// sprites, further assets by name and the extra arguments of the load.
// Releasing it (ResourcesModule::UnloadUnusedBundle) gives the loader's one
// reference back to the bundle manager. A failed load hands out no handle.
#include "framework/core/AnyValue.h"
#include "engine/bundle/AssetBundle.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace Kelvo {
class SceneObject;
class Sprite;
class Texture;
} // namespace Kelvo

namespace Framework {

class ResourcesInfo {
public:
    using OnUnloadedHandler = std::function<void(ResourcesInfo&)>;

    ResourcesInfo() = default;
    ResourcesInfo(const ResourcesInfo&) = delete;
    ResourcesInfo& operator=(const ResourcesInfo&) = delete;

    const std::shared_ptr<Kelvo::AssetBundle>& MyAssetBundle() const { return myAssetBundle_; }
    void SetAssetBundle(std::shared_ptr<Kelvo::AssetBundle> bundle) { myAssetBundle_ = std::move(bundle); }
    const std::string& bundleName() const { return bundleName_; }
    void SetBundleName(std::string name) { bundleName_ = std::move(name); }

    // The bundle's first asset, loaded on first use; null when released or empty.
    std::shared_ptr<Kelvo::BundleAsset> mainObject();
    // A copy of the main object template named exactly as the template; null
    // when the main object is not a template.
    Kelvo::SceneObject* Instantiate(bool active = true);
    // A copy of the template named as the template says; null for none.
    static Kelvo::SceneObject* InstantiateTemplate(const std::shared_ptr<Kelvo::BundleAsset>& asset, bool active);
    Kelvo::SceneObject* Instantiate(const glm::vec3& position, const glm::quat& rotation, bool active);
    // A sprite over the whole main texture; the first pivot asked for sticks.
    std::shared_ptr<Kelvo::Sprite> LoadSprite(float pivotX, float pivotY);
    // The pixels of one sprite of the main atlas as a texture; the first one cut sticks.
    std::shared_ptr<Kelvo::Texture> LoadTextureForAtlas(const std::string& spriteName);
    template <class T> std::shared_ptr<T> LoadAsset(const std::string& assetName) {
        return myAssetBundle_ ? myAssetBundle_->LoadAsset<T>(assetName) : nullptr;
    }

    // ---- the load's extra arguments ------------------------------------------
    const EventArgs& args() const { return args_; }
    void SetArgs(EventArgs args) { args_ = std::move(args); }
    template <class T> const T* GetArg() const {
        for (const auto& arg : args_)
            if (const T* value = arg.TryGet<T>()) return value;
        return nullptr;
    }
    // Null past the end or for an empty element; another type is a caller's
    // mistake and throws.
    template <class T> const T* GetArg(int index) const;

    bool isReady = false;
    bool isReleased() const { return isReleased_; }
    // Clears the bundle, sprite, arguments and main object; with notify the
    // loader is told (once) and gives its bundle reference back.
    void Release(bool notify);
    OnUnloadedHandler onUnloaded;

private:
    bool isReleased_ = false;
    std::shared_ptr<Kelvo::AssetBundle> myAssetBundle_;
    std::string bundleName_;
    std::shared_ptr<Kelvo::BundleAsset> mainObjectCache_;
    std::shared_ptr<Kelvo::Sprite> cachedSprite_;
    EventArgs args_;
    std::shared_ptr<Kelvo::Texture> cachedAtlasTexture_;
};

template <class T> const T* ResourcesInfo::GetArg(int index) const {
    if (index < 0 || index >= static_cast<int>(args_.size()) || args_[index].IsNull()) return nullptr;
    if (const T* value = args_[index].TryGet<T>()) return value;
    throw std::bad_cast();
}

} // namespace Framework
