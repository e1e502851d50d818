#pragma once
// Kelvo::Text — a caption laid out by the engine's text generator: font
// family (other scripts fall back through the Noto fonts), size, style,
// colour, one of nine alignments, line spacing, rich-text tags (colour, b, i,
// size, inline quads), wrapping or overflow, and best fit. Shaping follows
// each script (Arabic right to left, Thai, CJK); glyphs are rasterised at the
// canvas's pixel scale. Changing any field rebuilds the mesh on the next draw.
#include <string>
#include <tuple>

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

    // Bumped when anything its layout depends on has changed since it was
    // last asked: a field, the UI's language when it names none, the canvas's
    // scale, the box's size, or its being shown or hidden. Fields change in
    // place, so the change is noticed when this is asked, not when it is made;
    // a caller keeps the number it saw and compares.
    unsigned changeVersion() const;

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
    // Everything the mesh depends on besides colour and the box's size, in
    // two forms: copies of what was built, and references to the live fields,
    // so the check before every draw copies no string.
    template <class String>
    using KeyOf = std::tuple<String, String, String, int, FontStyle, float, bool, TextAnchor, HorizontalWrapMode,
                             VerticalWrapMode, bool, int, int, float, glm::vec2>;
    using Key = KeyOf<std::string>;
    using LiveKey = KeyOf<const std::string&>;
    LiveKey CurrentKey() const;
    // `language`, or the UI's when it names none.
    const std::string& ShapingLanguage() const;

    Key built_;
    mutable Key preferredKey_;
    mutable float preferredWidth_ = -1;
    mutable float preferredHeightWidth_ = -1; // the width preferredHeight_ was measured at
    mutable float preferredHeight_ = -1;
    // What changeVersion() saw last.
    mutable Key seenKey_;
    mutable unsigned seenSize_ = ~0u;
    mutable bool seenShown_ = false;
    mutable unsigned changeVersion_ = 0;
};

} // namespace Kelvo
