/*
 * Loads a sprite atlas by name and puts one of its sprites on an image or a sprite renderer once
 * the load is done. The three setters differ in target type, failure text and the arguments they
 * give the loader; each passes a callback made by OnLoaded, which holds the target through an
 * ObjectRef because the target may be gone when the atlas arrives. A null target ends the call
 * before a load is asked for.
 */
#include "game/widgets/AtlasExtension.h"

#include "framework/log/CLog.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/graphics/Image.h"
#include "resources/newloader/SelectedLoader.h"

#include <type_traits>

namespace Proj_vemt {

namespace {

// For example, "HeadAndFrame" becomes "UIAtlas/HeadAndFrame.asset".
std::string AtlasPath(const std::string& atlasName) { return "UIAtlas/" + atlasName + ".asset"; }

template <class Target>
Framework::SelectedLoader::AssetDone OnLoaded(Target* target, std::string spriteName, std::string failure,
                                              bool autoSize) {
    return [ref = Kelvo::ObjectRef<Target>(target), spriteName = std::move(spriteName), failure = std::move(failure),
            autoSize](const std::shared_ptr<Kelvo::BundleAsset>& result) {
        Target* live = ref.get();
        if (!live) return;
        // A failed load only logs, so the target keeps the sprite it had.
        if (!result) {
            Framework::CLog::Warning(failure);
            return;
        }
        const auto& main = result;
        if (!main) return;
        const auto atlas = std::dynamic_pointer_cast<Kelvo::SpriteAtlas>(main);
        // Unlike a failed load, an asset that is not a sprite atlas clears the target's sprite.
        live->sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
        if constexpr (std::is_same_v<Target, Kelvo::Image>) {
            // Has to follow the assignment above, since the native size comes from the sprite the
            // image now holds.
            if (autoSize) live->SetNativeSize();
        } else {
            static_cast<void>(autoSize); // sprite renderers have no native size
        }
    };
}

} // namespace

void AtlasExtension::SetSpriteNew(Kelvo::Image* image, const std::string& spriteName, const std::string& atlasName,
                                  bool autoSize) {
    if (!image) return;
    Framework::SelectedLoader::LoadAsset(AtlasPath(atlasName),
                                         OnLoaded(image, spriteName, "新版图集[" + atlasName + "]加载失败", autoSize));
}

void AtlasExtension::SetSpriteNowNew(Kelvo::Image* image, const std::string& spriteName, const std::string& atlasName,
                                     bool autoSize) {
    if (!image) return;
    Framework::SelectedLoader::LoadAsset(AtlasPath(atlasName),
                                         OnLoaded(image, spriteName, "图集[" + atlasName + "]加载失败", autoSize), true);
}

void AtlasExtension::SetSpriteImageNew(Kelvo::SpriteRenderer* renderer, const std::string& spriteName,
                                       const std::string& atlasName) {
    if (!renderer) return;
    Framework::SelectedLoader::LoadAsset(AtlasPath(atlasName),
                                         OnLoaded(renderer, spriteName, "图集[" + atlasName + "]加载失败", false));
}

} // namespace Proj_vemt
