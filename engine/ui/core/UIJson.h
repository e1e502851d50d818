#pragma once
// JSON for the resources UI templates name: sprites, atlases, textures and
// materials by resource name (see SpriteLibrary, UIMaterials). The text enums
// go by name too (TextGenerationSettings.h).
// null, or a name that is not found (logged), is no resource.
#include <memory>

#include "engine/io/KelvoJson.h"
#include "engine/text/TextGenerationSettings.h"

namespace Kelvo {

class Material;
class Sprite;
class SpriteAtlas;
class Texture;

void to_json(Json& json, const std::shared_ptr<Sprite>& sprite);
void from_json(const Json& json, std::shared_ptr<Sprite>& sprite);
void to_json(Json& json, const std::shared_ptr<SpriteAtlas>& atlas);
void from_json(const Json& json, std::shared_ptr<SpriteAtlas>& atlas);
void to_json(Json& json, const std::shared_ptr<Texture>& texture);
void from_json(const Json& json, std::shared_ptr<Texture>& texture);
void to_json(Json& json, const std::shared_ptr<Material>& material);
void from_json(const Json& json, std::shared_ptr<Material>& material);

} // namespace Kelvo
