#pragma once
// Kelvo::GLContext — tells GPU objects whether the GL context they were made
// in is still the current one. Meshes, textures and shaders upload lazily and
// remember the generation they uploaded in; once the window (and with it the
// context) is gone, their destructors must not call GL, and a new context
// makes them upload again.
#include <cstdint>

namespace Kelvo {

class GLContext {
public:
    // 0 while no context is live.
    static std::uint32_t Generation();
    static bool IsLive(std::uint32_t generation) { return generation != 0 && generation == Generation(); }

    // Called by the window around the life of its context.
    static void MarkCreated();
    static void MarkDestroyed();
};

} // namespace Kelvo
