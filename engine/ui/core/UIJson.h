#pragma once
// JSON for the values UI templates hold: text enums by name, and sprites,
// atlases, textures and materials by resource name (see SpriteLibrary,
// UIMaterials).
// null, or a name that is not found (logged), is no resource.
#include <memory>

#include "engine/io/KelvoJson.h"
#include "engine/text/TextGenerationSettings.h"

namespace Kelvo {

class Material;
class Sprite;
class SpriteAtlas;
class Texture;

NLOHMANN_JSON_SERIALIZE_ENUM(TextAnchor, {{TextAnchor::UpperLeft, "UpperLeft"},
                                          {TextAnchor::UpperCenter, "UpperCenter"},
                                          {TextAnchor::UpperRight, "UpperRight"},
                                          {TextAnchor::MiddleLeft, "MiddleLeft"},
                                          {TextAnchor::MiddleCenter, "MiddleCenter"},
                                          {TextAnchor::MiddleRight, "MiddleRight"},
                                          {TextAnchor::LowerLeft, "LowerLeft"},
                                          {TextAnchor::LowerCenter, "LowerCenter"},
                                          {TextAnchor::LowerRight, "LowerRight"}})
NLOHMANN_JSON_SERIALIZE_ENUM(FontStyle, {{FontStyle::Normal, "Normal"},
                                         {FontStyle::Bold, "Bold"},
                                         {FontStyle::Italic, "Italic"},
                                         {FontStyle::BoldAndItalic, "BoldAndItalic"}})
NLOHMANN_JSON_SERIALIZE_ENUM(HorizontalWrapMode, {{HorizontalWrapMode::Wrap, "Wrap"},
                                                  {HorizontalWrapMode::Overflow, "Overflow"}})
NLOHMANN_JSON_SERIALIZE_ENUM(VerticalWrapMode, {{VerticalWrapMode::Truncate, "Truncate"},
                                                {VerticalWrapMode::Overflow, "Overflow"}})

void to_json(Json& json, const std::shared_ptr<Sprite>& sprite);
void from_json(const Json& json, std::shared_ptr<Sprite>& sprite);
void to_json(Json& json, const std::shared_ptr<SpriteAtlas>& atlas);
void from_json(const Json& json, std::shared_ptr<SpriteAtlas>& atlas);
void to_json(Json& json, const std::shared_ptr<Texture>& texture);
void from_json(const Json& json, std::shared_ptr<Texture>& texture);
void to_json(Json& json, const std::shared_ptr<Material>& material);
void from_json(const Json& json, std::shared_ptr<Material>& material);

} // namespace Kelvo
