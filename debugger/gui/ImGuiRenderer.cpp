/*
 * Draws ImGui's vertex lists with OpenGL, using one shader, one vertex array with two buffers, and
 * the font atlas texture. The objects are made on demand and stamped with the GL context's
 * generation; once that generation is no longer live, Prepare builds them anew. RenderDrawData
 * saves the GL state, sets its own, uploads each list and issues its commands under a scissor box.
 * The saved state returns when the function's scope ends.
 */
#include "debugger/gui/ImGuiRenderer.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/gl/GLContext.h"

namespace Debugger {
namespace {

// The attribute locations 0, 1 and 2 must agree with the glVertexAttribPointer calls in
// CreateObjects.
constexpr const char* kVertexShader = R"(#version 330 core
uniform mat4 projection;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 fragUv;
out vec4 fragColor;
void main() {
    fragUv = uv;
    fragColor = color;
    gl_Position = projection * vec4(position, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 330 core
uniform sampler2D atlas;
in vec2 fragUv;
in vec4 fragColor;
out vec4 outColor;
void main() { outColor = fragColor * texture(atlas, fragUv); })";

// The GL state the overlay changes, put back after it drew.
struct SavedState {
    // texture is the 2D binding of unit 0, whichever unit was active, because unit 0 is the one
    // the overlay draws with. The element buffer needs no field: its binding belongs to the vertex
    // array and comes back with it.
    GLint program, texture, activeTexture, vertexArray, arrayBuffer, viewport[4], scissor[4];
    GLint blendSrcRgb, blendDstRgb, blendSrcAlpha, blendDstAlpha, blendEqRgb, blendEqAlpha;
    GLboolean blend, cull, depth, scissorTest;

    SavedState() {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        // The active unit has to be read before this switch, and the texture binding after it, as
        // the query answers for the active unit.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_SCISSOR_BOX, scissor);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha);
        glGetIntegerv(GL_BLEND_EQUATION_RGB, &blendEqRgb);
        glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &blendEqAlpha);
        blend = glIsEnabled(GL_BLEND);
        cull = glIsEnabled(GL_CULL_FACE);
        depth = glIsEnabled(GL_DEPTH_TEST);
        scissorTest = glIsEnabled(GL_SCISSOR_TEST);
    }
    ~SavedState() {
        glUseProgram(program);
        // Bound while unit 0 is still active; restoring the active unit first would put the
        // texture on the wrong unit.
        glBindTexture(GL_TEXTURE_2D, texture);
        glActiveTexture(activeTexture);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
        glBlendEquationSeparate(blendEqRgb, blendEqAlpha);
        glBlendFuncSeparate(blendSrcRgb, blendDstRgb, blendSrcAlpha, blendDstAlpha);
        Set(GL_BLEND, blend);
        Set(GL_CULL_FACE, cull);
        Set(GL_DEPTH_TEST, depth);
        Set(GL_SCISSOR_TEST, scissorTest);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    }
    static void Set(GLenum capability, GLboolean on) { on ? glEnable(capability) : glDisable(capability); }
};

} // namespace

ImGuiRenderer::~ImGuiRenderer() { DestroyObjects(); }

// Cheap when the objects are live, so it can be called every frame. After a failed creation the
// generation is unchanged and the next call tries again.
bool ImGuiRenderer::Prepare() { return Kelvo::GLContext::IsLive(generation_) || CreateObjects(); }

bool ImGuiRenderer::CreateObjects() {
    // The engine's program object compiles on first use and logs a failure once.
    if (!shader_) shader_ = std::make_unique<Kelvo::Shader>("DebuggerOverlay", kVertexShader, kFragmentShader);
    if (!shader_->Use()) return false;
    // Looked up on each creation, since a program built in a new context may place its uniforms
    // differently.
    projectionLocation_ = shader_->UniformLocation("projection");
    textureLocation_ = shader_->UniformLocation("atlas");

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array comes first because it records the element buffer and the attribute layout
    // bound after it.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // Each attribute pointer captures the array buffer bound at the time of the call, so
    // vertexBuffer_ must be bound by now.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    // Colours are four bytes, normalised for the shader: 255 arrives as 1.0 and 51 as 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));

    // The font atlas, as ImGui packed it.
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glGenTextures(1, &fontTexture_);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    // The texture has a single level. GL's default minifying filter expects mipmaps and would
    // leave it incomplete, so a plain linear filter is set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The texture's GL name travels inside ImGui's texture id and is cast back when a command is
    // drawn. Setting it before the pass matters because draw commands pick up the id as they are
    // recorded.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(fontTexture_)));
    // Stamped last, once all objects exist, because this is what makes Prepare skip creation.
    generation_ = Kelvo::GLContext::Generation();
    return true;
}

void ImGuiRenderer::DestroyObjects() {
    // Names from a context that is gone died with it; in a newer context the same numbers could
    // belong to other objects, so nothing is deleted.
    if (!Kelvo::GLContext::IsLive(generation_)) return;
    glDeleteTextures(1, &fontTexture_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    generation_ = 0;
}

void ImGuiRenderer::RenderDrawData(ImDrawData* drawData) {
    if (!drawData || drawData->CmdListsCount == 0) return;
    // Back from layout units to pixels: 480 units at scale 1.5 are 720 pixels. An empty size ends
    // the call before the projection divides by it.
    const int width = static_cast<int>(drawData->DisplaySize.x * drawData->FramebufferScale.x);
    const int height = static_cast<int>(drawData->DisplaySize.y * drawData->FramebufferScale.y);
    if (width <= 0 || height <= 0) return;
    if (!Prepare()) return;

    // Lives to the end of the function, so its destructor restores the state after the last draw;
    // it must be made before the first change below.
    const SavedState saved;
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own source factor of one so that an opaque target stays opaque: a
    // half-transparent pixel over alpha 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would
    // give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);

    const float l = drawData->DisplayPos.x, r = l + drawData->DisplaySize.x;
    const float t = drawData->DisplayPos.y, b = t + drawData->DisplaySize.y;
    // Column by column, this maps layout units to GL's -1 to 1 with y turned over. For a 480 by
    // 1280 display at the origin, x 0 goes to -1 and x 480 to 1, while y 0 goes to 1, the top, and
    // y 1280 to -1.
    const float projection[16] = {2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, -1, 0,
                                  (r + l) / (l - r), (t + b) / (b - t), 0, 1};
    shader_->Use();
    glUniform1i(textureLocation_, 0);
    glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, projection);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glActiveTexture(GL_TEXTURE0);

    const ImVec2 clipOff = drawData->DisplayPos, clipScale = drawData->FramebufferScale;
    for (int n = 0; n < drawData->CmdListsCount; ++n) {
        const ImDrawList* list = drawData->CmdLists[n];
        // Each list replaces the contents of both buffers, so its commands have to be drawn before
        // the next list is uploaded.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size * sizeof(ImDrawVert)),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size * sizeof(ImDrawIdx)),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.UserCallback) {
                command.UserCallback(list, &command);
                continue;
            }
            // Clip rectangles come in layout units and are scaled to pixels. With scale 1.5, a
            // clip from y 100 to 300 becomes 150 to 450; in a 1280-pixel-high target its box
            // starts at 1280 - 450 = 830 and is 300 high.
            const float x0 = (command.ClipRect.x - clipOff.x) * clipScale.x;
            const float y0 = (command.ClipRect.y - clipOff.y) * clipScale.y;
            const float x1 = (command.ClipRect.z - clipOff.x) * clipScale.x;
            const float y1 = (command.ClipRect.w - clipOff.y) * clipScale.y;
            // Empty boxes show nothing, and GL rejects a negative width or height.
            if (x1 <= x0 || y1 <= y0) continue;
            // GL's scissor box starts at the bottom left.
            glScissor(static_cast<int>(x0), static_cast<int>(height - y1), static_cast<int>(x1 - x0),
                      static_cast<int>(y1 - y0));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(command.GetTexID())));
            // IdxOffset counts indices, so it is turned into bytes: 300 two-byte indices are 600
            // bytes. VtxOffset is added to each index by GL, which keeps the promise made by the
            // RendererHasVtxOffset flag.
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                                     sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                     reinterpret_cast<void*>(command.IdxOffset * sizeof(ImDrawIdx)),
                                     static_cast<GLint>(command.VtxOffset));
        }
    }
}

} // namespace Debugger
