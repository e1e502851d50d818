/*
 * Shows a ParticleSimulation through a fixed pool of child sprite renderers, one for each particle
 * slot and matched by index. Update advances the model and copies its state to the children;
 * LateUpdate then turns them to the camera if asked. World-space particles are kept in world
 * coordinates and converted back at each Show.
 */
#include "ui/effects/particles/EffectParticles.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/effects/art/EffectArt.h"

#include <glm/gtc/quaternion.hpp>

namespace Framework {

KELVO_REGISTER_COMPONENT(EffectParticles)

void EffectParticles::Awake() {
    simulation_ = ParticleSimulation(particles);
    picture_ = EffectArt::Sprite(sprite);
    slots_.clear();
    // Counts from the simulation's settings, which are already clamped, not from the raw field;
    // slots and particles thus have equal length.
    for (int i = 0; i < simulation_.settings().maxParticles; ++i) {
        Kelvo::SceneObject* slot = Kelvo::SceneObject::Create("Particle", transform());
        slot->transform()->setLocalScale(glm::vec3(0.0f));
        auto* renderer = slot->AddComponent<Kelvo::SpriteRenderer>();
        renderer->sprite = picture_;
        renderer->color = Kelvo::Colors::Clear;
        slots_.emplace_back(renderer);
    }
}

// A template copy that was hidden and shown again starts over, as a fresh
// particle system would.
void EffectParticles::OnEnable() { simulation_.Restart(); }

std::vector<Kelvo::SpriteRenderer*> EffectParticles::Renderers() const {
    std::vector<Kelvo::SpriteRenderer*> found;
    for (const auto& slot : slots_)
        if (slot) found.push_back(slot.get());
    return found;
}

ParticleSimulation::Frame EffectParticles::CurrentFrame() const {
    // The default frame is the emitter's own space.
    if (!simulation_.settings().worldSpace) return {};
    const Kelvo::Transform* t = transform();
    const glm::vec3 origin = t->TransformPoint({0, 0, 0});
    // Axes are differences of transformed points, so they carry the emitter's rotation and scale:
    // at scale 2 they are two units long.
    return {origin, t->TransformPoint({1, 0, 0}) - origin, t->TransformPoint({0, 1, 0}) - origin};
}

void EffectParticles::Update() {
    simulation_.Advance(Kelvo::Time::deltaTime(), CurrentFrame());
    Show();
}

void EffectParticles::Show() {
    const bool world = simulation_.settings().worldSpace;
    const ParticleSimulation::Frame frame = CurrentFrame();
    // The picture's own width, divided out below so that a look's width is a real length: width 1
    // with a picture 0.5 wide needs scale 2.
    const float unit = picture_ ? picture_->worldSize().x : 1;
    const auto& all = simulation_.particles();
    for (size_t i = 0; i < slots_.size() && i < all.size(); ++i) {
        Kelvo::SpriteRenderer* renderer = slots_[i].get();
        if (!renderer) continue;
        Kelvo::Transform* slot = renderer->transform();
        const auto& particle = all[i];
        // Dead particles are hidden, not destroyed, as the simulation reuses their slots.
        if (!particle.alive) {
            slot->setLocalScale(glm::vec3(0.0f));
            renderer->color = Kelvo::Colors::Clear;
            continue;
        }
        const ParticleSimulation::Look look = simulation_.LookOf(particle, frame);
        // Slots are children of the emitter; going back through its current transform cancels its
        // movement and leaves the particle in place.
        slot->setLocalPosition(world ? transform()->InverseTransformPoint(particle.position) : particle.position);
        slot->setLocalScale({look.width / unit, look.height / unit, 1});
        slot->setLocalRotation(glm::angleAxis(glm::radians(look.rotation), glm::vec3(0, 0, 1)));
        renderer->color = look.color;
    }
}

void EffectParticles::LateUpdate() {
    if (!billboard) return;
    const Kelvo::Camera* eye = Kelvo::Camera::main();
    if (!eye) return;
    const glm::quat facing = eye->transform()->rotation();
    const auto& all = simulation_.particles();
    for (size_t i = 0; i < slots_.size() && i < all.size(); ++i) {
        if (!slots_[i] || !all[i].alive) continue;
        const float roll = simulation_.LookOf(all[i]).rotation;
        // Replaces the rotation Show has set, so it has to run after it. The roll is applied
        // first, about the sprite's own z axis, then the camera's facing.
        slots_[i]->transform()->setRotation(facing * glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1)));
    }
}

} // namespace Framework
