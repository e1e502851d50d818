#include "engine/render/RenderPipeline.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PassPicture.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StillCopies.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Kelvo {

// The render components register here: the render pass is linked into every
// program that draws, so a component named only by a template is still known.
KELVO_REGISTER_COMPONENT(Camera)
KELVO_REGISTER_COMPONENT(Light)
KELVO_REGISTER_COMPONENT(MeshRenderer)
KELVO_REGISTER_COMPONENT(SpriteRenderer)

namespace {

int drawCount = 0; // of the last Render
std::size_t triangleCount = 0;
std::uint64_t renders = 0;

bool Visible(const Camera& camera, const Component& renderer) {
    return (camera.cullingMask >> renderer.sceneObject()->layer()) & 1u;
}

// The uniforms the pipeline sets itself, named once.
struct Uniforms {
    int model = Shader::PropertyToID("uModel");
    int viewProjection = Shader::PropertyToID("uViewProjection");
    int normalMatrix = Shader::PropertyToID("uNormalMatrix");
    int lightDirection = Shader::PropertyToID("uLightDirection");
    int lightColor = Shader::PropertyToID("uLightColor");
    int ambient = Shader::PropertyToID("uAmbient");
    int uvRect = Shader::PropertyToID("uUvRect");
};

const Uniforms& U() {
    static const Uniforms uniforms;
    return uniforms;
}

void SetMatrix(Shader& shader, int property, const glm::mat4& value) {
    glUniformMatrix4fv(shader.UniformLocation(property), 1, GL_FALSE, glm::value_ptr(value));
}

struct Lighting {
    glm::vec3 toLight;
    glm::vec3 color;
    glm::vec3 ambient;
};

void SetLighting(Shader& shader, const glm::mat4& viewProjection, const Lighting& lighting) {
    SetMatrix(shader, U().viewProjection, viewProjection);
    glUniform3fv(shader.UniformLocation(U().lightDirection), 1, glm::value_ptr(lighting.toLight));
    glUniform3fv(shader.UniformLocation(U().lightColor), 1, glm::value_ptr(lighting.color));
    glUniform3fv(shader.UniformLocation(U().ambient), 1, glm::value_ptr(lighting.ambient));
}

// Fronts wind clockwise on the left-handed axes; a mirroring scale flips that.
bool Mirrors(const glm::mat4& model) { return glm::determinant(glm::mat3(model)) < 0; }

// Pixels on screen per world unit at clip w = 1: the camera's half height in
// pixels over its half height in view units there.
float FocalPixels(const Camera& camera) {
    return std::abs(camera.projectionMatrix()[1][1]) * camera.pixelRect().height / 2;
}

float LargestScale(const glm::mat4& model) {
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
}

// How far along the view the mesh's bounds placed by `model` reach.
float FarDepth(const Mesh& mesh, const glm::mat4& model, const glm::vec3& eye, const glm::vec3& forward) {
    const glm::vec3 centre = glm::vec3(model * glm::vec4(mesh.boundsCentre(), 1));
    return glm::dot(centre - eye, forward) + mesh.boundingRadius() * LargestScale(model);
}

// The radius on screen, in pixels, of the mesh's bounds placed by `model`.
float RadiusOnScreen(const Mesh& mesh, const glm::mat4& model, const glm::mat4& viewProjection, float focalPixels) {
    const glm::vec3 centre = mesh.boundsCentre();
    const float radius = mesh.boundingRadius() * LargestScale(model);
    const float w = (viewProjection * model * glm::vec4(centre, 1)).w; // 1 under an orthographic camera
    if (w <= 0) return std::numeric_limits<float>::infinity(); // at or behind the eye: full detail
    return radius * focalPixels / w;
}

// The mesh a renderer draws: its coarse copy when it is small on screen.
Mesh& DrawnMesh(const MeshRenderer& renderer, const glm::mat4& model, const glm::mat4& viewProjection,
                float focalPixels) {
    Mesh& mesh = *renderer.mesh;
    if (!mesh.hasCoarse()) return mesh;
    return mesh.ForRadiusOnScreen(RadiusOnScreen(mesh, model, viewProjection, focalPixels));
}

// A camera's viewport in pixels, also its scissor.
struct PixelRect {
    GLint x = 0, y = 0;
    GLsizei width = 0, height = 0;

