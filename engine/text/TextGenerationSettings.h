#pragma once
// Kelvo::TextGenerationSettings — everything a text layout depends on besides
// the string itself. Units are the layout's (canvas) units; y points up.
#include <string>

#include "engine/io/KelvoJson.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Kelvo {

// Where the block of lines sits in the rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

enum class HorizontalWrapMode {
    Wrap,     // lines break to stay inside the width
    Overflow, // lines break only at line breaks
};

enum class VerticalWrapMode {
    Truncate, // lines that do not fit the height are dropped
    Overflow, // every line is laid out
};

// Templates write these by name. The names live beside the enums: a file
// that reads one without them would read it as a number, and the two
// readings would clash at link time.
NLOHMANN_JSON_SERIALIZE_ENUM(TextAnchor, {{TextAnchor::UpperLeft, "UpperLeft"},
                                          {TextAnchor::UpperCenter, "UpperCenter"},
                                          {TextAnchor::UpperRight, "UpperRight"},
                                          {TextAnchor::MiddleLeft, "MiddleLeft"},
                                          {TextAnchor::MiddleCenter, "MiddleCenter"},
                                          {TextAnchor::MiddleRight, "MiddleRight"},
                                          {TextAnchor::LowerLeft, "LowerLeft"},
                                          {TextAnchor::LowerCenter, "LowerCenter"},
                                          {TextAnchor::LowerRight, "LowerRight"}})
NLOHMANN_JSON_SERIALIZE_ENUM(FontStyle, {{FontStyle::Normal, "Normal"},
                                         {FontStyle::Bold, "Bold"},
                                         {FontStyle::Italic, "Italic"},
                                         {FontStyle::BoldAndItalic, "BoldAndItalic"}})
NLOHMANN_JSON_SERIALIZE_ENUM(HorizontalWrapMode, {{HorizontalWrapMode::Wrap, "Wrap"},
                                                  {HorizontalWrapMode::Overflow, "Overflow"}})
NLOHMANN_JSON_SERIALIZE_ENUM(VerticalWrapMode, {{VerticalWrapMode::Truncate, "Truncate"},
                                                {VerticalWrapMode::Overflow, "Overflow"}})

// The paragraph direction; Auto takes it from the first strong character.
enum class TextDirection { Auto, LeftToRight, RightToLeft };

struct TextGenerationSettings {
    std::string font;        // primary family ("Noto Sans" when empty); other scripts use their own
    std::string language;    // BCP 47 tag; picks the CJK region and the shaping language
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    glm::vec4 color{1.0f};   // r, g, b, a in 0..1
    float lineSpacing = 1.0f; // times the font's line height
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    TextDirection direction = TextDirection::Auto;
    glm::vec2 generationExtents{0.0f}; // the rectangle's size
    glm::vec2 pivot{0.5f};              // the origin of the output, as a fraction of the rectangle
    // Best fit: the largest whole size between min and max at which the text fits.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // Screen pixels per layout unit: glyphs are rasterised at fontSize × scaleFactor.
    float scaleFactor = 1.0f;
};

} // namespace Kelvo
