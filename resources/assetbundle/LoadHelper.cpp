/*
 * Turns short names into the bundle paths and asset names that AssetbundleModule expects, and
 * passes the loads on to it. The callback loads for prefabs, textures and scenes go through WithId
 * straight to the module's callback methods, while those for sprites and atlas textures wrap their
 * awaitable overloads with Deliver. SpriteFrom and LoadTexture2DForAtlas look in the module's
 * caches before they load and fill them when a load succeeds.
 */
#include "resources/assetbundle/LoadHelper.h"

#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "resources/assetbundle/AssetbundleModule.h"

namespace Framework {

AssetbundleModule& LoadHelper::Module() { return GameFrameEntry::GetModule<AssetbundleModule>(); }

namespace {
// The callback form of an awaitable load: result hears the task's end.
template <class T> void Deliver(const LoadTaskPtr<T>& task, std::function<void(T)> result) {
    // The cast holds because the callback is registered on this very task, a LoadTask<T>. A task
    // that has already ended calls result before Deliver returns.
    task->OnCompleted([result = std::move(result)](Kelvo::AsyncOperation& done) {
        if (result) result(static_cast<LoadTask<T>&>(done).Result);
    });
}
// Gives a cached or failed answer the same form as a real load: the task has ended before the
// caller sees it.
template <class T> LoadTaskPtr<T> Done(T result) {
    auto task = std::make_shared<LoadTask<T>>();
    task->Complete(std::move(result));
    return task;
}
} // namespace

int LoadHelper::NextLoadId() {
    // The wrap is tested before the store: 2147483645 gives 2147483646, and the next call gives 0.
    // Counting up from 0, the addition therefore never overflows.
    loadIdCounter = loadIdCounter + 1 == 2147483647 ? 0 : loadIdCounter + 1;
    return loadIdCounter;
}

std::string LoadHelper::AssetNameOf(const std::string& path) {
    const std::string last = AssetbundleModule::LastSegment(path);
    // "UI/icon.big.png" gives "icon". Without a dot, find returns npos and substr keeps the whole
    // segment.
    return last.substr(0, last.find('.'));
}

void LoadHelper::LoadPrefab(const std::string& PrefabsName, std::function<void(int, Kelvo::SceneObject*)> CallBack, IdCallback LoadTakId) {
    // WithId runs the outer lambda before it returns, so capturing by reference is enough there.
    // The inner one can outlive this call and needs its own copies of id and CallBack.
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
        // Only the bundle path gets the folder and extension: "Icon/Star" asks for the asset
        // "Star" in "Textures/Icon/Star.png".
        Module().SynLoadAsset<Kelvo::TextureAsset>("Textures/" + assetBundleName + ".png", AssetbundleModule::LastSegment(assetBundleName),
                                                   [id, CallBack](std::shared_ptr<Kelvo::TextureAsset> asset) {
                                                       // A failed load still reports its id, with a null
                                                       // texture, so the caller can match it to the
                                                       // request.
                                                       if (CallBack) CallBack(id, asset ? asset->texture() : nullptr);
                                                   });
    });
}

std::shared_ptr<Kelvo::Sprite> LoadHelper::SpriteOverTexture(const std::shared_ptr<Kelvo::Texture>& texture) {
    if (!texture) return nullptr;
    return Kelvo::Sprite::Create(texture->name(), texture,
                                 Kelvo::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0, 0});
}

LoadTaskPtr<std::shared_ptr<Kelvo::Sprite>> LoadHelper::SpriteFrom(const std::string& bundlePath, const std::string& assetName,
                                                                    const std::string& key) {
    // The cache gives null for a sprite the engine has destroyed, so such a key is loaded and
    // stored anew.
    if (auto cached = Module().GetSprite(key)) return Done(std::move(cached));
    return MapTask(Module().LoadAsset<Kelvo::TextureAsset>(bundlePath, assetName), [key](const std::shared_ptr<Kelvo::TextureAsset>& asset) {
        auto sprite = SpriteOverTexture(asset ? asset->texture() : nullptr);
        // A failure is not stored, so the next call for this key tries the load again.
        if (sprite) Module().AddSprite(key, sprite);
        return sprite;
    });
}


void LoadHelper::LoadSprite(const std::string& assetBundleName, std::function<void(std::shared_ptr<Kelvo::Sprite>)> result) {
    // A single argument selects the awaitable overload, so this does not call itself.
    Deliver(LoadSprite(assetBundleName), std::move(result));
}

void LoadHelper::LoadSpriteForAll(const std::string& assetBundleName, std::function<void(std::shared_ptr<Kelvo::Sprite>)> result) {
    Deliver(LoadSpriteForAll(assetBundleName), std::move(result));
}

