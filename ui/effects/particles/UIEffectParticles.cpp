/*
 * Steps a particle simulation on each Update and draws its live particles as textured quads in the
 * graphic's mesh. Awake builds the simulation from the settings and resolves the sprite, and
 * OnEnable restarts it, so enabling the object again replays the effect. Update advances the
 * particles and marks the mesh dirty; OnPopulateMesh then only reads them.
 */
#include "ui/effects/particles/UIEffectParticles.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/effects/art/EffectArt.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace Framework {

KELVO_REGISTER_COMPONENT(UIEffectParticles)

void UIEffectParticles::Awake() {
    Graphic::Awake();
    raycastTarget = false;
    simulation_ = ParticleSimulation(particles);
    picture_ = EffectArt::Sprite(sprite);
}

void UIEffectParticles::OnEnable() {
    Graphic::OnEnable();
    simulation_.Restart();
}

std::shared_ptr<Kelvo::Texture> UIEffectParticles::mainTexture() const {
    return picture_ ? picture_->texture() : Kelvo::Texture::White();
}

// World-space particles need the graphic's origin and its x and y axes as world vectors.
// Subtracting the transformed origin removes the translation but keeps rotation and scale: an
// unrotated transform at (5,0,0) with scale 2 gives (5,0,0), (2,0,0) and (0,2,0).
ParticleSimulation::Frame UIEffectParticles::CurrentFrame() const {
    if (!simulation_.settings().worldSpace) return {};
    const Kelvo::Transform* t = transform();
    const glm::vec3 origin = t->TransformPoint({0, 0, 0});
    return {origin, t->TransformPoint({1, 0, 0}) - origin, t->TransformPoint({0, 1, 0}) - origin};
}

void UIEffectParticles::Update() {
    const int before = simulation_.AliveCount();
    simulation_.Advance(Kelvo::Time::deltaTime(), CurrentFrame());
    // The count from before the step matters too: when the last particle dies in this step, one
    // more rebuild is needed to remove its quad.
    if (before > 0 || simulation_.AliveCount() > 0) SetVerticesDirty();
}

void UIEffectParticles::OnPopulateMesh(std::vector<Kelvo::UIVertex>& vertices) {
    vertices.clear();
    if (!picture_) return;
    const Kelvo::Rect uv = picture_->uvRect();
    const bool world = simulation_.settings().worldSpace;
    const ParticleSimulation::Frame frame = CurrentFrame();
    for (const auto& particle : simulation_.particles()) {
        if (!particle.alive) continue;
        const ParticleSimulation::Look look = simulation_.LookOf(particle, frame);
        // Vertices are local to the graphic, so world positions are converted back.
        const glm::vec3 centre = world ? transform()->InverseTransformPoint(particle.position) : particle.position;
        const float angle = glm::radians(look.rotation);
        // Half extents along the rotated axes: a 40 by 20 look at 90 degrees gives across (0,20)
        // and up (-10,0).
        const glm::vec2 across = glm::vec2(std::cos(angle), std::sin(angle)) * (look.width * 0.5f);
        const glm::vec2 up = glm::vec2(-std::sin(angle), std::cos(angle)) * (look.height * 0.5f);
        const glm::u8vec4 tone = ToBytes(look.color * color);
        auto corner = [&](glm::vec2 offset, float u, float v) {
            Kelvo::UIVertex out;
            out.position = {centre.x + offset.x, centre.y + offset.y, 0};
            out.color = tone;
            out.uv0 = {u, v, 0, 0};
            vertices.push_back(out);
        };
        const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
        // top-left, top-right, bottom-right, bottom-right, bottom-left, top-left
        corner(up - across, u0, v1);
        corner(up + across, u1, v1);
        corner(-up + across, u1, v0);
        corner(-up + across, u1, v0);
        corner(-up - across, u0, v0);
        corner(up - across, u0, v1);
    }
}

} // namespace Framework
