#pragma once
// Kelvo::SpriteRenderer — draws a sprite as a quad in its object's XY plane,
// tinted by a colour and blended over what is behind it. Sprites draw after
// the meshes of a camera, ordered by sorting layer, then sorting order, then
// from far to near.
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Record.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Kelvo {

class Sprite;

class SpriteRenderer final : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Colors::White;
    bool flipX = false;
    bool flipY = false;
    int sortingLayerID = 0; // see SortingLayer
    int sortingOrder = 0;   // within the layer; higher draws on top

    std::string sortingLayerName() const;
    // An unknown name selects the Default layer.
    void setSortingLayerName(const std::string& name);

    static const std::vector<SpriteRenderer*>& enabledRenderers();

    KELVO_FIELDS(SpriteRenderer, color, flipX, flipY, sortingLayerID, sortingOrder)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Kelvo