void LoadHelper::LoadScene(const std::string& sceneName, std::function<void(int)> CallBack, IdCallback LoadTakId, bool isAdditive,
                           std::function<void(float)> cbProgress) {
    WithId(std::move(LoadTakId), [&](int id) {
        // The scene name, empty on failure, is dropped here: CallBack gets the same id either way.
        // Callers that need the outcome use the awaitable form, whose Result is a bool.
        Module().SynLoadScene(sceneName, isAdditive, [id, CallBack](const std::string&) {
            if (CallBack) CallBack(id);
        }, std::move(cbProgress));
    });
}

void LoadHelper::LoadTexture2DForAtlas(const std::string& uiAtlas, const std::string& spriteName,
                                       std::function<void(std::shared_ptr<Kelvo::Texture>)> result) {
    Deliver(LoadTexture2DForAtlas(uiAtlas, spriteName), std::move(result));
}

// ---- awaitable forms: the module's awaitable loads, past its asset cache --------------

LoadTaskPtr<Kelvo::SceneObject*> LoadHelper::LoadPrefab(const std::string& PrefabsName) { return Module().LoadPrefab("Prefabs/" + PrefabsName); }

LoadTaskPtr<Kelvo::SceneObject*> LoadHelper::LoadModelPrefab(const std::string& PrefabsName) {
    return Module().LoadPrefab("Model/" + PrefabsName);
}

LoadTaskPtr<std::shared_ptr<Kelvo::Texture>> LoadHelper::LoadTexture(const std::string& assetBundleName) {
    return MapTask(Module().LoadAsset<Kelvo::TextureAsset>("Textures/" + assetBundleName + ".png", AssetbundleModule::LastSegment(assetBundleName)),
                   [](const std::shared_ptr<Kelvo::TextureAsset>& asset) { return asset ? asset->texture() : nullptr; });
}

LoadTaskPtr<std::shared_ptr<Kelvo::Sprite>> LoadHelper::LoadSprite(const std::string& assetBundleName) {
    // The cache key is the short name, without the folder and extension added to the bundle path.
    return SpriteFrom("Textures/" + assetBundleName + ".png", AssetbundleModule::LastSegment(assetBundleName), assetBundleName);
}

LoadTaskPtr<std::shared_ptr<Kelvo::Sprite>> LoadHelper::LoadSpriteForAll(const std::string& assetBundleName) {
    const std::string last = AssetbundleModule::LastSegment(assetBundleName);
    // The dot is sought in the last segment only, so one in a folder name does not count. The last
    // dot decides, unlike in AssetNameOf: "Textures/icon.big.png" gives "icon.big".
    const auto dot = last.rfind('.');
    if (dot == std::string::npos) {
        CLog::Error("图片路径没有扩展名[" + assetBundleName + "]");
        return Done<std::shared_ptr<Kelvo::Sprite>>(nullptr);
    }
    // The whole path is the key here, so "Textures/Icon.png" and LoadSprite's "Icon" are separate
    // entries in the one sprite cache.
    return SpriteFrom(assetBundleName, last.substr(0, dot), assetBundleName);
}

LoadTaskPtr<std::shared_ptr<Kelvo::Texture>> LoadHelper::LoadTexture2DForAtlas(const std::string& uiAtlas, const std::string& spriteName) {
    // One key per atlas and sprite: sprites of one name in two atlases differ.
    const std::string key = uiAtlas + "/" + spriteName;
    if (auto cached = Module().GetTexture2D(key)) return Done(std::move(cached));
    return MapTask(Module().LoadSpriteAtlas(uiAtlas), [key, spriteName](const std::shared_ptr<Kelvo::SpriteAtlas>& atlas) {
        // Both a missing atlas and a null cut end as a null result and leave the cache untouched,
        // so a later call tries again.
        auto texture = atlas ? atlas->CutTexture(spriteName) : nullptr;
        if (texture) Module().AddGetTexture2D(key, texture);
        return texture;
    });
}

LoadTaskPtr<std::shared_ptr<Kelvo::AudioClip>> LoadHelper::LoadSound(const std::string& assetBundleName) {
    // The clip is not kept in a cache here, so each call asks the module for the sound again.
    return MapTask(Module().LoadAsset<Kelvo::SoundAsset>(assetBundleName, AssetNameOf(assetBundleName)),
                   [](const std::shared_ptr<Kelvo::SoundAsset>& sound) { return ClipOf(sound); });
}

std::shared_ptr<Kelvo::AudioClip> LoadHelper::ClipOf(const std::shared_ptr<Kelvo::SoundAsset>& sound) {
    if (!sound) return nullptr;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(sound->bytes().data());
    // The span carries just a pointer and a length, so the sound has to stay alive while FromBytes
    // reads from it.
    return Kelvo::AudioClip::FromBytes(sound->name(), std::span<const std::uint8_t>(bytes, sound->bytes().size()));
}

LoadTaskPtr<bool> LoadHelper::LoadScene(const std::string& sceneName, bool isAdditive, std::function<void(float)> cbProgress) {
    // No load id is taken for this form; the returned task itself identifies the load.
    return Module().LoadScene(sceneName, isAdditive, std::move(cbProgress));
}

} // namespace Framework