    PassPicture::Area area() const { return {x, y, width, height}; }
    bool Contains(const PixelRect& other) const {
        return x <= other.x && y <= other.y && x + width >= other.x + other.width &&
               y + height >= other.y + other.height;
    }
    bool empty() const { return width <= 0 || height <= 0; }
    // The parts of this rect outside `hole`, which lies within it: up to
    // four bands, below, above, left and right of it.
    std::vector<PixelRect> Around(const PixelRect& hole) const {
        if (hole.empty()) return {*this};
        const GLint right = x + width, top = y + height, holeRight = hole.x + hole.width,
                    holeTop = hole.y + hole.height;
        std::vector<PixelRect> bands{{x, y, width, hole.y - y},
                                     {x, holeTop, width, top - holeTop},
                                     {x, hole.y, hole.x - x, hole.height},
                                     {holeRight, hole.y, right - holeRight, hole.height}};
        std::erase_if(bands, [](const PixelRect& band) { return band.empty(); });
        return bands;
    }
};

// A depth clear waits for the first draw that tests depth: a camera that only
// carries the UI (which tests none) then clears nothing, and a later clear
// over the same pixels replaces it. Stencil is cleared with depth: on a packed
// depth-stencil buffer that is a plain fill, where depth alone is masked.
struct DepthClear {
    bool pending = false;
    PixelRect rect;
};

// A pass copied from its picture copies colour only: its depth and stencil
// are copied too when a later draw tests depth over them uncleared, but for
// `drawn`, where the screen holds them already (the moving copies' pixels).
struct DepthOwed {
    bool pending = false;
    PixelRect rect;
    PixelRect drawn;
};

// Copies of one mesh in plain-colour Lit materials, drawn in one call. The
// winding is part of the key, as it is set per draw. The copies go nearest
// reach first (their order key is the far depth of their bounds along the
// view): a table drawn after what stands on it is shaded only where it
// shows, since the depth test turns its hidden pixels away before shading.
struct InstancedBatch {
    // A copy with the renderer it is of.
    struct Copy {
        std::uint64_t owner;
        MeshInstance instance;
    };
    Mesh* mesh;
    bool mirrored;
    std::vector<Copy> copies;
    // The copies' instances in their order: all of them, or those that stand
    // still or move since the last frame.
    std::vector<MeshInstance> all, still, moving;
};
using InstanceList = std::vector<MeshInstance> InstancedBatch::*;

// A mesh renderer drawn on its own, with its placement.
struct SingleDraw {
    MeshRenderer* renderer;
    Mesh* mesh;
    glm::mat4 model;
    bool mirrored;
};

// What the pass carries from one camera or frame to the next: the current
// scissor, the waiting depth clear and depth copy, the picture, the render
// that used it, the copies of the last frame, and the draw lists and the
// pass's bytes, kept so they keep their storage.
struct PassState {
    PixelRect scissor;
    DepthClear depthClear;
    DepthOwed depthOwed;
    PassPicture picture;
    std::uint64_t pictureRender = 0;
    StillCopies stillCopies;
    std::vector<InstancedBatch> batches;
    std::vector<SingleDraw> singles;
    std::vector<std::byte> scene, inputs;
};

PassState& Pass() {
    static PassState state;
    return state;
}

// The picture's depth and stencil under the owed rect are copied to the
// screen unless `clear`, about to be made, covers them.
void SettleOwedDepth(PassState& pass, const PixelRect* clear) {
    DepthOwed& owed = pass.depthOwed;
    if (!owed.pending) return;
    owed.pending = false;
    if (clear && clear->Contains(owed.rect)) return;
    for (const PixelRect& band : owed.rect.Around(owed.drawn)) pass.picture.CopyDepthStencil(band.area());
}

// Before every draw that tests depth.
void ClearDepthNow(PassState& pass) {
    DepthClear& clear = pass.depthClear;
    SettleOwedDepth(pass, clear.pending ? &clear.rect : nullptr);
    if (!clear.pending) return;
    clear.pending = false;
    glScissor(clear.rect.x, clear.rect.y, clear.rect.width, clear.rect.height);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glScissor(pass.scissor.x, pass.scissor.y, pass.scissor.width, pass.scissor.height);
}

bool Instanceable(const MeshRenderer& renderer) {
    static const std::shared_ptr<Shader> lit = Shader::Find("Lit");
    return renderer.material->shader() == lit && renderer.material->IsPlainColor();
}

void DrawInstanced(PassState& pass, InstanceList list, const glm::mat4& viewProjection, const Lighting& lighting) {
    static const std::shared_ptr<Shader> shader = Shader::Find("LitInstanced");
    if (pass.batches.empty() || !shader->Use()) return;
    SetLighting(*shader, viewProjection, lighting);
    for (InstancedBatch& batch : pass.batches) {
        const std::vector<MeshInstance>& instances = batch.*list;
        if (instances.empty()) continue;
        ClearDepthNow(pass);
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        batch.mesh->DrawInstanced(instances);
        ++drawCount;
        triangleCount += batch.mesh->indices().size() / 3 * instances.size();
    }
}

// What a pending clear would clear, this one clears too, or it is made first.
void ClearsOver(PassState& pass, const PixelRect& rect) {
    if (pass.depthClear.pending && !rect.Contains(pass.depthClear.rect)) ClearDepthNow(pass);
    pass.depthClear.pending = false;
}

bool ClearsColor(const Camera& camera) {
    return camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox;
}

void Clear(PassState& pass, const Camera& camera) {
    switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
        ClearsOver(pass, pass.scissor);
        SettleOwedDepth(pass, &pass.scissor);
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    }
    case CameraClearFlags::Depth:
        ClearsOver(pass, pass.scissor);
        SettleOwedDepth(pass, &pass.scissor);
        pass.depthClear = {true, pass.scissor};
        break;
    case CameraClearFlags::Nothing:
        break;
    }
}

