// The sprite, texture, material and geometry half of UIExtension.
#include "ui/widgets/UIExtension.h"

#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "data/settings/AppSetting.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/effects/Shadow.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/materials/UIMaterials.h"
#include "engine/ui/widgets/Button.h"
#include "resources/assetbundle/LoadHelper.h"
#include "resources/newloader/NewResLoadHelper.h"
#include "resources/newloader/SelectedLoader.h"

namespace Framework {

namespace {

// The name goes in as given, so callers pass neither folder nor extension: "Common" gives
// "UIAtlas/Common.spriteatlas".
std::string AtlasPath(const std::string& uiAtlas) { return "UIAtlas/" + uiAtlas + ".spriteatlas"; }

// The completion of an atlas request: the named sprite (or none) for a
// target still alive; a failed load changes nothing.
template <class Target>
SelectedLoader::AssetDone OnAtlasLoaded(Target* target, std::string spriteName, std::string uiAtlas,
                                        std::function<void(Target&)> after = {}) {
    // The callback may run after the caller's strings are gone, so it owns its copies. The target
    // is held as an ObjectRef, not a pointer, so that one destroyed during the load reads as null.
    return [ref = Kelvo::ObjectRef<Target>(target), spriteName = std::move(spriteName), uiAtlas = std::move(uiAtlas),
            after = std::move(after)](const std::shared_ptr<Kelvo::BundleAsset>& result) {
        // Tested before the target, so a failed load is logged even when nobody is left to receive
        // the sprite.
        if (!result) {
            CLog::Warning("图集[" + uiAtlas + "]加载失败");
            return;
        }
        const auto atlas = std::dynamic_pointer_cast<Kelvo::SpriteAtlas>(result);
        Target* live = ref.get();
        // An asset that is not a sprite atlas fails the cast and ends here without a message, the
        // old sprite still in place.
        if (!atlas || !live) return;
        live->sprite = atlas->GetSprite(spriteName);
        // Runs after the assignment, so the hook finds the new sprite on the target. It also runs
        // when the atlas had no sprite of that name.
        if (after) after(*live);
    };
}

std::function<void(Kelvo::Image&)> NativeSizeIf(bool autoSetSize) {
    // The empty function stands for "no hook"; OnAtlasLoaded tests for it before calling.
    if (!autoSetSize) return {};
    return [](Kelvo::Image& image) { image.SetNativeSize(); };
}

// Loaded on first use and kept for the run.
const std::shared_ptr<Kelvo::Material>& GrayMaterial() {
    // The static is set by the first call alone. Whatever that lookup yields, null included, is
    // what later calls get.
    static const auto material = Kelvo::UIMaterials::Find("Materials/UIGray");
    return material;
}
const std::shared_ptr<Kelvo::Material>& MarkGrayMaterial() {
    static const auto material = Kelvo::UIMaterials::Find("Materials/UIMarkGray");
    return material;
}
// Our own copy, since brightness is set on it.
const std::shared_ptr<Kelvo::Material>& LightMaterial() {
    static const std::shared_ptr<Kelvo::Material> material = [] {
        const auto source = Kelvo::UIMaterials::Find("Materials/UILight");
        // A missing source leaves the material null, which SetLight checks before it sets the
        // brightness.
        return source ? Kelvo::UIMaterials::Instantiate(*source) : nullptr;
    }();
    return material;
}
const std::shared_ptr<Kelvo::Material>& FlashMaterial() {
    static const auto material = Kelvo::UIMaterials::Find("Materials/UIFlash");
    return material;
}

// The button's own image, then every active image of its tree (its own again).
void ForButtonImages(Kelvo::Button* button, const std::function<void(Kelvo::Image*)>& apply) {
    // The tree walk yields active images only, so this line is what reaches the image of an
    // inactive button. An active one is handled twice, so apply must give the same result when
    // repeated.
    if (auto* own = button->GetComponent<Kelvo::Image>()) apply(own);
    for (Kelvo::Image* image : button->GetComponentsInChildren<Kelvo::Image>()) apply(image);
}

// A null material means "restore". With switchEffects the effects follow from it: a material turns
// them off, null turns them on. Earlier states are not remembered, so restoring enables each
// effect found, including one that was off before.
void SetTreeMaterial(Kelvo::SceneObject* object, const std::shared_ptr<Kelvo::Material>& material,
                     bool switchEffects) {
    auto apply = [&](Kelvo::Graphic* graphic) {
        if (switchEffects)
            for (Kelvo::Shadow* effect : graphic->GetComponents<Kelvo::Shadow>()) effect->setEnabled(!material);
        graphic->material = material;
    };
    // The material reaches these three kinds of graphic; any other kind in the tree keeps its own.
    for (auto* image : object->GetComponentsInChildren<Kelvo::Image>()) apply(image);
    for (auto* raw : object->GetComponentsInChildren<Kelvo::RawImage>()) apply(raw);
    for (auto* text : object->GetComponentsInChildren<Kelvo::Text>()) apply(text);
}

} // namespace

// ---- atlas sprites -------------------------------------------------------------

void UIExtension::SetSprite(Kelvo::Image* img, const std::string& spriteName, const std::string& uiAtlas,
                            bool autoSetSize) {
    if (!img) return;
    SelectedLoader::LoadAsset(AtlasPath(uiAtlas), OnAtlasLoaded(img, spriteName, uiAtlas, NativeSizeIf(autoSetSize)));
}

void UIExtension::SetSpriteNow(Kelvo::Image* img, const std::string& spriteName, const std::string& uiAtlas,
                               bool autoSetSize) {
    if (!img) return;
    // The final true asks for the immediate form and is the only difference from SetSprite.
    // Failure and a destroyed target are handled by the same callback.
    SelectedLoader::LoadAsset(AtlasPath(uiAtlas), OnAtlasLoaded(img, spriteName, uiAtlas, NativeSizeIf(autoSetSize)), true);
}

void UIExtension::SetSpriteImage(Kelvo::SpriteRenderer* img, const std::string& spriteName, const std::string& uiAtlas) {
    if (!img) return;
    SelectedLoader::LoadAsset(AtlasPath(uiAtlas), OnAtlasLoaded(img, spriteName, uiAtlas));
}

namespace {

template <class Target>
std::shared_ptr<Package::AssetHandle> SetSpriteNewRes(Target* target, const std::string& spriteName, const std::string& uiAtlas,
                                                      std::function<void(Target&)> after, bool autoRelease) {
    // Null comes back both here and for the wrong loader, but only the latter logs an error.
    // Callers must test the handle before using it.
    if (!target) return nullptr;
    if (!AppSetting::UseNewRes) {
        CLog::Error("此接口只支持新资源加载");
        return nullptr;
    }
    auto set = OnAtlasLoaded(target, spriteName, uiAtlas, std::move(after));
    return NewResLoadHelper::LoadAsset(AtlasPath(uiAtlas), [set, autoRelease](const std::shared_ptr<Package::AssetHandle>& handle) {
        set(handle->mainObject);
        // Release comes after set because the sprite is taken from the atlas while the handle
        // still holds it. The test looks at the main object, not the target, so an atlas that
        // arrives after its target has gone is released too. With no main object nothing is
        // released here, whatever autoRelease says.
        if (autoRelease && handle->mainObject) handle->Release();
    });
}

} // namespace

std::shared_ptr<Package::AssetHandle> UIExtension::SetSpriteForNewRes(Kelvo::Image* img, const std::string& spriteName,
                                                                      const std::string& uiAtlas, bool autoSetSize,
                                                                      bool autoRelease) {
    return SetSpriteNewRes(img, spriteName, uiAtlas, NativeSizeIf(autoSetSize), autoRelease);
}

std::shared_ptr<Package::AssetHandle> UIExtension::SetSpriteImageForNewRes(Kelvo::SpriteRenderer* spriteRenderer,
                                                                           const std::string& spriteName,
                                                                           const std::string& uiAtlas, bool, bool autoRelease) {
    return SetSpriteNewRes<Kelvo::SpriteRenderer>(spriteRenderer, spriteName, uiAtlas, {}, autoRelease);
}

// ---- stand-alone textures --------------------------------------------------------

namespace {

// Puts a loaded sprite on the image, when it still exists; no sprite is an error.
std::function<void(std::shared_ptr<Kelvo::Sprite>)> PutSprite(Kelvo::Image* img, const std::string& path, bool autoSetSize) {
    // Shared by both loaders. The path serves only the error text, and a failure is logged even if
    // the image has gone. Unlike an atlas lookup that finds no name, a null sprite never reaches
    // the image, which keeps its old one.
    return [ref = Kelvo::ObjectRef<Kelvo::Image>(img), path, autoSetSize](std::shared_ptr<Kelvo::Sprite> sprite) {
        if (!sprite) {
            CLog::Error("图片加载失败[" + path + "]");
            return;
        }
        Kelvo::Image* image = ref.get();
        if (!image) return;
        image->sprite = std::move(sprite);
        if (autoSetSize) image->SetNativeSize();
    };
}

} // namespace

void UIExtension::SetTexturesSprite(Kelvo::Image* img, const std::string& assetBundleName, bool autoSetSize) {
    if (!img) return;
    auto put = PutSprite(img, assetBundleName, autoSetSize);
    if (!AppSetting::UseNewRes) {
        LoadHelper::LoadSprite(assetBundleName, put);
        return;
    }
    // A new sprite on every call: the package keeps no sprite cache.
    auto handle = GameFrameEntry::GetModule<YOResourcesModule>().GetSpriteByTexture(assetBundleName);
    // The callback is handed to the handle itself, so a strong reference in it could keep the
    // handle alive through its own callback. The local handle ends with this function, so the lock
    // succeeds only while something else still holds the load.
    handle->OnCompleted([put, weak = std::weak_ptr<Package::AssetHandle>(handle)](Kelvo::AsyncOperation&) {
        const auto live = weak.lock();
        // A handle that has gone, or one without an asset, becomes a null texture instead of an
        // early return. That way put still runs and can report the path.
        const auto asset = live ? live->AssetObject<Kelvo::TextureAsset>() : nullptr;
        const auto& texture = asset ? asset->texture() : nullptr;
        put(LoadHelper::SpriteOverTexture(texture));
    });
}

void UIExtension::SetTexturesSpriteForAll(Kelvo::Image* img, const std::string& assetBundleName, bool autoSetSize) {
    if (!img) return;
    LoadHelper::LoadSpriteForAll(assetBundleName, PutSprite(img, assetBundleName, autoSetSize));
}

// Dropping the returned task does not stop the load, since the completion callback keeps its own
// reference to it.
void UIExtension::SetTextures(Kelvo::RawImage* img, const std::string& imgName) { SetTexturesAwait(img, imgName); }

LoadTaskPtr<std::shared_ptr<Kelvo::Texture>> UIExtension::SetTexturesAwait(Kelvo::RawImage* img, const std::string& imgName) {
    auto task = std::make_shared<LoadTask<std::shared_ptr<Kelvo::Texture>>>();
    if (!img) {
        // Completed before it is handed out, so a caller waiting on it is not left hanging.
        task->Complete(nullptr);
        return task;
    }
    // The task completes even when the image was destroyed meanwhile, so waiters still get the
    // texture.
    auto put = [ref = Kelvo::ObjectRef<Kelvo::RawImage>(img), task](std::shared_ptr<Kelvo::Texture> texture) {
        // Must come before Complete: code resumed by the task then finds the texture in place, and
        // the next line moves the pointer away, which would leave null to assign here.
        if (Kelvo::RawImage* image = ref.get()) image->texture = texture;
        task->Complete(std::move(texture));
    };
    if (AppSetting::UseNewRes) {
        auto handle = NewResLoadHelper::LoadTextureAsync(imgName);
        handle->OnCompleted([put, weak = std::weak_ptr<Package::AssetHandle>(handle)](Kelvo::AsyncOperation&) {
            const auto live = weak.lock();
            const auto asset = live ? live->AssetObject<Kelvo::TextureAsset>() : nullptr;
            // Null is passed on as well: it clears the image and ends the task with no texture.
            put(asset ? asset->texture() : nullptr);
        });
        return task;
    }
    LoadHelper::LoadTexture(imgName, [put](int, std::shared_ptr<Kelvo::Texture> texture) { put(std::move(texture)); });
    return task;
}

// ---- shared materials ----------------------------------------------------------

void UIExtension::SetGray(Kelvo::Image* image, bool gray) { image->material = gray ? GrayMaterial() : nullptr; }

void UIExtension::SetGray(Kelvo::SceneObject* object, bool gray) {
    // The true also switches the effects, off for gray and on again for the default material.
    SetTreeMaterial(object, gray ? GrayMaterial() : nullptr, true);
}

void UIExtension::SetGray(Kelvo::Button* button, bool gray) {
    // Only images are touched. The button's texts and raw images keep their material and effects
    // stay as they are; the scene-object form covers those.
    ForButtonImages(button, [gray](Kelvo::Image* image) { SetGray(image, gray); });
}

void UIExtension::SetGrayButton(Kelvo::Button*, bool) {}

void UIExtension::SetGrayByUIMark(Kelvo::Image* image, bool gray) {
    image->material = gray ? MarkGrayMaterial() : nullptr;
}

void UIExtension::SetGrayByUIMark(Kelvo::SceneObject* object, bool gray) {
    // The false leaves the effects in whatever state they are, both when marking and when
    // restoring.
    SetTreeMaterial(object, gray ? MarkGrayMaterial() : nullptr, false);
}

void UIExtension::SetLight(Kelvo::Image* image, bool on, float brightness) {
    // Gray, mark gray, light and flash share the image's one material slot. The last call wins,
    // and switching one off clears whichever is there: SetGray(image, true) followed by
    // SetLight(image, false) ends with the default material.
    if (!on) {
        image->material = nullptr;
        return;
    }
    image->material = LightMaterial();
    // This writes to the shared copy, not to a material of this image: with A lit at 1.5, lighting
    // B at 2 takes A to 2 as well.
    if (image->material) image->material->SetFloat("_Bright", brightness);
}

void UIExtension::SetLight(Kelvo::Button* button, bool on) {
    // No brightness is passed, so the default 1.5 applies. Lighting a button therefore also brings
    // images lit earlier at another value back to 1.5.
    ForButtonImages(button, [on](Kelvo::Image* image) { SetLight(image, on); });
}

void UIExtension::Setflash(Kelvo::Image* image, bool on) { image->material = on ? FlashMaterial() : nullptr; }

void UIExtension::Setflash(Kelvo::Button* button, bool on) {
    ForButtonImages(button, [on](Kelvo::Image* image) { Setflash(image, on); });
}

// The slot is cleared whatever it holds, so gray is removed along with light and flash.
void UIExtension::CloseAllLight(Kelvo::Image* image) { image->material = nullptr; }

// ---- small operations ------------------------------------------------------------

void UIExtension::AlphaUnClick(Kelvo::Button* button) {
    // Only the image on the button's own object gets the threshold. Child images keep theirs, and
    // a button without an image is left unchanged.
    if (auto* image = button->GetComponent<Kelvo::Image>()) image->alphaHitTestMinimumThreshold = 0.3f;
}

void UIExtension::SetDefultFont(Kelvo::Text* text) {
    // A text with a font of its own is left alone, so repeated calls change nothing.
    if (text->font.empty()) text->font = DefaultFontFamily;
}

std::vector<Kelvo::Transform*> UIExtension::GetChildrenTransform(Kelvo::SceneObject* object) {
    std::vector<Kelvo::Transform*> children;
    children.reserve(static_cast<std::size_t>(object->childCount()));
    // The pointers are borrowed from the scene and hold good only while the children live.
    for (int i = 0; i < object->childCount(); ++i) children.push_back(object->GetChild(i)->transform());
    return children;
}

std::array<glm::vec2, 4> UIExtension::GetRect4ScreenPointPoint(Kelvo::RectTransform* rect, Kelvo::Camera* camera) {
    const float w = rect->rect().width;
    const float h = rect->rect().height;
    // Only the size is used, not the rectangle's offset from its origin. A 200 by 100 rectangle
    // gives (-100, 50), (-100, -50), (100, 50), (100, -50). The order runs down the left side,
    // then down the right, so drawing an outline needs the last two swapped.
    const std::array<glm::vec2, 4> corners{glm::vec2(-w / 2, h / 2), glm::vec2(-w / 2, -h / 2), glm::vec2(w / 2, h / 2),
                                           glm::vec2(w / 2, -h / 2)};
    std::array<glm::vec2, 4> screen{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3 world = rect->transform()->TransformPoint({corners[i], 0});
        // The world depth is replaced by 0 before projection, so the points belong to the
        // rectangle flattened onto the plane z = 0.
        const glm::vec3 point = camera->WorldToScreenPoint({world.x, world.y, 0});
        screen[i] = {point.x, point.y};
    }
    return screen;
}

} // namespace Framework
