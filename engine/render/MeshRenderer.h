#pragma once
// Kelvo::MeshRenderer — draws a mesh with a material at its object's world
// placement, for every camera whose culling mask has the object's layer.
#include <memory>
#include <vector>

#include "engine/io/KelvoJson.h"
#include "engine/scene/Component.h"

namespace Kelvo {

class Mesh;
class Material;

class MeshRenderer final : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    // Shared: changing it changes every renderer that uses it.
    std::shared_ptr<Material> material;

    // Enabled renderers on active objects, in no particular order.
    static const std::vector<MeshRenderer*>& enabledRenderers();

    // Template fields: "mesh" names a mesh for Mesh::Find, "color" gives the
    // renderer a Lit material of its own in that colour.
    friend void to_json(Json& json, const MeshRenderer& renderer);
    friend void from_json(const Json& json, MeshRenderer& renderer);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Kelvo