Lighting SceneLighting() {
    const Light* light = Light::main();
    return {light ? -light->transform()->forward() : glm::vec3(0, 1, 0),
            light ? glm::vec3(light->color) * light->intensity : glm::vec3(0), RenderSettings::ambientLight()};
}

// The camera's meshes into the pass's lists: copies into their batches,
// nearest reach first, the others on their own.
void CollectMeshes(PassState& pass, const Camera& camera, const glm::mat4& viewProjection) {
    const float focalPixels = FocalPixels(camera);
    const glm::vec3 eye = camera.transform()->position();
    const glm::vec3 forward = camera.transform()->forward();
    std::vector<InstancedBatch>& batches = pass.batches;
    for (MeshRenderer* renderer : MeshRenderer::enabledRenderers()) {
        if (!renderer->mesh || !renderer->material || !Visible(camera, *renderer)) continue;
        const glm::mat4& model = renderer->transform()->localToWorldMatrix();
        const bool mirrored = Mirrors(model);
        Mesh& mesh = DrawnMesh(*renderer, model, viewProjection, focalPixels);
        if (!Instanceable(*renderer)) {
            pass.singles.push_back({renderer, &mesh, model, mirrored});
            continue;
        }
        auto batch = std::find_if(batches.begin(), batches.end(), [&](const InstancedBatch& each) {
            return each.mesh == &mesh && each.mirrored == mirrored;
        });
        if (batch == batches.end()) batch = batches.insert(batches.end(), {&mesh, mirrored, {}, {}, {}, {}});
        batch->copies.push_back({static_cast<std::uint64_t>(renderer->instanceId()),
                                 {model, glm::inverseTranspose(glm::mat3(model)), renderer->material->color(),
                                  FarDepth(mesh, model, eye, forward)}});
    }
    // Batches stay from camera to camera for their lists' storage; one this
    // camera fills nothing may point at a mesh destroyed since, so it drops
    // out here, and every batch of the pass has copies.
    std::erase_if(batches, [](const InstancedBatch& batch) { return batch.copies.empty(); });
    for (InstancedBatch& batch : batches) {
        std::stable_sort(batch.copies.begin(), batch.copies.end(),
                         [](const auto& a, const auto& b) { return a.instance.order < b.instance.order; });
        for (const InstancedBatch::Copy& copy : batch.copies) batch.all.push_back(copy.instance);
    }
}

