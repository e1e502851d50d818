/*
 * Tracks enabled renderers in a static list that OnEnable and OnDisable maintain, and converts a
 * renderer to and from JSON. A mesh is written as its name and a material as its colour alone.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Kelvo {

namespace {

std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

} // namespace

const std::vector<MeshRenderer*>& MeshRenderer::enabledRenderers() { return Registry(); }

void to_json(Json& json, const MeshRenderer& renderer) {
    json = Json::object();
    if (renderer.mesh) json["mesh"] = renderer.mesh->name();
    if (renderer.material) json["color"] = renderer.material->color();
}

void from_json(const Json& json, MeshRenderer& renderer) {
    // Absent fields leave the member as it was, but a name Find cannot resolve sets the mesh to
    // null.
    if (auto mesh = json.find("mesh"); mesh != json.end()) renderer.mesh = Mesh::Find(mesh->get<std::string>());
    if (auto color = json.find("color"); color != json.end()) renderer.material = Material::Lit(color->get<Color>());
}

void MeshRenderer::OnEnable() { Registry().push_back(this); }

void MeshRenderer::OnDisable() { std::erase(Registry(), this); }

} // namespace Kelvo
