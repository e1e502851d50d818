#pragma once
// ParticleSimulation — the particles of one emitter as a plain model: spawns
// them as its settings say, moves and ages them, and says how each one looks
// now. The components that draw them (EffectParticles in the world,
// UIEffectParticles on a canvas) only map its positions to their space.
//
// Particles live in "simulation space". For a local emitter that is the
// emitter's own space; for a world-space emitter the caller passes the
// emitter's frame each step, so particles spawned earlier stay behind when
// it moves.
#include "ui/effects/particles/ParticleSettings.h"

#include <glm/vec3.hpp>
#include <random>
#include <vector>

namespace Framework {

// The emitter's local origin and axes in simulation space.
struct ParticleFrame {
    glm::vec3 origin{0.0f};
    glm::vec3 xAxis{1, 0, 0};
    glm::vec3 yAxis{0, 1, 0};
};

class ParticleSimulation {
public:
    using Frame = ParticleFrame;
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0;
        float life = 1;
        float sizeScale = 1;
        float rotation = 0;
        float spin = 0;
        bool alive = false;
    };
    // How a particle shows at its age.
    struct Look {
        float width = 0;
        float height = 0;
        float rotation = 0; // degrees about the emitter's z axis
        Kelvo::Color color{1.0f};
    };

    explicit ParticleSimulation(ParticleSettings settings = {});

    // Back to the start: no particles, the delay and the burst to come.
    void Restart();
    // Moves time on by dt seconds (non-positive and non-finite steps do nothing).
    void Advance(float dt, const Frame& frame = {});

    const ParticleSettings& settings() const { return settings_; }
    const std::vector<Particle>& particles() const { return particles_; }
    Look LookOf(const Particle& particle, const Frame& frame = {}) const;
    int AliveCount() const;
    // Nothing left to spawn and every particle gone.
    bool Finished() const;

private:
    void Spawn(const Frame& frame);
    float Random(float from, float to);
    float Jitter(float amount) { return amount == 0 ? 0 : Random(-amount, amount); }

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    std::mt19937 random_;
    double time_ = 0;
    bool burstDone_ = false;
    double emitted_ = 0; // particles the rate has produced so far, fractional
};

} // namespace Framework
