#include "resources/assetbundle/LoadHelper.h"

#include "app/framework/module/GameFrameEntry.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "resources/assetbundle/AssetbundleModule.h"

namespace Framework {

namespace {
AssetbundleModule& Module() { return GameFrameEntry::GetModule<AssetbundleModule>(); }

// Takes an id, hands it out first, then starts the load.
template <class Start> void WithId(LoadHelper::IdCallback LoadTakId, Start start) {
    const int id = LoadHelper::NextLoadId();
    if (LoadTakId) LoadTakId(id);
    start(id);
}
} // namespace

int LoadHelper::NextLoadId() {
    loadIdCounter = loadIdCounter + 1 == 2147483647 ? 0 : loadIdCounter + 1;
    return loadIdCounter;
}

std::string LoadHelper::AssetNameOf(const std::string& path) {
    const std::string last = AssetbundleModule::LastSegment(path);
    return last.substr(0, last.find('.'));
}

void LoadHelper::LoadPrefab(const std::string& PrefabsName, std::function<void(int, Kelvo::SceneObject*)> CallBack, IdCallback LoadTakId) {
    WithId(std::move(LoadTakId), [&](int id) {
        Module().SynLoadPrefab("Prefabs/" + PrefabsName, [id, CallBack](Kelvo::SceneObject* copy) {
            if (CallBack) CallBack(id, copy);
        });
    });
}

void LoadHelper::LoadModelPrefab(const std::string& PrefabsName, std::function<void(int, Kelvo::SceneObject*)> CallBack, IdCallback LoadTakId) {
    WithId(std::move(LoadTakId), [&](int id) {
        Module().SynLoadPrefab("Model/" + PrefabsName, [id, CallBack](Kelvo::SceneObject* copy) {
            if (CallBack) CallBack(id, copy);
        });
    });
}

void LoadHelper::LoadTexture(const std::string& assetBundleName, std::function<void(int, std::shared_ptr<Kelvo::Texture>)> CallBack,
                             IdCallback LoadTakId) {
    WithId(std::move(LoadTakId), [&](int id) {
        Module().SynLoadAsset<Kelvo::TextureAsset>("Textures/" + assetBundleName + ".png", AssetbundleModule::LastSegment(assetBundleName),
                                                   [id, CallBack](std::shared_ptr<Kelvo::TextureAsset> asset) {
                                                       if (CallBack) CallBack(id, asset ? asset->texture() : nullptr);
                                                   });
    });
}

void LoadHelper::LoadSprite(const std::string& assetBundleName, std::function<void(std::shared_ptr<Kelvo::Sprite>)> result) {
    if (auto cached = Module().GetSprite(assetBundleName)) {
        if (result) result(cached);
        return;
    }
    Module().SynLoadAsset<Kelvo::TextureAsset>(
        "Textures/" + assetBundleName + ".png", AssetbundleModule::LastSegment(assetBundleName),
        [assetBundleName, result](std::shared_ptr<Kelvo::TextureAsset> asset) {
            std::shared_ptr<Kelvo::Sprite> sprite;
            if (asset && asset->texture()) {
                const auto& texture = asset->texture();
                sprite = Kelvo::Sprite::Create(texture->name(), texture,
                                               Kelvo::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                                               {0, 0});
                Module().AddSprite(assetBundleName, sprite);
            }
            if (result) result(sprite);
        });
}

void LoadHelper::LoadTexture2DForAtlas(const std::string& uiAtlas, const std::string& spriteName,
                                       std::function<void(std::shared_ptr<Kelvo::Texture>)> result) {
    // One key per atlas and sprite: sprites of one name in two atlases differ.
    const std::string key = uiAtlas + "/" + spriteName;
    if (auto cached = Module().GetTexture2D(key)) {
        if (result) result(cached);
        return;
    }
    Module().SynLoadSpriteAtlas(uiAtlas, [key, spriteName, result](std::shared_ptr<Kelvo::SpriteAtlas> atlas) {
        auto texture = atlas ? atlas->CutTexture(spriteName) : nullptr;
        if (!texture) {
            if (result) result(nullptr);
            return;
        }
        Module().AddGetTexture2D(key, texture);
        if (result) result(texture);
    });
}

} // namespace Framework
