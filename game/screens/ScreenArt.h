#pragma once
// ScreenArt — puts the atlas sprites a screen's template names on its
// images. A template image carries an AtlasSprite note (atlas and sprite
// name) in place of a sprite reference, because the UI atlases are bundles
// of their own, loaded on demand ("UIAtlas/<atlas>.asset"); an atlas not
// loaded yet arrives a few frames later. Each loaded
// atlas is also registered with the sprite library, so copies made of a
// screen's objects (rows, markers) keep their sprites.
#include <functional>

namespace Kelvo {
class SceneObject;
}

namespace Proj_vemt::UI::MainMenu {

class ScreenArt {
public:
    // Every image under root (root included, inactive ones too) with a note.
    static void Apply(Kelvo::SceneObject* root);
    // The same; `ready` runs once every image has its sprite (or its atlas
    // failed, logged): at once when all atlases are in already.
    static void Apply(Kelvo::SceneObject* root, std::function<void()> ready);
};

} // namespace Proj_vemt::UI::MainMenu
