#include "engine/ui/core/UIRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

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
#include "engine/ui/materials/UIShaders.h"

namespace Kelvo {

namespace {

constexpr int kMainTextureUnit = 7; // above the units materials bind their own textures to
constexpr float kNoAlpha = 0.001f;  // the UI programs' discard threshold

struct State {
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned slotVbo = 0; // each vertex's slot in its draw call's matrix arrays
    std::uint32_t generation = 0;
    std::int64_t layoutFrame = -1;
    int drawCount = 0;
    std::uint64_t countRender = 0; // RenderPipeline::renderCount of drawCount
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
    glGenBuffers(1, &s.slotVbo);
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
    glBindBuffer(GL_ARRAY_BUFFER, s.slotVbo);
    glEnableVertexAttribArray(6);
    glVertexAttribIPointer(6, 1, GL_UNSIGNED_BYTE, sizeof(std::uint8_t), nullptr);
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

// The uniforms the UI renderer sets itself, named once.
struct Uniforms {
    int mainTexture = Shader::PropertyToID("mainTexture");
    int mvp = Shader::PropertyToID("uMVP");
    int modelToClip = Shader::PropertyToID("uModelToClip");
    int alpha = Shader::PropertyToID("uAlpha");
    int tint = Shader::PropertyToID("uTint");
    int texelSize = Shader::PropertyToID("uTexelSize");
    int time = Shader::PropertyToID("uTime");
    int alphaOnly = Shader::PropertyToID("uAlphaOnly");
};

const Uniforms& U() {
    static const Uniforms uniforms;
    return uniforms;
}

// Where a graphic lands on screen, in normalised device coordinates.
struct Bounds {
    glm::vec2 min{0};
    glm::vec2 max{0};

