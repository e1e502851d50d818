#pragma once
// Kelvo::ScreenCapture — reads the rendered frame back and saves it as PNG.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Kelvo {

class ScreenCapture {
public:
    // Saves the frame being rendered once its cameras have drawn (before the
    // buffers swap). A later request in the same frame replaces the path.
    static void CaptureScreenshot(const std::filesystem::path& path);
    // The path waiting for the end of the frame, empty when none.
    static const std::filesystem::path& pendingPath();
    // Called by the render pass after the cameras drew.
    static void FinishFrame(int width, int height);

    // RGBA bytes of the current framebuffer, bottom row first.
    static std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height);
    // Writes RGBA bytes (bottom row first) as a PNG; false (logged) on failure.
    static bool WritePNG(const std::filesystem::path& path, int width, int height,
                         const std::vector<std::uint8_t>& rgba);
};

} // namespace Kelvo
