#include "engine/ui/core/UIRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gl/GLContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/UIDrawList.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/materials/StencilMaterial.h"

namespace Kelvo {

namespace {

constexpr int kMainTextureUnit = 7; // above the units materials bind their own textures to

struct State {
    unsigned vao = 0;
    unsigned vbo = 0;
    std::uint32_t generation = 0;
    std::int64_t layoutFrame = -1;
    int drawCount = 0;
    std::int64_t countFrame = -1;
};

State& S() {
    static State state;
    return state;
}

void EnsureBuffers() {
    State& s = S();
    if (GLContext::IsLive(s.generation)) return;
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    const auto stride = static_cast<GLsizei>(sizeof(UIVertex));
    auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(UIVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offset(offsetof(UIVertex, color)));
    const std::size_t uvs[4] = {offsetof(UIVertex, uv0), offsetof(UIVertex, uv1), offsetof(UIVertex, uv2),
                                offsetof(UIVertex, uv3)};
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(2 + i);
        glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, stride, offset(uvs[i]));
    }
    s.generation = GLContext::Generation();
}

GLenum ToGL(CompareFunction compare) {
    switch (compare) {
    case CompareFunction::Never: return GL_NEVER;
    case CompareFunction::Less: return GL_LESS;
    case CompareFunction::Equal: return GL_EQUAL;
    case CompareFunction::LessEqual: return GL_LEQUAL;
    case CompareFunction::Greater: return GL_GREATER;
    case CompareFunction::NotEqual: return GL_NOTEQUAL;
    case CompareFunction::GreaterEqual: return GL_GEQUAL;
    case CompareFunction::Disabled:
    case CompareFunction::Always: return GL_ALWAYS;
    }
    return GL_ALWAYS;
}

GLenum ToGL(StencilOp operation) {
    switch (operation) {
    case StencilOp::Keep: return GL_KEEP;
    case StencilOp::Zero: return GL_ZERO;
    case StencilOp::Replace: return GL_REPLACE;
    case StencilOp::IncrementSaturate: return GL_INCR;
    case StencilOp::DecrementSaturate: return GL_DECR;
    case StencilOp::Invert: return GL_INVERT;
    case StencilOp::IncrementWrap: return GL_INCR_WRAP;
    case StencilOp::DecrementWrap: return GL_DECR_WRAP;
    }
    return GL_KEEP;
}

void ApplyStencil(const StencilState& state) {
    if (!state.enabled) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(ToGL(state.compare), state.reference, static_cast<GLuint>(state.readMask));
    glStencilOp(GL_KEEP, GL_KEEP, ToGL(state.operation));
    glStencilMask(static_cast<GLuint>(state.writeMask));
    const int mask = state.colorWriteMask;
    glColorMask((mask & ColorWriteRed) != 0, (mask & ColorWriteGreen) != 0, (mask & ColorWriteBlue) != 0,
                (mask & ColorWriteAlpha) != 0);
}

void SetMatrix(Shader& shader, const char* name, const glm::mat4& value) {
    glUniformMatrix4fv(shader.UniformLocation(name), 1, GL_FALSE, glm::value_ptr(value));
}

void LayOutOncePerFrame() {
    if (S().layoutFrame == Time::frameCount()) return;
    S().layoutFrame = Time::frameCount();
    Canvas::ForceUpdateCanvases();
}

void CountDraw() {
    if (S().countFrame != Time::frameCount()) {
        S().countFrame = Time::frameCount();
        S().drawCount = 0;
    }
    ++S().drawCount;
}

} // namespace

void UIRenderer::Install() {
    static const bool installed = [] {
        RenderPipeline::cameraPass().Add([](Camera& camera) {
            LayOutOncePerFrame();
            const std::vector<UIDrawItem> items = UIDrawList::Build(&camera);
            if (!items.empty()) Draw(items, camera.projectionMatrix() * camera.worldToCameraMatrix());
        });
        RenderPipeline::overlayPass().Add([] {
            LayOutOncePerFrame();
            const std::vector<UIDrawItem> items = UIDrawList::Build(nullptr);
            const auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
            if (!items.empty()) Draw(items, glm::ortho(0.0f, w, 0.0f, h, -10000.0f, 10000.0f));
        });
        return true;
    }();
    (void)installed;
}

int UIRenderer::lastDrawCount() { return S().drawCount; }

void UIRenderer::Draw(const std::vector<UIDrawItem>& items, const glm::mat4& viewProjection) {
    EnsureBuffers();
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glBindVertexArray(S().vao);
    glBindBuffer(GL_ARRAY_BUFFER, S().vbo);
    const auto time = static_cast<float>(Time::time());

    for (const UIDrawItem& item : items) {
        Graphic& graphic = *item.graphic;
        const std::vector<UIVertex>& vertices = graphic.mesh();
        if (vertices.empty()) continue;
        std::shared_ptr<Material> material =
            item.unmask ? item.unmask->unmaskMaterial() : graphic.materialForRendering();
        if (!material || !material->Apply()) continue;
        Shader& shader = *material->shader();
        const std::shared_ptr<Texture> texture = graphic.mainTexture();
        texture->Bind(kMainTextureUnit);
        glUniform1i(shader.UniformLocation("mainTexture"), kMainTextureUnit);

        const glm::mat4& model = graphic.transform()->localToWorldMatrix();
        SetMatrix(shader, "uMVP", viewProjection * model);
        SetMatrix(shader, "uModelToCanvas", item.rootCanvas->transform()->worldToLocalMatrix() * model);
        glUniform1f(shader.UniformLocation("uAlpha"), item.alpha);
        const Color tint = graphic.tint();
        glUniform4f(shader.UniformLocation("uTint"), tint.r, tint.g, tint.b, tint.a);
        glUniform1f(shader.UniformLocation("uUseClip"), item.clipped ? 1.0f : 0.0f);
        glUniform4f(shader.UniformLocation("uClipRect"), item.clip.x, item.clip.y, item.clip.x + item.clip.width,
                    item.clip.y + item.clip.height);
        glUniform2f(shader.UniformLocation("uTexelSize"), 1.0f / static_cast<float>(std::max(texture->width(), 1)),
                    1.0f / static_cast<float>(std::max(texture->height(), 1)));
        glUniform1f(shader.UniformLocation("uTime"), time);
        ApplyStencil(StencilMaterial::Read(*material));

        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UIVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        CountDraw();
    }
    ApplyStencil({});
    glStencilMask(0xFF);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace Kelvo
