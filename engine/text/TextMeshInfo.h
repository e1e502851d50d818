#pragma once
// Kelvo::TextMeshInfo — the result of laying out a text: the vertex stream
// (6 vertices per visible glyph, in the order of the characters) and what each
// character, line and inline quad became, so effects can find and rewrite the
// vertices of any character.
#include "engine/text/RichText.h"
#include "engine/text/UIVertex.h"

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace Kelvo {

struct TextCharacterInfo {
    char32_t character = 0;     // kQuadCharacter for an inline quad
    int index = 0;              // in the display text (tags removed)
    uint32_t sourceIndex = 0;   // byte offset in the source string
    int lineNumber = -1;        // -1: cut off by the height
    int vertexIndex = -1;       // first vertex of its first glyph, -1 without one
    int glyphCount = 0;         // quads it owns (a cluster's marks belong to its first character)
    bool isVisible = false;     // has a quad (white space and cut-off text have none)
    glm::vec2 bottomLeft{0.0f}; // the advance box on its line
    glm::vec2 topRight{0.0f};
    float baseline = 0.0f;
    glm::u8vec4 color{255};
    int quadIndex = -1;         // into TextMeshInfo::quads
};

struct TextLineInfo {
    int firstCharacterIndex = 0;
    int characterCount = 0;
    float baseline = 0.0f;
    float ascender = 0.0f;  // top of the line box (y)
    float descender = 0.0f; // bottom of the line box (y)
    float width = 0.0f;     // without trailing white space
    float x = 0.0f;         // left edge after alignment
};

struct TextQuadInfo {
    RichTextQuad tag;
    int characterIndex = -1;
    int vertexIndex = -1;   // -1 when cut off
    glm::vec2 bottomLeft{0.0f};
    glm::vec2 topRight{0.0f};
};

struct TextMeshInfo {
    std::vector<UIVertex> vertices;
    std::vector<TextCharacterInfo> characters;
    std::vector<TextLineInfo> lines;
    std::vector<TextQuadInfo> quads;
    int fontSizeUsed = 0;           // after best fit
    glm::vec2 boundsMin{0.0f};      // of the laid-out lines
    glm::vec2 boundsMax{0.0f};
    float preferredWidth = 0.0f;    // widest line
    float preferredHeight = 0.0f;   // all lines
    bool fits = true;               // nothing was cut off or pushed out
    uint32_t atlasGeneration = 0;   // the atlas state the texture coordinates belong to

    void Clear() { *this = TextMeshInfo{}; }
};

} // namespace Kelvo
