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
      texture_(std::make_shared<Texture>("FontAtlas", 1, 1, std::vector<std::uint8_t>(4, 0))) {}

const std::shared_ptr<Texture>& FontAtlasTexture::texture() {
    Sync();
    return texture_;
}

// Atlas row 0 is its top and uv (0, 0) its top-left; copying the rows as
// they are makes GL's v = 0 the same row, so the uvs need no flip.
void FontAtlasTexture::Sync() {
    const bool resized = atlas_.Width() != uploadedWidth_ || atlas_.Height() != uploadedHeight_;
    if (!atlas_.IsDirty() && !resized) return;
    const std::vector<uint8_t>& coverage = atlas_.Pixels();
    std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
    for (size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    texture_->SetPixels(atlas_.Width(), atlas_.Height(), std::move(rgba));
    uploadedWidth_ = atlas_.Width();
    uploadedHeight_ = atlas_.Height();
    atlas_.ClearDirty();
}

} // namespace Kelvo
