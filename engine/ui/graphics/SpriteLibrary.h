#pragma once
// Kelvo::SpriteLibrary — where templates find sprites and textures by name.
// "atlas/sprite" names a sprite of a registered atlas (bundle atlases are
// registered by their loaders); a bare name is looked up in the built-in
// atlas "UI", drawn by code into one texture at first use:
//   "UISprite"    white rounded panel, 10-pixel border for slicing
//   "Background"  white rounded panel with a darker rim, border 12
//   "Knob"        white disc
//   "Checkmark"   white tick
//   "DropdownArrow", "InputFieldBackground", "Square" (plain white)
// Textures are found among the registered ones ("UI" is the built-in
// atlas's own texture), then loaded from
// SetTextureFolder + name + ".png".
#include <filesystem>
#include <memory>
#include <string>

namespace Kelvo {

class Sprite;
class SpriteAtlas;
class Texture;

class SpriteLibrary {
public:
    static void RegisterAtlas(std::shared_ptr<SpriteAtlas> atlas);
    static std::shared_ptr<SpriteAtlas> FindAtlas(const std::string& name);
    // Null (logged) when not found.
    static std::shared_ptr<Sprite> FindSprite(const std::string& name);
    // The name FindSprite knows it by, or its own name when in no atlas.
    static std::string NameOf(const Sprite& sprite);

    static void RegisterTexture(const std::string& name, std::shared_ptr<Texture> texture);
    static void SetTextureFolder(std::filesystem::path folder);
    static std::shared_ptr<Texture> FindTexture(const std::string& name);

    // A sprite over a whole texture, pivot in the centre.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);
    static std::shared_ptr<SpriteAtlas> Builtin();
    // Forgets registered atlases and textures (tests).
    static void Reset();
};

} // namespace Kelvo
