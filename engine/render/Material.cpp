/*
 * Stores shader parameters by name and uploads them as uniforms. The setters all go through Set,
 * which keeps one typed value per name together with its property id, and Apply later walks that
 * map and matches ids to the program's uniform locations. A getter asked for a value of another
 * type answers as if it had never been set.
 */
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

void Material::Set(const std::string& name, Property value) {
    auto found = properties_.find(name);
    // The id is looked up once, when the name first appears; later sets replace the value and may
    // change its type.
    if (found == properties_.end()) properties_.emplace(name, Entry{Shader::PropertyToID(name), std::move(value)});
    else found->second.value = std::move(value);
}

void Material::SetColor(const std::string& name, Color value) { Set(name, value); }

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
    Set(name, std::move(value));
}

void Material::SetFloat(const std::string& name, float value) { Set(name, value); }

Color Material::GetColor(const std::string& name) const {
    auto found = properties_.find(name);
    if (found == properties_.end()) return Colors::White;
    const Color* value = std::get_if<Color>(&found->second.value);
    return value ? *value : Colors::White;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto found = properties_.find(name);
    if (found == properties_.end()) return nullptr;
    const auto* value = std::get_if<std::shared_ptr<Texture>>(&found->second.value);
    return value ? *value : nullptr;
}

float Material::GetFloat(const std::string& name) const {
    auto found = properties_.find(name);
    if (found == properties_.end()) return 0;
    const float* value = std::get_if<float>(&found->second.value);
    return value ? *value : 0;
}

bool Material::IsPlainColor() const {
    // The constructor puts "color" in and nothing removes entries, so setting one other parameter,
    // even a null texture, makes this false for good.
    return properties_.size() == 1 && std::holds_alternative<Color>(properties_.begin()->second.value) &&
           properties_.begin()->first == "color";
}

bool Material::Apply() { return shader_ && Apply(*shader_); }

bool Material::Apply(Shader& program) {
    // glUniform calls act on the program in use, so this comes before the uploads.
    if (!program.Use()) return false;
    int unit = 0;
    bool boundMain = false;
    static const int mainTextureId = Shader::PropertyToID("mainTexture");
    for (const auto& [name, entry] : properties_) {
        const Property& property = entry.value;
        const int location = program.UniformLocation(entry.id);
        // Skipped before a texture takes a unit, so units stay consecutive: two sampled textures
        // get 0 and 1.
        if (location < 0) continue;
        if (const Color* c = std::get_if<Color>(&property)) {
            glUniform4f(location, c->r, c->g, c->b, c->a);
        } else if (const float* f = std::get_if<float>(&property)) {
            glUniform1f(location, *f);
        } else {
            const auto& texture = std::get<std::shared_ptr<Texture>>(property);
            (texture ? texture : Texture::White())->Bind(unit);
            glUniform1i(location, unit++);
            boundMain = boundMain || entry.id == mainTextureId;
        }
    }
    // Uniform values stay with the program between draws, so without this the sampler would keep
    // the unit an earlier material chose. `unit` is now the first one the loop left free.
    if (!boundMain) {
        const int location = program.UniformLocation(mainTextureId);
        if (location >= 0) {
            Texture::White()->Bind(unit);
            glUniform1i(location, unit);
        }
    }
    return true;
}

} // namespace Kelvo
