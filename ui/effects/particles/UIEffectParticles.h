#pragma once
// UIEffectParticles — an emitter of a UI effect, drawn by its canvas as one
// graphic: every live particle is a quad of its mesh, in canvas units around
// the graphic's own position. It never takes clicks (raycastTarget is off),
// so an effect over a button does not swallow the press.
//   {"type": "UIEffectParticles", "fields": {"sprite": "Star",
//     "particles": {"burst": 10, "speed": 300, "sizeStart": 40, "lifetime": 0.7}}}
#include "engine/io/Record.h"
#include "engine/ui/core/UIJson.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/effects/particles/ParticleSimulation.h"

#include <memory>
#include <string>

namespace Kelvo {
class Sprite;
}

namespace Framework {

class UIEffectParticles final : public Kelvo::Graphic {
public:
    UIEffectParticles() { raycastTarget = false; }

    std::string sprite = "Glow"; // a picture of EffectArt
    ParticleSettings particles;

    const ParticleSimulation& simulation() const { return simulation_; }
    std::shared_ptr<Kelvo::Texture> mainTexture() const override;

    KELVO_FIELDS(UIEffectParticles, color, maskable, material, sprite, particles)

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnPopulateMesh(std::vector<Kelvo::UIVertex>& vertices) override;

private:
    ParticleSimulation::Frame CurrentFrame() const;

    ParticleSimulation simulation_;
    std::shared_ptr<Kelvo::Sprite> picture_;
};

} // namespace Framework