// The lists emptied for the next camera, keeping their storage.
void ResetMeshLists(PassState& pass) {
    for (InstancedBatch& batch : pass.batches) {
        batch.copies.clear();
        batch.all.clear();
        batch.still.clear();
        batch.moving.clear();
    }
    pass.singles.clear();
}

// The singles and the batches' copies in `list`.
void DrawMeshes(PassState& pass, InstanceList list, const glm::mat4& viewProjection, const Lighting& lighting) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (const SingleDraw& single : pass.singles) {
        Material& material = *single.renderer->material;
        if (!material.Apply()) continue;
        ClearDepthNow(pass);
        Shader& shader = *material.shader();
        SetMatrix(shader, U().model, single.model);
        SetLighting(shader, viewProjection, lighting);
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(single.model));
        glUniformMatrix3fv(shader.UniformLocation(U().normalMatrix), 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glFrontFace(single.mirrored ? GL_CCW : GL_CW);
        single.mesh->Draw();
        ++drawCount;
        triangleCount += single.mesh->indices().size() / 3;
    }
    DrawInstanced(pass, list, viewProjection, lighting);
}

template <class T> void AppendBytes(std::vector<std::byte>& bytes, const T& value) {
    const auto* first = reinterpret_cast<const std::byte*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
}

// The pass's copies sorted into still and moving ones, and `pass.inputs`
// every byte a picture of the still ones submits, so that equal bytes mean
// an equal picture: the screen's size, the scissor, the clear colour, the
// camera, the light, and each batch's mesh, winding and still copies in
// drawing order. False when no copy stands still.
bool SortCopies(PassState& pass, const Camera& camera, const glm::mat4& viewProjection, const Lighting& lighting) {
    std::vector<std::byte>& scene = pass.scene;
    scene.clear();
    AppendBytes(scene, Screen::width());
    AppendBytes(scene, Screen::height());
    AppendBytes(scene, pass.scissor);
    AppendBytes(scene, camera.backgroundColor);
    AppendBytes(scene, viewProjection);
    AppendBytes(scene, lighting);
    std::vector<std::byte>& bytes = pass.inputs;
    bytes.assign(scene.begin(), scene.end());
    pass.stillCopies.Begin(scene);
    bool anyStill = false;
    for (InstancedBatch& batch : pass.batches) {
        const std::uint64_t serial = batch.mesh->serial();
        for (const InstancedBatch::Copy& copy : batch.copies)
            (pass.stillCopies.Still(copy.owner, serial, batch.mirrored, copy.instance) ? batch.still : batch.moving)
                .push_back(copy.instance);
        if (batch.still.empty()) continue;
        anyStill = true;
        AppendBytes(bytes, serial);
        AppendBytes(bytes, static_cast<std::uint64_t>(batch.mirrored));
        AppendBytes(bytes, batch.still.size());
        const auto* first = reinterpret_cast<const std::byte*>(batch.still.data());
        bytes.insert(bytes.end(), first, first + batch.still.size() * sizeof(MeshInstance));
    }
    pass.stillCopies.End();
    return anyStill;
}

