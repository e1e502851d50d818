#include "engine/render/Material.h"

#include <epoxy/gl.h>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Kelvo {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    SetColor("color", Colors::White);
}

std::shared_ptr<Material> Material::Lit(Color color) {
    auto material = std::make_shared<Material>(Shader::Find("Lit"));
    material->setColor(color);
    return material;
}

void Material::SetColor(const std::string& name, Color value) { properties_[name] = value; }

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
    properties_[name] = std::move(value);
}

void Material::SetFloat(const std::string& name, float value) { properties_[name] = value; }

Color Material::GetColor(const std::string& name) const {
    auto found = properties_.find(name);
    if (found == properties_.end()) return Colors::White;
    const Color* value = std::get_if<Color>(&found->second);
    return value ? *value : Colors::White;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto found = properties_.find(name);
    if (found == properties_.end()) return nullptr;
    const auto* value = std::get_if<std::shared_ptr<Texture>>(&found->second);
    return value ? *value : nullptr;
}

float Material::GetFloat(const std::string& name) const {
    auto found = properties_.find(name);
    if (found == properties_.end()) return 0;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : 0;
}

bool Material::Apply() {
    if (!shader_ || !shader_->Use()) return false;
    int unit = 0;
    bool boundMain = false;
    for (const auto& [name, property] : properties_) {
        const int location = shader_->UniformLocation(name);
        if (location < 0) continue;
        if (const Color* c = std::get_if<Color>(&property)) {
            glUniform4f(location, c->r, c->g, c->b, c->a);
        } else if (const float* f = std::get_if<float>(&property)) {
            glUniform1f(location, *f);
        } else {
            const auto& texture = std::get<std::shared_ptr<Texture>>(property);
            (texture ? texture : Texture::White())->Bind(unit);
            glUniform1i(location, unit++);
            boundMain = boundMain || name == "mainTexture";
        }
    }
    if (!boundMain) {
        const int location = shader_->UniformLocation("mainTexture");
        if (location >= 0) {
            Texture::White()->Bind(unit);
            glUniform1i(location, unit);
        }
    }
    return true;
}

} // namespace Kelvo
