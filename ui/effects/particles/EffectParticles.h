#pragma once
// EffectParticles — an emitter of a scene effect: its particles are child
// objects with sprite renderers (made when it wakes, so the effect's sorting
// reaches them), laid in the emitter's XY plane or, with `billboard`, turned
// to face the main camera. A template sets it up like this:
//   {"type": "EffectParticles", "fields": {"sprite": "Spark", "billboard": true,
//     "particles": {"burst": 16, "speed": 3, "gravity": 4, "lifetime": 0.8}}}
#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "ui/effects/particles/ParticleSimulation.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelvo {
class Sprite;
class SpriteRenderer;
} // namespace Kelvo

namespace Framework {

class EffectParticles final : public Kelvo::Component {
public:
    std::string sprite = "Glow"; // a picture of EffectArt
    bool billboard = false;
    ParticleSettings particles;

    const ParticleSimulation& simulation() const { return simulation_; }
    // Renderers of the particle slots (fewer once some were destroyed).
    std::vector<Kelvo::SpriteRenderer*> Renderers() const;

    KELVO_FIELDS(EffectParticles, sprite, billboard, particles)

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    ParticleSimulation::Frame CurrentFrame() const;
    void Show();

    ParticleSimulation simulation_;
    std::shared_ptr<Kelvo::Sprite> picture_;
    std::vector<Kelvo::ObjectRef<Kelvo::SpriteRenderer>> slots_;
};

} // namespace Framework