// A pass whose picture does not hang on what the screen held before (it
// clears colour) and that draws nothing but plain-colour copies can be kept;
// one camera a frame keeps a picture.
bool Keepable(const PassState& pass, const Camera& camera, bool anySprites) {
    return ClearsColor(camera) && pass.singles.empty() && !anySprites && !pass.batches.empty() &&
           pass.pictureRender != renders;
}

// The pixels of the pass's scissor its moving copies can cover: their
// bounds' corners on screen, a pixel wider each way for the rasterizer's
// rounding; the whole scissor when a corner lies behind the camera.
PixelRect MovingPixels(const PassState& pass, const glm::mat4& viewProjection) {
    const PixelRect& within = pass.scissor;
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const InstancedBatch& batch : pass.batches) {
        const glm::vec3 min = batch.mesh->boundsMin(), max = batch.mesh->boundsMax();
        for (const MeshInstance& copy : batch.moving) {
            const glm::mat4 toClip = viewProjection * copy.model;
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec4 clip = toClip * glm::vec4((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                                                          (corner & 4) ? max.z : min.z, 1.0f);
                if (clip.w <= 0.0f) return within;
                const glm::vec2 ndc = glm::vec2(clip) / clip.w;
                low = glm::min(low, ndc);
                high = glm::max(high, ndc);
            }
        }
    }
    if (low.x > high.x) return {within.x, within.y, 0, 0};
    const glm::vec2 origin(within.x, within.y), size(within.width, within.height);
    const glm::vec2 first = glm::clamp(glm::floor(origin + (low * 0.5f + 0.5f) * size) - 1.0f, origin, origin + size);
    const glm::vec2 last = glm::clamp(glm::ceil(origin + (high * 0.5f + 0.5f) * size) + 1.0f, origin, origin + size);
    return {static_cast<GLint>(first.x), static_cast<GLint>(first.y), static_cast<GLsizei>(last.x - first.x),
            static_cast<GLsizei>(last.y - first.y)};
}

// The pass's still copies through its picture, drawn into it first when it
// shows other ones, and its moving copies over it; false when it is to be
// drawn to the screen instead, as when nothing stands still. A picture that
// changes so is drawn once for the frames after, where a piece stops, starts
// moving, comes or goes.
bool DrawThroughPicture(PassState& pass, const Camera& camera, const glm::mat4& viewProjection,
                        const Lighting& lighting) {
    pass.pictureRender = renders; // a second camera would take the first's copies for moving ones every frame
    if (!SortCopies(pass, camera, viewProjection, lighting)) return false;
    ClearsOver(pass, pass.scissor); // an earlier camera's waiting clear is the screen's
    if (!pass.picture.Shows(pass.inputs)) {
        if (!pass.picture.BeginKeeping(Screen::width(), Screen::height())) return false;
        Clear(pass, camera);
        DrawMeshes(pass, &InstancedBatch::still, viewProjection, lighting);
        pass.picture.EndKeeping();
    }
    pass.picture.CopyColor(pass.scissor.area());
    // Opaque and depth-tested, the moving copies over the still ones show
    // what drawing them all would, but where two surfaces lie at one depth.
    // They test depth only where they can land, so only that much of the
    // picture's depth is copied for them: a full-screen depth copy costs a
    // software rasterizer about what a full-screen draw does.
    const PixelRect landing = MovingPixels(pass, viewProjection);
    pass.depthOwed = {true, landing, {}};
    DrawMeshes(pass, &InstancedBatch::moving, viewProjection, lighting);
    const bool drawnOver = !pass.depthOwed.pending;
    pass.depthOwed = {true, pass.scissor, drawnOver ? landing : PixelRect{}};
    return true;
}

