/*
 * Gives a set of best-fit labels one common size. Each LateUpdate, Measure refits the labels whose
 * change version moved, and only if something changed does Share write the smallest fit back as
 * their maximum. Resolve must run before the first Share, because it records the authored maximum
 * that Share then overwrites.
 */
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

// The size a label fits its box at, from its authored largest size down.
int FitAlone(const Kelvo::Text& text, int largest) {
    Kelvo::TextGenerationSettings settings = text.GetGenerationSettings(BoxOf(text));
    // The label's current maximum may already be lowered to the shared size; measuring from the
    // authored one lets the group grow again when a long text gets shorter.
    settings.resizeTextMaxSize = largest;
    Kelvo::TextMeshInfo layout;
    Kelvo::FontAtlasTexture::Instance().generator().Populate(text.text, settings, layout);
    return layout.fontSizeUsed;
}

} // namespace

void BestFitGroup::Resolve() {
    // Set up front, so the paths are looked up once: a missing label is warned about and not
    // searched for again.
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

bool BestFitGroup::Measure() {
    bool changed = false;
    for (Member& member : members_) {
        const Kelvo::Text* text = member.text.get();
        if (!text) { // gone: it no longer takes part
            // A vanished label counts as a change only if it had a size, and only once, so the
            // others can then grow.
            changed = changed || member.alone != 0;
            member.alone = 0;
            continue;
        }
        // The measured flag forces the first fit, since seen starts at 0 and could equal a label's
        // version.
        if (member.measured && text->changeVersion() == member.seen) continue;
        member.alone = Takes(*text) ? FitAlone(*text, member.largest) : 0;
        member.measured = true;
        ++measuredLabels_;
        changed = true;
    }
    return changed;
}

void BestFitGroup::Share() {
    // Zero means no part taken and is skipped: sizes 24, 0 and 18 share 18.
    int shared = 0;
    for (const Member& member : members_)
        if (member.alone > 0) shared = shared == 0 ? member.alone : std::min(shared, member.alone);
    sharedSize_ = shared;
    for (Member& member : members_) {
        Kelvo::Text* text = member.text.get();
        if (!text) continue;
        // The label's minimum wins over the shared size: with 18 shared, a label of range 20 to 30
        // gets 20. With nothing shared, each gets its authored maximum back.
        text->resizeTextMaxSize =
            shared > 0 ? std::max(text->resizeTextMinSize, std::min(member.largest, shared)) : member.largest;
        // The group's own write is no change of the label's.
        member.seen = text->changeVersion();
    }
}

void BestFitGroup::LateUpdate() {
    if (!resolved_) Resolve();
    if (Measure()) Share();
}

} // namespace Framework