    // Touching counts: the pixels along a shared edge are not worth reasoning about.
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    // Scaled to nothing or wholly off screen: no pixel can be touched.
    bool CoversNothing() const {
        return !(min.x < max.x && min.y < max.y) || max.x < -1 || max.y < -1 || min.x > 1 || min.y > 1;
    }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    // What a clip lets through; may end up covering nothing.
    void Clip(const Bounds& other) {
        min = glm::max(min, other.min);
        max = glm::min(max, other.max);
    }
    bool CoversScreen() const { return min.x <= -1 && min.y <= -1 && max.x >= 1 && max.y >= 1; }
    bool Contains(const Bounds& other) const {
        return min.x <= other.min.x && min.y <= other.min.y && other.max.x <= max.x && other.max.y <= max.y;
    }
};

constexpr float kEverywhere = 1e30f;
constexpr Bounds kNowhere{glm::vec2(kEverywhere), glm::vec2(-kEverywhere)};

// Widens bounds by one point; false (bounds everywhere) when the point lies
// behind the eye, where the projection says nothing useful.
bool Include(Bounds& bounds, const glm::vec3& position, const glm::mat4& mvp) {
    const glm::vec4 clip = mvp * glm::vec4(position, 1.0f);
    if (clip.w <= 0) {
        bounds = {glm::vec2(-kEverywhere), glm::vec2(kEverywhere)};
        return false;
    }
    const glm::vec2 point = glm::vec2(clip) / clip.w;
    bounds.min = glm::min(bounds.min, point);
    bounds.max = glm::max(bounds.max, point);
    return true;
}

Bounds BoundsOf(const std::vector<UIVertex>& vertices, const glm::mat4& mvp) {
    Bounds bounds = kNowhere;
    for (const UIVertex& vertex : vertices) {
        if (!Include(bounds, vertex.position, mvp)) break;
    }
    return bounds;
}

// A rectangle on screen: a rect mask's clip (root-canvas units), or a
// graphic's part (local units).
Bounds ClipBounds(const Rect& clip, const glm::mat4& canvasToScreen) {
    const glm::vec3 corners[4] = {{clip.x, clip.y, 0},
                                  {clip.x + clip.width, clip.y, 0},
                                  {clip.x, clip.y + clip.height, 0},
                                  {clip.x + clip.width, clip.y + clip.height, 0}};
    Bounds bounds = kNowhere;
    for (const glm::vec3& corner : corners) {
        if (!Include(bounds, corner, canvasToScreen)) break;
    }
    return bounds;
}

// x and y on screen depend on local x and y alone, without perspective: a
// rectangle stays a rectangle, so its bounds are what it covers.
bool KeepsRectangles(const glm::mat4& m) {
    return m[1][0] == 0 && m[0][1] == 0 && m[0][3] == 0 && m[1][3] == 0 && m[2][3] == 0;
}

// Root-canvas units to where a graphic's rect mask is the unit square, which
// the UI programs keep: graphics of different masks, and of none, share draws.
// Without a mask every point lands in the square's middle; an empty mask
// leaves every point outside.
glm::mat4 ToClipSquare(const UIDrawItem& item) {
    if (!item.clipped) {
        glm::mat4 middle(0.0f);
        middle[3] = glm::vec4(0.5f, 0.5f, 0.0f, 1.0f);
        return middle;
    }
    const Rect& clip = item.clip;
    if (clip.width <= 0 || clip.height <= 0) return glm::translate(glm::mat4(1.0f), glm::vec3(-1.0f, -1.0f, 0.0f));
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f / clip.width, 1.0f / clip.height, 1.0f)) *
           glm::translate(glm::mat4(1.0f), glm::vec3(-clip.x, -clip.y, 0.0f));
}

// One graphic's part of a draw call: its vertices as they are, and its own
// matrices, which go into the arrays of the UI vertex program.
struct Piece {
    const std::vector<UIVertex>* vertices;
    Bounds bounds;
    bool opaque = false;
};

// Graphics that draw with the same state share one draw call (each carries
// its own rect mask, see ToClipSquare). A graphic
// joins the latest call of its state when it overlaps none of the graphics
// drawn after that call: disjoint graphics touch disjoint pixels, so moving
// one ahead of them changes neither blending nor stencil writes. Otherwise
// it starts a call of its own at the end.
struct Batch {
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> texture;
    float alpha = 1;
    Color tint;
    std::vector<Piece> pieces;
    std::vector<glm::mat4> mvp;
    std::vector<glm::mat4> modelToClip;
    Bounds all;
    bool opaque = true; // every piece: drawn unblended, the same pixels result
    bool outlined = false; // a piece's vertices carry an outline (see UIShaders)
    GLint first = 0;
    GLsizei count = 0;

    bool Takes(const Batch& next) const {
        return static_cast<int>(pieces.size()) < UIShaders::kBatchSize && material == next.material &&
               texture == next.texture && alpha == next.alpha && tint == next.tint;
    }
    bool Overlaps(const Bounds& bounds) const {
        if (!all.Overlaps(bounds)) return false;
        return std::any_of(pieces.begin(), pieces.end(), [&](const Piece& piece) { return piece.bounds.Overlaps(bounds); });
    }
    void Add(const Piece& piece, const glm::mat4& toScreen, const glm::mat4& toClip) {
        if (pieces.empty()) all = piece.bounds;
        else all.Add(piece.bounds);
        opaque = opaque && piece.opaque;
        pieces.push_back(piece);
        mvp.push_back(toScreen);
        modelToClip.push_back(toClip);
    }
    // Drops the pieces wholly inside hidden. The bounds of the rest stay as
    // they were: wider than needed, which only keeps graphics apart.
    void DropUnder(const Bounds& hidden) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (hidden.Contains(pieces[i].bounds)) continue;
            pieces[kept] = pieces[i];
            mvp[kept] = mvp[i];
            modelToClip[kept] = modelToClip[i];
            ++kept;
        }
        pieces.resize(kept);
        mvp.resize(kept);
        modelToClip.resize(kept);
    }
};