void DrawSprites(PassState& pass, const std::vector<SpriteRenderer*>& sprites, const glm::mat4& viewProjection) {
    if (sprites.empty()) return;
    ClearDepthNow(pass);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    static const std::shared_ptr<Mesh> quad = Mesh::Quad();
    static const auto material = std::make_shared<Material>(Shader::Find("Sprite"));
    for (SpriteRenderer* renderer : sprites) {
        const Sprite& sprite = *renderer->sprite;
        material->setColor(renderer->color);
        material->setMainTexture(sprite.texture());
        if (!material->Apply()) return;
        Shader& shader = *material->shader();
        const glm::vec2 size = sprite.worldSize();
        const glm::vec2 centre = (glm::vec2(0.5f) - sprite.pivot()) * size;
        glm::mat4 model = glm::translate(renderer->transform()->localToWorldMatrix(), glm::vec3(centre, 0));
        model = glm::scale(model, {renderer->flipX ? -size.x : size.x, renderer->flipY ? -size.y : size.y, 1});
        SetMatrix(shader, U().model, model);
        SetMatrix(shader, U().viewProjection, viewProjection);
        const Rect uv = sprite.uvRect();
        glUniform4f(shader.UniformLocation(U().uvRect), uv.x, uv.y, uv.width, uv.height);
        quad->Draw();
        ++drawCount;
        triangleCount += 2;
    }
}

} // namespace

void RenderPipeline::Render() {
    ++renders;
    drawCount = 0;
    triangleCount = 0;
    Pass().depthOwed.pending = false; // the last frame's screen is gone
    const int width = Screen::width(), height = Screen::height();
    for (Camera* camera : Camera::allCameras()) RenderCamera(*camera);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    overlayPass().Invoke();
    ScreenCapture::FinishFrame(width, height);
}

void RenderPipeline::RenderCamera(Camera& camera) {
    const Rect pixels = camera.pixelRect();
    const auto x = static_cast<GLint>(std::lround(pixels.x)), y = static_cast<GLint>(std::lround(pixels.y));
    const auto w = static_cast<GLsizei>(std::lround(pixels.width)),
               h = static_cast<GLsizei>(std::lround(pixels.height));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST); // clears stay inside the camera's rect
    PassState& pass = Pass();
    pass.scissor = {x, y, w, h};
    glScissor(x, y, w, h);
    const glm::mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Lighting lighting = SceneLighting();
    CollectMeshes(pass, camera, viewProjection);
    const std::vector<SpriteRenderer*> sprites = SortedSprites(camera);
    if (!Keepable(pass, camera, !sprites.empty()) || !DrawThroughPicture(pass, camera, viewProjection, lighting)) {
        Clear(pass, camera);
        DrawMeshes(pass, &InstancedBatch::all, viewProjection, lighting);
        DrawSprites(pass, sprites, viewProjection);
    }
    ResetMeshLists(pass);
    cameraPass().Invoke(camera);
}

Event<Camera&>& RenderPipeline::cameraPass() {
    static Event<Camera&> pass;
    return pass;
}

Event<>& RenderPipeline::overlayPass() {
    static Event<> pass;
    return pass;
}

std::vector<SpriteRenderer*> RenderPipeline::SortedSprites(const Camera& camera) {
    struct Entry {
        SpriteRenderer* renderer;
        int layer;
        float distance;
    };
    const glm::vec3 eye = camera.transform()->position();
    const glm::vec3 forward = camera.transform()->forward();
    std::vector<Entry> entries;
    for (SpriteRenderer* renderer : SpriteRenderer::enabledRenderers()) {
        if (!renderer->sprite || !Visible(camera, *renderer)) continue;
        entries.push_back({renderer, SortingLayer::GetLayerValueFromID(renderer->sortingLayerID),
                           glm::dot(renderer->transform()->position() - eye, forward)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance; // far ones first
        return a.renderer->instanceId() < b.renderer->instanceId();
    });
    std::vector<SpriteRenderer*> sorted;
    sorted.reserve(entries.size());
    for (const Entry& entry : entries) sorted.push_back(entry.renderer);
    return sorted;
}

int RenderPipeline::lastDrawCount() { return drawCount; }
std::size_t RenderPipeline::lastTriangleCount() { return triangleCount; }
std::uint64_t RenderPipeline::renderCount() { return renders; }

} // namespace Kelvo
