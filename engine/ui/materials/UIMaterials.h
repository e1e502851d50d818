#pragma once
// Kelvo::UIMaterials — the UI's shared materials by resource name:
//   "Materials/UIDefault"   UI/Default
//   "Materials/UIGray"      UI/Gray
//   "Materials/UIMarkGray"  UI/MarkGray
//   "Materials/UILight"     UI/Light, "_Bright" 1.4
//   "Materials/UIFlash"     UI/Flash, a white band
//   "Materials/FontOutline" UI/TextEffect/FontOutline, black outline of 1
// Callers that change parameters take a copy (Instantiate) first.
#include <memory>
#include <string>

namespace Kelvo {

class Material;

class UIMaterials {
public:
    // What a graphic without a material draws with.
    static const std::shared_ptr<Material>& Default();
    // Null (logged) for an unknown name.
    static std::shared_ptr<Material> Find(const std::string& name);
    // The name Find gives this material under, empty for any other material.
    static std::string NameOf(const Material& material);
    // A material of one of the UI shaders (UIShaders), fresh; null when unknown.
    static std::shared_ptr<Material> Create(const std::string& shaderName);
    static std::shared_ptr<Material> Instantiate(const Material& source);
};

} // namespace Kelvo