// Where a graphic hides what was drawn before it, on screen: its opaque part
// (all of it when opaque), within its rect mask. Only a graphic drawn fully
// opaque under no stencil mask hides anything, and only when its part stays
// a rectangle on screen.
std::optional<Bounds> HiddenUnder(Graphic& graphic, const UIDrawItem& item, const Piece& piece, const glm::mat4& toScreen,
                                  const std::optional<Bounds>& clip) {
    if (item.alpha < 1 || item.unmask || !KeepsRectangles(toScreen) || graphic.stencilDepth() != 0) return std::nullopt;
    Bounds hidden = piece.bounds;
    if (!piece.opaque) {
        const std::optional<Rect> area = graphic.opaqueArea();
        if (!area) return std::nullopt;
        hidden = ClipBounds(*area, toScreen);
        if (clip) hidden.Clip(*clip);
    }
    if (hidden.CoversNothing()) return std::nullopt;
    return hidden;
}

// The vertex stream of a pass: each draw call's vertices in a run, and the
// slot of each vertex's graphic in its call.
struct Stream {
    std::vector<UIVertex> vertices;
    std::vector<std::uint8_t> slots;
};

std::vector<Batch> BuildBatches(const std::vector<UIDrawItem>& items, const glm::mat4& viewProjection) {
    std::vector<Batch> batches;
    for (const UIDrawItem& item : items) {
        Graphic& graphic = *item.graphic;
        // Every UI program discards what ends up without alpha, stencil
        // writes included: a graphic faded out wholly touches nothing.
        if (item.alpha <= kNoAlpha || graphic.tint().a <= kNoAlpha) continue;
        const std::vector<UIVertex>& vertices = graphic.mesh();
        if (vertices.empty()) continue;
        Batch next;
        next.material = item.unmask ? item.unmask->unmaskMaterial() : graphic.materialForRendering();
        if (!next.material) continue;
        next.texture = graphic.mainTexture();
        next.alpha = item.alpha;
        next.tint = graphic.tint();

        const glm::mat4& model = graphic.transform()->localToWorldMatrix();
        const glm::mat4 toScreen = viewProjection * model;
        Piece piece{&vertices, BoundsOf(vertices, toScreen), item.alpha >= 1 && graphic.opaque()};
        // A rect mask discards what lies outside it: a row scrolled out costs no draw.
        std::optional<Bounds> clip;
        if (item.clipped) {
            clip = ClipBounds(item.clip, viewProjection * item.rootCanvas->transform()->localToWorldMatrix());
            piece.bounds.Clip(*clip);
        }
        if (piece.bounds.CoversNothing()) continue;
        // Under an opaque graphic over the whole screen nothing shows: what
        // came before it is dropped. Stencil writes of masks above it would
        // matter, so only a graphic under no mask counts.
        if (piece.opaque && !item.clipped && !item.unmask && piece.bounds.CoversScreen() && KeepsRectangles(toScreen) &&
            graphic.stencilDepth() == 0) {
            batches.clear();
        }
        // Under an opaque part nothing shows either: what lies wholly under
        // it is dropped, unless it writes the stencil, which masks drawn
        // later read.
        if (const std::optional<Bounds> hidden = HiddenUnder(graphic, item, piece, toScreen, clip)) {
            for (Batch& batch : batches)
                if (!StencilMaterial::Read(*batch.material).enabled) batch.DropUnder(*hidden);
            batches.erase(std::remove_if(batches.begin(), batches.end(), [](const Batch& batch) { return batch.pieces.empty(); }),
                          batches.end());
        }
        auto joined = batches.rend();
        for (auto at = batches.rbegin(); at != batches.rend(); ++at) {
            if (at->Takes(next)) {
                joined = at;
                break;
            }
            if (at->Overlaps(piece.bounds)) break;
        }
        Batch& batch = joined != batches.rend() ? *joined : batches.emplace_back(std::move(next));
        batch.Add(piece, toScreen, ToClipSquare(item) * item.rootCanvas->transform()->worldToLocalMatrix() * model);
    }
    return batches;
}

