#include "ui/widgets/BestFitGroup.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/FontAtlasTexture.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(BestFitGroup, "BestFitGroup")

namespace {

bool Takes(const Kelvo::Text& text) {
    return text.resizeTextForBestFit && text.isActiveAndEnabled() && !text.text.empty();
}

glm::vec2 BoxOf(const Kelvo::Text& text) {
    const auto* rect = text.rectTransform();
    return rect ? rect->rect().size() : glm::vec2(0);
}

} // namespace

void BestFitGroup::Resolve() {
    resolved_ = true;
    for (const std::string& path : labels) {
        Kelvo::Transform* at = transform()->Find(path);
        auto* text = at ? at->sceneObject()->GetComponent<Kelvo::Text>() : nullptr;
        if (!text) {
            Kelvo::Log::Warning("BestFitGroup on " + name() + ": no text at " + path);
            continue;
        }
        members_.push_back({text, text->resizeTextMaxSize});
    }
}

std::vector<BestFitGroup::Seen> BestFitGroup::Look() const {
    std::vector<Seen> seen;
    for (const Member& member : members_) {
        const Kelvo::Text* text = member.text.get();
        if (!text) {
            seen.push_back({});
            continue;
        }
        seen.push_back({text->text, text->GetGenerationSettings({}).language, BoxOf(*text), Takes(*text)});
    }
    return seen;
}

void BestFitGroup::Fit() {
    if (!resolved_) Resolve();
    fitted_ = Look();
    // Each shown label's own best fit, from its authored largest size.
    int shared = 0;
    auto& generator = Kelvo::FontAtlasTexture::Instance().generator();
    for (const Member& member : members_) {
        Kelvo::Text* text = member.text.get();
        if (!text || !Takes(*text)) continue;
        Kelvo::TextGenerationSettings settings = text->GetGenerationSettings(BoxOf(*text));
        settings.resizeTextMaxSize = member.largest;
        Kelvo::TextMeshInfo layout;
        generator.Populate(text->text, settings, layout);
        shared = shared == 0 ? layout.fontSizeUsed : std::min(shared, layout.fontSizeUsed);
    }
    sharedSize_ = shared;
    for (const Member& member : members_) {
        Kelvo::Text* text = member.text.get();
        if (!text) continue;
        text->resizeTextMaxSize =
            shared > 0 ? std::max(text->resizeTextMinSize, std::min(member.largest, shared)) : member.largest;
    }
}

void BestFitGroup::LateUpdate() {
    if (!resolved_ || Look() != fitted_) Fit();
}

} // namespace Framework
