/*
 * Writes UI resource references as names and turns names back into shared pointers through the
 * sprite library and the UI materials. An empty pointer becomes JSON null, and JSON that isn't a
 * string reads as an empty pointer instead of failing, so loading always overwrites the target.
 */
#include "engine/ui/core/UIJson.h"

#include "engine/bundle/BundleAsset.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/SpriteLibrary.h"
#include "engine/ui/materials/UIMaterials.h"

namespace Kelvo {

void to_json(Json& json, const std::shared_ptr<Sprite>& sprite) {
    json = sprite ? Json(SpriteLibrary::NameOf(*sprite)) : Json(nullptr);
}
void from_json(const Json& json, std::shared_ptr<Sprite>& sprite) {
    sprite = json.is_string() ? SpriteLibrary::FindSprite(json.get<std::string>()) : nullptr;
}

void to_json(Json& json, const std::shared_ptr<SpriteAtlas>& atlas) {
    json = atlas ? Json(atlas->name()) : Json(nullptr);
}
void from_json(const Json& json, std::shared_ptr<SpriteAtlas>& atlas) {
    atlas = json.is_string() ? SpriteLibrary::FindAtlas(json.get<std::string>()) : nullptr;
    // JSON null is a valid way to say no atlas, so only a name that finds nothing is logged.
    if (json.is_string() && !atlas) Log::Error("[UI] atlas not found: " + json.get<std::string>());
}

void to_json(Json& json, const std::shared_ptr<Texture>& texture) {
    json = texture ? Json(texture->name()) : Json(nullptr);
}
void from_json(const Json& json, std::shared_ptr<Texture>& texture) {
    texture = json.is_string() ? SpriteLibrary::FindTexture(json.get<std::string>()) : nullptr;
}

// Materials are shared resources: a template names one and never owns it.
void to_json(Json& json, const std::shared_ptr<Material>& material) {
    // A material without a registered name is written as null, so that reference doesn't survive
    // saving and loading.
    const std::string name = material ? UIMaterials::NameOf(*material) : "";
    json = name.empty() ? Json(nullptr) : Json(name);
}
void from_json(const Json& json, std::shared_ptr<Material>& material) {
    material = json.is_string() ? UIMaterials::Find(json.get<std::string>()) : nullptr;
}

} // namespace Kelvo
