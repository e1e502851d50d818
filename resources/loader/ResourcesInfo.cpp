/*
 * Serves what a loaded bundle holds from one lazily loaded main object. The copy, sprite and atlas
 * methods all go through mainObject() and cast the result to the asset type they need, so a bundle
 * of another kind gives null. Results are cached in the handle, and Release ends the handle's use.
 */
#include "resources/loader/ResourcesInfo.h"

#include "framework/log/CLog.h"
#include "data/helpers/Utils.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Framework {

namespace {
// The name written in the template, without the "(Clone)" a copy gets.
std::string TemplateName(const Kelvo::TemplateAsset& asset) {
    // A missing or non-string "name" falls back to the asset's own name.
    const auto& root = asset.source()->root();
    return root.contains("name") && root["name"].is_string() ? root["name"].get<std::string>() : asset.name();
}
} // namespace

std::shared_ptr<Kelvo::BundleAsset> ResourcesInfo::mainObject() {
    if (mainObjectCache_ || !isReady) return mainObjectCache_;
    if (!myAssetBundle_) {
        CLog::Log(LogTAG::AssetBundles, "LoadrID" + bundleName_ + "异常");
        return nullptr;
    }
    const auto names = myAssetBundle_->GetAllAssetNames();
    // An empty bundle or a failed load leaves the cache null, so the next call tries again.
    if (!names.empty()) mainObjectCache_ = myAssetBundle_->LoadAsset(names.front());
    return mainObjectCache_;
}

Kelvo::SceneObject* ResourcesInfo::Instantiate(bool active) { return InstantiateTemplate(mainObject(), active); }

Kelvo::SceneObject* ResourcesInfo::InstantiateTemplate(const std::shared_ptr<Kelvo::BundleAsset>& main, bool active) {
    const auto asset = std::dynamic_pointer_cast<Kelvo::TemplateAsset>(main);
    if (!asset || !asset->alive()) return nullptr;
    Utils::ResetShader(asset.get());
    Kelvo::SceneObject* copy = Kelvo::Object::Instantiate(*asset->source());
    if (!copy) return nullptr;
    copy->SetActive(active);
    // Set after the copy is made, replacing the name the engine gave it.
    copy->setName(TemplateName(*asset));
    return copy;
}

Kelvo::SceneObject* ResourcesInfo::Instantiate(const glm::vec3& position, const glm::quat& rotation, bool active) {
    const auto asset = std::dynamic_pointer_cast<Kelvo::TemplateAsset>(mainObject());
    if (!asset || !asset->alive()) return nullptr;
    Utils::ResetShader(asset.get());
    Kelvo::SceneObject* copy = Kelvo::Object::Instantiate(*asset->source(), position, rotation);
    if (!copy) return nullptr;
    copy->SetActive(active);
    copy->setName(TemplateName(*asset));
    return copy;
}

// The cache is tested before the pivot is looked at. A 256 x 128 texture gives the rect 0, 0, 256,
// 128.
std::shared_ptr<Kelvo::Sprite> ResourcesInfo::LoadSprite(float pivotX, float pivotY) {
    if (cachedSprite_) return cachedSprite_;
    const auto asset = std::dynamic_pointer_cast<Kelvo::TextureAsset>(mainObject());
    if (!asset || !asset->texture()) return nullptr;
    const auto& texture = asset->texture();
    cachedSprite_ = Kelvo::Sprite::Create(texture->name(), texture,
                                          Kelvo::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                                          {pivotX, pivotY});
    return cachedSprite_;
}

std::shared_ptr<Kelvo::Texture> ResourcesInfo::LoadTextureForAtlas(const std::string& spriteName) {
    if (cachedAtlasTexture_) return cachedAtlasTexture_;
    const auto atlas = std::dynamic_pointer_cast<Kelvo::SpriteAtlas>(mainObject());
    if (!atlas) return nullptr;
    // A null cut is not remembered, so a later call may ask for another sprite.
    cachedAtlasTexture_ = atlas->CutTexture(spriteName);
    return cachedAtlasTexture_;
}

void ResourcesInfo::Release(bool notify) {
    myAssetBundle_.reset();
    cachedSprite_.reset();
    args_.clear();
    mainObjectCache_.reset();
    if (notify && onUnloaded) {
        // Moved out and cleared before the call, so a Release from inside the handler finds
        // nothing to call and the loader is told once. The bundle and main object are already gone
        // from the handle by then.
        auto handler = std::move(onUnloaded);
        onUnloaded = nullptr;
        handler(*this);
    }
    // Without notify the handler is dropped unheard.
    onUnloaded = nullptr;
    isReleased_ = true;
}

} // namespace Framework