void FillStream(std::vector<Batch>& batches, Stream& stream) {
    stream.vertices.clear();
    stream.slots.clear();
    for (Batch& batch : batches) {
        batch.first = static_cast<GLint>(stream.vertices.size());
        for (std::size_t slot = 0; slot < batch.pieces.size(); ++slot) {
            const std::vector<UIVertex>& vertices = *batch.pieces[slot].vertices;
            batch.outlined = batch.outlined || std::any_of(vertices.begin(), vertices.end(), [](const UIVertex& vertex) {
                                 return vertex.uv3.z > 0.5f;
                             });
            stream.vertices.insert(stream.vertices.end(), vertices.begin(), vertices.end());
            stream.slots.insert(stream.slots.end(), vertices.size(), static_cast<std::uint8_t>(slot));
        }
        batch.count = static_cast<GLsizei>(stream.vertices.size()) - batch.first;
    }
}

template <class T> void Upload(unsigned buffer, const std::vector<T>& data) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Orphaning the old store lets the driver go on reading it for draws in flight.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

// The material's program, or its cheaper variant where the draw needs no more.
Shader* ProgramFor(const Batch& batch) {
    Shader* own = batch.material->shader().get();
    if (!own || batch.outlined) return own;
    const std::shared_ptr<Shader> plain = UIShaders::WithoutOutline(*own);
    return plain ? plain.get() : own;
}

void LayOutOncePerFrame() {
    if (S().layoutFrame == Time::frameCount()) return;
    S().layoutFrame = Time::frameCount();
    Canvas::ForceUpdateCanvases();
}

void CountDraw() {
    if (S().countRender != RenderPipeline::renderCount()) {
        S().countRender = RenderPipeline::renderCount();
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

int UIRenderer::lastDrawCount() {
    return S().countRender == RenderPipeline::renderCount() ? S().drawCount : 0;
}

void UIRenderer::Draw(const std::vector<UIDrawItem>& items, const glm::mat4& viewProjection) {
    EnsureBuffers();
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(S().vao);
    const auto time = static_cast<float>(Time::time());

    // Kept from pass to pass so the stream keeps its storage.
    static Stream stream;
    std::vector<Batch> batches = BuildBatches(items, viewProjection);
    // Only masks read the stencil; a pass without them leaves it as it is.
    if (std::any_of(batches.begin(), batches.end(),
                    [](const Batch& batch) { return StencilMaterial::Read(*batch.material).enabled; })) {
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    FillStream(batches, stream);
    Upload(S().vbo, stream.vertices);
    Upload(S().slotVbo, stream.slots);
    for (const Batch& batch : batches) {
        Material& material = *batch.material;
        Shader* program = ProgramFor(batch);
        if (!program || !material.Apply(*program)) continue;
        Shader& shader = *program;
        batch.texture->Bind(kMainTextureUnit);
        glUniform1i(shader.UniformLocation(U().mainTexture), kMainTextureUnit);

        const auto graphics = static_cast<GLsizei>(batch.mvp.size());
        glUniformMatrix4fv(shader.UniformLocation(U().mvp), graphics, GL_FALSE, glm::value_ptr(batch.mvp[0]));
        glUniformMatrix4fv(shader.UniformLocation(U().modelToClip), graphics, GL_FALSE,
                           glm::value_ptr(batch.modelToClip[0]));
        glUniform1f(shader.UniformLocation(U().alpha), batch.alpha);
        const Color& tint = batch.tint;
        glUniform4f(shader.UniformLocation(U().tint), tint.r, tint.g, tint.b, tint.a);
        glUniform2f(shader.UniformLocation(U().texelSize),
                    1.0f / static_cast<float>(std::max(batch.texture->width(), 1)),
                    1.0f / static_cast<float>(std::max(batch.texture->height(), 1)));
        glUniform1f(shader.UniformLocation(U().time), time);
        glUniform1f(shader.UniformLocation(U().alphaOnly), batch.texture->alphaOnly ? 1.0f : 0.0f);
        ApplyStencil(StencilMaterial::Read(material));
        if (batch.opaque) glDisable(GL_BLEND);
        else glEnable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        CountDraw();
    }
    ApplyStencil({});
    glEnable(GL_BLEND);
    glStencilMask(0xFF);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace Kelvo
