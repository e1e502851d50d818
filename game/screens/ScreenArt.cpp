#include "game/screens/ScreenArt.h"

#include "framework/log/CLog.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SpriteLibrary.h"
#include "game/widgets/AtlasSprite.h"
#include "resources/newloader/SelectedLoader.h"

#include <functional>
#include <memory>
#include <string>

namespace Proj_vemt::UI::MainMenu {

namespace {

void SetFrom(Kelvo::SpriteAtlas& atlas, Kelvo::Image& image, const std::string& spriteName) {
    image.sprite = atlas.GetSprite(spriteName);
    if (!image.sprite) Framework::CLog::Error("ScreenArt: atlas " + atlas.name() + " has no sprite " + spriteName);
}

} // namespace

void ScreenArt::Apply(Kelvo::SceneObject* root) { Apply(root, {}); }

void ScreenArt::Apply(Kelvo::SceneObject* root, std::function<void()> ready) {
    // The loads still out; the last one to come back (or this call, when
    // none went out) tells `ready`.
    auto pending = std::make_shared<int>(1);
    auto settle = [pending, ready = std::move(ready)] {
        if (--*pending == 0 && ready) ready();
    };
    if (!root) {
        settle();
        return;
    }
    for (AtlasSprite* note : root->GetComponentsInChildren<AtlasSprite>(true)) {
        auto* image = note->GetComponent<Kelvo::Image>();
        if (!image || note->atlasName.empty() || note->spriteName.empty()) continue;
        if (auto atlas = Kelvo::SpriteLibrary::FindAtlas(note->atlasName)) {
            SetFrom(*atlas, *image, note->spriteName);
            continue;
        }
        ++*pending;
        Framework::SelectedLoader::LoadAsset(
            "UIAtlas/" + note->atlasName + ".asset",
            [ref = Kelvo::ObjectRef<Kelvo::Image>(image), atlasName = note->atlasName, spriteName = note->spriteName,
             settle](const std::shared_ptr<Kelvo::BundleAsset>& result) {
                auto atlas = std::dynamic_pointer_cast<Kelvo::SpriteAtlas>(result);
                if (!atlas) {
                    Framework::CLog::Warning("ScreenArt: atlas " + atlasName + " did not load");
                } else {
                    if (!Kelvo::SpriteLibrary::FindAtlas(atlas->name())) Kelvo::SpriteLibrary::RegisterAtlas(atlas);
                    if (Kelvo::Image* live = ref.get()) SetFrom(*atlas, *live, spriteName);
                }
                settle();
            });
    }
    settle();
}

} // namespace Proj_vemt::UI::MainMenu
