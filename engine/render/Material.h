#pragma once
// Kelvo::Material — a shader and its named parameters. Each parameter is set
// on the uniform of the same name when the material is applied; the built-in
// shaders read "color" and "mainTexture".
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/render/Color.h"

namespace Kelvo {

class Shader;
class Texture;

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);

    // A "Lit" material of one colour.
    static std::shared_ptr<Material> Lit(Color color = Colors::White);

    const std::shared_ptr<Shader>& shader() const { return shader_; }

    void SetColor(const std::string& name, Color value);
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value);
    void SetFloat(const std::string& name, float value);
    // Defaults for a parameter never set: white, no texture, 0.
    Color GetColor(const std::string& name) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    Color color() const { return GetColor("color"); }
    void setColor(Color value) { SetColor("color", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("mainTexture"); }
    void setMainTexture(std::shared_ptr<Texture> value) { SetTexture("mainTexture", std::move(value)); }

    // Nothing but "color" set: such materials of one shader differ only in
    // a value that instanced drawing passes per instance.
    bool IsPlainColor() const;

    // Uses the shader and uploads every parameter; a texture the shader
    // samples but the material lacks reads white. False when the shader failed.
    bool Apply();
    // The same with another program that reads the same parameters (a
    // variant of the material's own shader).
    bool Apply(Shader& program);

private:
    using Property = std::variant<Color, std::shared_ptr<Texture>, float>;
    struct Entry {
        int id; // Shader::PropertyToID of the name
        Property value;
    };
    void Set(const std::string& name, Property value);

    std::shared_ptr<Shader> shader_;
    std::map<std::string, Entry> properties_;
};

} // namespace Kelvo
