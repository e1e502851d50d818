#pragma once
// Kelvo::FontAtlasTexture — the glyph atlas every UI text shares, its text
// generator, and the GPU texture that mirrors it. The atlas is 8-bit
// coverage and edge nearness; the texture holds the coverage as alpha and
// the nearness in rgb, and draws as white (Texture::alphaOnly). It is
// uploaded again whenever glyphs were added (Sync). It also holds the language of texts
// that name none: the language the UI shows, so a caption written by code is
// shaped and drawn in the right forms (Japanese or Chinese Han, Arabic joins).
#include <memory>
#include <string>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextGenerator.h"

namespace Kelvo {

class Texture;

class FontAtlasTexture {
public:
    static FontAtlasTexture& Instance();

    GlyphAtlas& atlas() { return atlas_; }
    TextGenerator& generator() { return generator_; }
    // The texture, brought up to date with the atlas.
    const std::shared_ptr<Texture>& texture();

    // BCP 47; empty: the fonts' own default (simplified Chinese Han).
    const std::string& defaultLanguage() const { return defaultLanguage_; }
    void SetDefaultLanguage(std::string language) { defaultLanguage_ = std::move(language); }

private:
    FontAtlasTexture();
    void Sync();

    GlyphAtlas atlas_;
    TextGenerator generator_;
    std::shared_ptr<Texture> texture_;
    int uploadedWidth_ = 0;
    int uploadedHeight_ = 0;
    std::string defaultLanguage_;
};

} // namespace Kelvo
