#include "engine/ui/graphics/FontAtlasTexture.h"

#include <vector>

#include "engine/render/Texture.h"

namespace Kelvo {

FontAtlasTexture& FontAtlasTexture::Instance() {
    static FontAtlasTexture instance;
    return instance;
}

FontAtlasTexture::FontAtlasTexture()
    : atlas_(1024, 1024, 4096), generator_(FontLibrary::Default(), atlas_),
      texture_(std::make_shared<Texture>("FontAtlas", 1, 1, std::vector<std::uint8_t>(4, 0))) {
    texture_->alphaOnly = true;
}

const std::shared_ptr<Texture>& FontAtlasTexture::texture() {
    Sync();
    return texture_;
}

// Atlas row 0 is its top and uv (0, 0) its top-left; copying the rows as
// they are makes GL's v = 0 the same row, so the uvs need no flip. Only the
// rows and columns new glyphs touched are converted and uploaded, unless the
// atlas grew. Coverage goes to alpha, the edge nearness to rgb (the UI
// programs sample the texture as white: Texture::alphaOnly).
void FontAtlasTexture::Sync() {
    const bool resized = atlas_.Width() != uploadedWidth_ || atlas_.Height() != uploadedHeight_;
    if (!atlas_.IsDirty() && !resized) return;
    const AtlasRect dirty = resized ? AtlasRect{0, 0, atlas_.Width(), atlas_.Height()} : atlas_.DirtyRect();
    std::vector<std::uint8_t> rgba(static_cast<size_t>(dirty.width) * static_cast<size_t>(dirty.height) * 4);
    std::uint8_t* out = rgba.data();
    for (int row = 0; row < dirty.height; ++row) {
        const size_t start = static_cast<size_t>(dirty.y + row) * static_cast<size_t>(atlas_.Width()) +
                             static_cast<size_t>(dirty.x);
        const std::uint8_t* coverage = atlas_.Pixels().data() + start;
        const std::uint8_t* nearness = atlas_.EdgeNearness().data() + start;
        for (int column = 0; column < dirty.width; ++column, out += 4) {
            out[0] = out[1] = out[2] = nearness[column];
            out[3] = coverage[column];
        }
    }
    if (resized)
        texture_->SetPixels(atlas_.Width(), atlas_.Height(), std::move(rgba));
    else
        texture_->SetRegion(dirty.x, dirty.y, dirty.width, dirty.height, rgba);
    uploadedWidth_ = atlas_.Width();
    uploadedHeight_ = atlas_.Height();
    atlas_.ClearDirty();
}

} // namespace Kelvo
