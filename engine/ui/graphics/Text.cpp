/*
 * Gathers a caption's fields into generator settings, and keeps the resulting mesh and preferred
 * sizes until something they depend on changes. Fields are public and change without notice, so
 * each cache stores the key it was made from and compares it with CurrentKey when asked.
 * NeedsRebuild checks the key that OnPopulateMesh recorded, the preferred sizes share a second
 * key, and changeVersion keeps a third.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/render/Texture.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/FontAtlasTexture.h"

namespace Kelvo {

TextGenerationSettings Text::GetGenerationSettings(glm::vec2 extents) const {
    TextGenerationSettings settings;
    settings.font = font;
    settings.language = ShapingLanguage();
    settings.fontSize = fontSize;
    settings.fontStyle = fontStyle;
    settings.color = color;
    settings.lineSpacing = lineSpacing;
    settings.richText = supportRichText;
    settings.alignment = alignment;
    settings.horizontalOverflow = horizontalOverflow;
    settings.verticalOverflow = verticalOverflow;
    settings.generationExtents = extents;
    const RectTransform* rect = rectTransform();
    settings.pivot = rect ? rect->pivot() : glm::vec2(0.5f);
    settings.resizeTextForBestFit = resizeTextForBestFit;
    settings.resizeTextMinSize = resizeTextMinSize;
    settings.resizeTextMaxSize = resizeTextMaxSize;
    const Canvas* own = canvas();
    settings.scaleFactor = own ? own->scaleFactor() : 1.0f;
    return settings;
}

// The strings in the result are references, so it is meant for immediate comparison; assigning it
// to a Key makes the lasting copy. A new field that affects layout has to be added here as well as
// in GetGenerationSettings, or caches go stale.
Text::LiveKey Text::CurrentKey() const {
    const RectTransform* rect = rectTransform();
    const Canvas* own = canvas();
    return {text,
            font,
            ShapingLanguage(),
            fontSize,
            fontStyle,
            lineSpacing,
            supportRichText,
            alignment,
            horizontalOverflow,
            verticalOverflow,
            resizeTextForBestFit,
            resizeTextMinSize,
            resizeTextMaxSize,
            own ? own->scaleFactor() : 1.0f,
            rect ? rect->pivot() : glm::vec2(0.5f)};
}

unsigned Text::changeVersion() const {
    const RectTransform* rect = rectTransform();
    const unsigned size = rect ? rect->sizeVersion() : 0;
    const bool shown = isActiveAndEnabled();
    const LiveKey key = CurrentKey();
    // Size and visibility are compared separately because the key holds neither. Several changes
    // between two calls raise the number by one only.
    if (key != seenKey_ || size != seenSize_ || shown != seenShown_) {
        seenKey_ = key;
        seenSize_ = size;
        seenShown_ = shown;
        ++changeVersion_;
    }
    return changeVersion_;
}

const std::string& Text::ShapingLanguage() const {
    return language.empty() ? FontAtlasTexture::Instance().defaultLanguage() : language;
}

bool Text::NeedsRebuild() const {
    // The layout also goes stale when the glyph atlas has moved to a generation other than the one
    // stored with it.
    return CurrentKey() != built_ || info_.atlasGeneration != FontAtlasTexture::Instance().atlas().Generation();
}

std::shared_ptr<Texture> Text::mainTexture() const { return FontAtlasTexture::Instance().texture(); }

void Text::OnPopulateMesh(std::vector<UIVertex>& vertices) {
    built_ = CurrentKey();
    const RectTransform* rect = rectTransform();
    const glm::vec2 extents = rect ? rect->rect().size() : glm::vec2(0);
    FontAtlasTexture::Instance().generator().Populate(text, GetGenerationSettings(extents), info_);
    // Copied rather than moved, because info_ goes on serving cachedTextInfo.
    vertices = info_.vertices;
}

const TextMeshInfo& Text::cachedTextInfo() {
    mesh();
    return info_;
}

float Text::preferredWidth() const {
    const LiveKey key = CurrentKey();
    if (key != preferredKey_ || preferredWidth_ < 0) {
        preferredKey_ = key;
        // preferredHeight shares this key. Without the reset it would find the key unchanged and
        // return the height of the old text.
        preferredHeightWidth_ = -1;
        preferredWidth_ = FontAtlasTexture::Instance().generator().GetPreferredWidth(text, GetGenerationSettings({0, 0}));
    }
    return preferredWidth_;
}

float Text::preferredHeight() const {
    const RectTransform* rect = rectTransform();
    const float width = rect ? rect->width() : 0;
    const LiveKey key = CurrentKey();
    if (key != preferredKey_) {
        preferredKey_ = key;
        preferredWidth_ = -1;
        preferredHeightWidth_ = -1;
    }
    // Height depends on the width the text wraps at, so a new width measures again even when the
    // key is the same.
    if (preferredHeightWidth_ != width) {
        preferredHeightWidth_ = width;
        preferredHeight_ =
            FontAtlasTexture::Instance().generator().GetPreferredHeight(text, GetGenerationSettings({width, 0}));
    }
    return preferredHeight_;
}

} // namespace Kelvo
