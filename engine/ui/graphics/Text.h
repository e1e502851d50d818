#pragma once
// Kelvo::Text — a caption laid out by the engine's text generator: font
// family (other scripts fall back through the Noto fonts), size, style,
// colour, one of nine alignments, line spacing, rich-text tags (colour, b, i,
// size, inline quads), wrapping or overflow, and best fit. Shaping follows
// each script (Arabic right to left, Thai, CJK); glyphs are rasterised at the
// canvas's pixel scale. Changing any field rebuilds the mesh on the next draw.
#include <string>

#include "engine/io/Record.h"
#include "engine/text/TextGenerationSettings.h"
#include "engine/text/TextMeshInfo.h"
#include "engine/ui/core/UIJson.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Kelvo {

class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    std::string font;     // family; empty: "Noto Sans"
    std::string language; // BCP 47; picks the CJK region and shaping language; empty: the UI's language
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    TextGenerationSettings GetGenerationSettings(glm::vec2 extents) const;
    // The layout behind the current mesh (characters, lines, quads).
    const TextMeshInfo& cachedTextInfo();

    std::shared_ptr<Texture> mainTexture() const override;
    float preferredWidth() const override;
    float preferredHeight() const override;

    KELVO_FIELDS(Text, color, raycastTarget, maskable, material, text, font, language, fontSize, fontStyle,
                 lineSpacing, supportRichText, alignment, horizontalOverflow, verticalOverflow, resizeTextForBestFit,
                 resizeTextMinSize, resizeTextMaxSize)

protected:
    void OnPopulateMesh(std::vector<UIVertex>& vertices) override;
    bool NeedsRebuild() const override;

    TextMeshInfo info_;

private:
    // Everything the mesh depends on besides colour and size.
    struct Key {
        std::string text, font, language;
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        float lineSpacing = 0;
        bool richText = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
        VerticalWrapMode vertical = VerticalWrapMode::Truncate;
        bool bestFit = false;
        int minSize = 0, maxSize = 0;
        float scale = 0;
        glm::vec2 pivot{0};
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    // `language`, or the UI's when it names none.
    const std::string& ShapingLanguage() const;

    Key built_;
    mutable Key preferredKey_;
    mutable float preferredWidth_ = -1;
    mutable float preferredHeightWidth_ = -1; // the width preferredHeight_ was measured at
    mutable float preferredHeight_ = -1;
};

} // namespace Kelvo
