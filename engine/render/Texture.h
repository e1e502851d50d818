#pragma once
// Kelvo::Texture — an RGBA8 image. The pixels stay in memory (row 0 is the
// bottom row, as GL wants it) so the texture uploads again after the context
// is recreated.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Kelvo {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    // rgba holds width * height * 4 bytes, bottom row first.
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Null (logged) when the file is missing or not an image SDL_image reads.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& path);
    // One white pixel: what an untextured material samples.
    static std::shared_ptr<Texture> White();

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;
    // Only alpha colours: the UI programs draw the texture as white with its
    // alpha, and its rgb carry other data (a glyph atlas's edge nearness).
    bool alphaOnly = false;

    // Replaces the image (bottom row first, as in the constructor); it is
    // uploaded again on the next Bind. Glyph atlases grow and change this way.
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // Rewrites the width x height block at (x, y) from rgba (rows in the
    // image's order, 4 bytes a pixel); a texture already on the GPU gets only
    // that block, so a growing glyph atlas does not upload its whole image.
    // A block outside the image is refused with a log line.
    void SetRegion(int x, int y, int width, int height, const std::vector<std::uint8_t>& rgba);

    // Binds to the texture unit; needs a live GL context.
    void Bind(int unit);

private:
    void Upload();

    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    unsigned id_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace Kelvo
