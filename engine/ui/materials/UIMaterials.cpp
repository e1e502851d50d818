/*
 * Makes materials for the UI shaders and shares one per resource name. Find turns the name into a
 * shader name through Shaders(), lets Create build the material, and keeps it in Made(), which
 * NameOf searches in the other direction. The default material lives in a static of its own
 * outside Made(), so both methods treat it separately.
 */
#include "engine/ui/materials/UIMaterials.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/materials/UIShaders.h"

namespace Kelvo {

std::shared_ptr<Material> UIMaterials::Create(const std::string& shaderName) {
    auto shader = UIShaders::Find(shaderName);
    if (!shader) return nullptr;
    auto material = std::make_shared<Material>(std::move(shader));
    // Starting values for shaders with parameters of their own; they are set on each new material,
    // whether it comes through Find or straight from Create.
    if (shaderName == "UI/Light") material->SetFloat("_Bright", 1.4f);
    if (shaderName == "UI/Flash") {
        material->SetColor("_FlashColor", {1, 1, 1, 0.8f});
        material->SetFloat("_FlashWidth", 0.25f);
        material->SetFloat("_FlashSpeed", 0.8f);
        material->SetFloat("_FlashAngle", 20);
    }
    if (shaderName == "UI/TextEffect/FontOutline") {
        material->SetColor("_OutlineColor", {0, 0, 0, 1});
        material->SetFloat("_OutlineWidth", 1);
        material->SetColor("_ShadowOutlineColor", {1, 1, 1, 1});
    }
    return material;
}

std::shared_ptr<Material> UIMaterials::Instantiate(const Material& source) {
    return std::make_shared<Material>(source);
}

const std::shared_ptr<Material>& UIMaterials::Default() {
    static const std::shared_ptr<Material> material = Create("UI/Default");
    return material;
}

namespace {
// A shader name added here must be one UIShaders::Find knows; otherwise Create returns null, and
// Find would store that null and return it from then on without logging.
const std::map<std::string, std::string>& Shaders() {
    static const std::map<std::string, std::string> shaders = {
        {"Materials/UIDefault", "UI/Default"},   {"Materials/UIGray", "UI/Gray"},
        {"Materials/UIMarkGray", "UI/MarkGray"}, {"Materials/UILight", "UI/Light"},
        {"Materials/UIFlash", "UI/Flash"},       {"Materials/FontOutline", "UI/TextEffect/FontOutline"},
    };
    return shaders;
}
std::map<std::string, std::shared_ptr<Material>>& Made() {
    static std::map<std::string, std::shared_ptr<Material>> made;
    return made;
}
} // namespace

std::string UIMaterials::NameOf(const Material& material) {
    if (&material == Default().get()) return "Materials/UIDefault";
    for (const auto& [name, made] : Made()) {
        // Matches by address, so a copy from Instantiate has no name, and neither does a material
        // made directly with Create.
        if (made.get() == &material) return name;
    }
    return "";
}

std::shared_ptr<Material> UIMaterials::Find(const std::string& name) {
    auto& made = Made();
    // Answered before the lookup, so this name and Default() share one object although Shaders()
    // lists the name too.
    if (name == "Materials/UIDefault") return Default();
    if (auto found = made.find(name); found != made.end()) return found->second;
    auto shader = Shaders().find(name);
    if (shader == Shaders().end()) {
        // Unknown names are not remembered, so each request for one logs again.
        Log::Error("[UI] unknown material " + name);
        return nullptr;
    }
    auto material = Create(shader->second);
    made.emplace(name, material);
    return material;
}

} // namespace Kelvo
