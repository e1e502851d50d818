/*
 * Lists the GL driver's identity, limits and features as one section of rows. The small helpers
 * query the current context at each draw, so a context must be current on this thread when
 * DrawContent runs. Some features are tested by GL version or extension; others are fixed text.
 */
#include "debugger/windows/GraphicsInformationWindow.h"

#include <epoxy/gl.h>

#include "debugger/windows/InfoFormat.h"

namespace Debugger {
namespace {

using namespace InfoFormat;

std::string GlText(GLenum name) {
    // glGetString returns null on failure, and a std::string must not be built from null.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

std::string GlInt(GLenum name) {
    // Starts at 0 because a failed query leaves the variable unwritten; the row then shows 0.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return std::to_string(value);
}

bool Has(const char* extension) { return epoxy_has_gl_extension(extension); }

} // namespace

void GraphicsInformationWindow::DrawContent() {
    // The number is ten times the major version plus the minor one, hence the tests against 43 and
    // 40 below: compute shaders entered core in 4.3 and cube map arrays in 4.0, while an older
    // context can still offer either as an extension.
    const int version = epoxy_gl_version(); // 45 for GL 4.5
    DrawSection("<b>Graphics Information</b>",
                {{"Device ID", "Unavailable"},
                 {"Device Name", GlText(GL_RENDERER)},
                 {"Device Vendor ID", "Unavailable"},
                 {"Device Vendor", GlText(GL_VENDOR)},
                 {"Device Type", "OpenGLCore"},
                 {"Device Version", GlText(GL_VERSION)},
                 {"Memory Size", "Unavailable"},
                 {"Multi Threaded", Bool(false)},
                 {"Shader Level", ShaderLevel(version)},
                 {"Shading Language", GlText(GL_SHADING_LANGUAGE_VERSION)},
                 
                 
                 {"Preserve Frame Buffer Alpha", Bool(false)},
                 {"NPOT Support", "Full"},
                 {"Max Texture Size", GlInt(GL_MAX_TEXTURE_SIZE)},
                 {"Supported Render Target Count", GlInt(GL_MAX_DRAW_BUFFERS)},
                 {"Uses Reversed ZBuffer", Bool(false)},
                 {"Max Cubemap Size", GlInt(GL_MAX_CUBE_MAP_TEXTURE_SIZE)},
                 {"Graphics UV Starts At Top", Bool(false)},
                 {"Supports Sparse Textures", Bool(Has("GL_ARB_sparse_texture"))},
                 {"Supports 3D Textures", Bool(true)},
                 {"Supports Shadows", Bool(true)},
                 {"Supports Compute Shader", Bool(version >= 43 || Has("GL_ARB_compute_shader"))},
                 {"Supports Instancing", Bool(true)},
                 {"Supports 2D Array Textures", Bool(true)},
                 {"Supports Cubemap Array Textures", Bool(version >= 40 || Has("GL_ARB_texture_cube_map_array"))},
                 {"Supports Multisampled Textures", GlInt(GL_MAX_SAMPLES)},
                 {"Supports Async GPU Readback", Bool(true)},
                 {"Supports 32bits Index Buffer", Bool(true)},
                 {"Supports Graphics Fence", Bool(true)}});
}

} // namespace Debugger
