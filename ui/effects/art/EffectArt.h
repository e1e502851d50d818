#pragma once
// EffectArt — the pictures effects are made of, drawn by code into one
// texture the first time they are needed and registered with the sprite
// library as the atlas "Effect", so templates name them "Effect/Glow".
// All are white shapes with soft alpha (tinted by the particles), except
// "Coin", which keeps its own gold.
//
//   Glow   soft round light          Puff   cloudy blob
//   Spark  four-pointed glint        Dot    small round disc
//   Star   five-pointed star         Rays   twelve soft light rays
//   Ring   thin soft ring            Coin   gold coin with a rim
//   Beam   long soft vertical light, for line effects (32 x 256 pixels)
#include <memory>
#include <string>

namespace Kelvo {
class Sprite;
class SpriteAtlas;
class Texture;
} // namespace Kelvo

namespace Framework {

class EffectArt {
public:
    static constexpr const char* AtlasName = "Effect";

    // Draws the atlas once and (again, after a sprite-library reset)
    // registers it.
    static void Register();
    static std::shared_ptr<Kelvo::SpriteAtlas> Atlas();
    // A sprite by its short name ("Glow"), or null with an error line.
    static std::shared_ptr<Kelvo::Sprite> Sprite(const std::string& name);
    static std::shared_ptr<Kelvo::Texture> Texture();
};

} // namespace Framework
