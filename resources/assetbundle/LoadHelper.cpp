#include "resources/assetbundle/LoadHelper.h"

#include "app/framework/log/CLog.h"
#include "app/framework/module/GameFrameEntry.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "resources/assetbundle/AssetbundleModule.h"

namespace Framework {

AssetbundleModule& LoadHelper::Module() { return GameFrameEntry::GetModule<AssetbundleModule>(); }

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

std::shared_ptr<Kelvo::Sprite> LoadHelper::SpriteOverTexture(const std::shared_ptr<Kelvo::Texture>& texture) {
    if (!texture) return nullptr;
    return Kelvo::Sprite::Create(texture->name(), texture,
                                 Kelvo::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0, 0});
}

void LoadHelper::SpriteFrom(const std::string& bundlePath, const std::string& assetName, const std::string& key,
                            std::function<void(std::shared_ptr<Kelvo::Sprite>)> result) {
    if (auto cached = Module().GetSprite(key)) {
        if (result) result(cached);
        return;
    }
    Module().SynLoadAsset<Kelvo::TextureAsset>(bundlePath, assetName, [key, result](std::shared_ptr<Kelvo::TextureAsset> asset) {
        auto sprite = SpriteOverTexture(asset ? asset->texture() : nullptr);
        if (sprite) Module().AddSprite(key, sprite);
        if (result) result(sprite);
    });
}

void LoadHelper::LoadSprite(const std::string& assetBundleName, std::function<void(std::shared_ptr<Kelvo::Sprite>)> result) {
    SpriteFrom("Textures/" + assetBundleName + ".png", AssetbundleModule::LastSegment(assetBundleName), assetBundleName, std::move(result));
}

void LoadHelper::LoadSpriteForAll(const std::string& assetBundleName, std::function<void(std::shared_ptr<Kelvo::Sprite>)> result) {
    const std::string last = AssetbundleModule::LastSegment(assetBundleName);
    const auto dot = last.rfind('.');
    if (dot == std::string::npos) {
        CLog::Error("图片路径没有扩展名[" + assetBundleName + "]");
        if (result) result(nullptr);
        return;
    }
    SpriteFrom(assetBundleName, last.substr(0, dot), assetBundleName, std::move(result));
}

void LoadHelper::LoadScene(const std::string& sceneName, std::function<void(int)> CallBack, IdCallback LoadTakId, bool isAdditive,
                           std::function<void(float)> cbProgress) {
    WithId(std::move(LoadTakId), [&](int id) {
        Module().SynLoadScene(sceneName, isAdditive, [id, CallBack](const std::string&) {
            if (CallBack) CallBack(id);
        }, std::move(cbProgress));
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

// ---- awaitable forms: the callback forms, completing a task -----------------------

namespace {
template <class T> std::pair<LoadTaskPtr<T>, std::function<void(T)>> NewTask() {
    auto task = std::make_shared<LoadTask<T>>();
    return {task, [task](T result) { task->Complete(std::move(result)); }};
}
} // namespace

LoadTaskPtr<Kelvo::SceneObject*> LoadHelper::LoadPrefab(const std::string& PrefabsName) {
    auto [task, complete] = NewTask<Kelvo::SceneObject*>();
    LoadPrefab(PrefabsName, [complete](int, Kelvo::SceneObject* copy) { complete(copy); });
    return task;
}

LoadTaskPtr<Kelvo::SceneObject*> LoadHelper::LoadModelPrefab(const std::string& PrefabsName) {
    auto [task, complete] = NewTask<Kelvo::SceneObject*>();
    LoadModelPrefab(PrefabsName, [complete](int, Kelvo::SceneObject* copy) { complete(copy); });
    return task;
}

LoadTaskPtr<std::shared_ptr<Kelvo::Texture>> LoadHelper::LoadTexture(const std::string& assetBundleName) {
    auto [task, complete] = NewTask<std::shared_ptr<Kelvo::Texture>>();
    LoadTexture(assetBundleName, [complete](int, std::shared_ptr<Kelvo::Texture> texture) { complete(std::move(texture)); });
    return task;
}

LoadTaskPtr<std::shared_ptr<Kelvo::Sprite>> LoadHelper::LoadSprite(const std::string& assetBundleName) {
    auto [task, complete] = NewTask<std::shared_ptr<Kelvo::Sprite>>();
    LoadSprite(assetBundleName, complete);
    return task;
}

LoadTaskPtr<std::shared_ptr<Kelvo::Sprite>> LoadHelper::LoadSpriteForAll(const std::string& assetBundleName) {
    auto [task, complete] = NewTask<std::shared_ptr<Kelvo::Sprite>>();
    LoadSpriteForAll(assetBundleName, complete);
    return task;
}

LoadTaskPtr<std::shared_ptr<Kelvo::Texture>> LoadHelper::LoadTexture2DForAtlas(const std::string& uiAtlas, const std::string& spriteName) {
    auto [task, complete] = NewTask<std::shared_ptr<Kelvo::Texture>>();
    LoadTexture2DForAtlas(uiAtlas, spriteName, complete);
    return task;
}

LoadTaskPtr<bool> LoadHelper::LoadScene(const std::string& sceneName, bool isAdditive, std::function<void(float)> cbProgress) {
    auto task = std::make_shared<LoadTask<bool>>();
    Module().SynLoadScene(sceneName, isAdditive, [task](const std::string& active) { task->Complete(!active.empty()); },
                          std::move(cbProgress));
    return task;
}

} // namespace Framework
