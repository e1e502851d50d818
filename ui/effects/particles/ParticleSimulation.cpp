/*
 * Runs one emitter's particles in a fixed array whose dead entries are reused for new spawns.
 * Advance first ages and moves the living, then spawns the burst and whatever the rate has earned;
 * LookOf derives size, colour and angle from a particle's age without changing it. Settings are
 * cleaned once at construction, and the seeded generator makes equal steps from a restart give
 * equal results.
 */
#include "ui/effects/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Framework {

namespace {
float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// Settings from a template may be anything; keep them in a range that
// cannot blow up the particle list or the maths.
ParticleSettings Sanitised(ParticleSettings s) {
    s.maxParticles = std::clamp(s.maxParticles, 0, 256);
    // Needs maxParticles clamped first: a burst of 50 with room for 12 becomes 12.
    s.burst = std::clamp(s.burst, 0, s.maxParticles);
    s.rate = std::clamp(Finite(s.rate, 0), 0.0f, 1000.0f);
    s.emitTime = Finite(s.emitTime, 0);
    s.delay = std::max(0.0f, Finite(s.delay, 0));
    s.lifetime = std::max(0.01f, Finite(s.lifetime, 1));
    // Keeps the shortest life above zero, as LookOf divides by it: a lifetime of 1 varies by at
    // most 0.99.
    s.lifetimeRandom = std::clamp(Finite(s.lifetimeRandom, 0), 0.0f, s.lifetime * 0.99f);
    s.drag = std::max(0.0f, Finite(s.drag, 0));
    s.fadeIn = std::clamp(Finite(s.fadeIn, 0), 0.0f, 1.0f);
    s.aspect = std::max(0.0f, Finite(s.aspect, 1));
    return s;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
} // namespace

ParticleSimulation::ParticleSimulation(ParticleSettings settings) : settings_(Sanitised(settings)) { Restart(); }

void ParticleSimulation::Restart() {
    particles_.assign(static_cast<size_t>(settings_.maxParticles), Particle{});
    // Reseeding makes each restart replay the same random sequence.
    random_.seed(settings_.seed);
    time_ = 0;
    burstDone_ = false;
    emitted_ = 0;
}

float ParticleSimulation::Random(float from, float to) {
    // The distribution requires ordered bounds; a negative jitter amount would arrive here
    // reversed.
    return std::uniform_real_distribution<float>(std::min(from, to), std::max(from, to))(random_);
}

void ParticleSimulation::Spawn(const Frame& frame) {
    auto slot = std::find_if(particles_.begin(), particles_.end(), [](const Particle& p) { return !p.alive; });
    // With every slot taken nothing is spawned and no random number is drawn.
    if (slot == particles_.end()) return;
    const ParticleSettings& s = settings_;
    // Half the spread to either side: direction 90 with spread 60 gives 60 to 120 degrees.
    const float angle = glm::radians(s.direction + Jitter(s.spread * 0.5f));
    const glm::vec2 heading{std::cos(angle), std::sin(angle)};
    // One draw a statement, as the order of arguments' evaluation is open;
    // y first, the order the reference pictures were drawn with.
    const float boxY = Jitter(s.spawnBox.y);
    const float boxX = Jitter(s.spawnBox.x);
    const glm::vec2 local = s.offset + heading * s.radius + glm::vec2(boxX, boxY);
    const float speed = s.speed + Jitter(s.speedRandom);
    Particle& p = *slot;
    p.position = frame.origin + frame.xAxis * local.x + frame.yAxis * local.y;
    // The axes are not normalised, so a scaled emitter also scales the speed.
    p.velocity = (frame.xAxis * heading.x + frame.yAxis * heading.y) * speed;
    p.age = 0;
    // The order of these draws is part of the result: swapping them gives other particles for the
    // same seed.
    p.life = s.lifetime + Jitter(s.lifetimeRandom);
    p.sizeScale = 1 + Jitter(std::clamp(s.sizeRandom, 0.0f, 1.0f));
    p.rotation = s.rotation + Jitter(s.rotationRandom);
    p.spin = s.spin + Jitter(s.spinRandom);
    p.alive = true;
}

void ParticleSimulation::Advance(float dt, const Frame& frame) {
    // Written as a negated test so that NaN is rejected too.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    const ParticleSettings& s = settings_;
    const glm::vec3 down = -frame.yAxis;
    // Exponential decay gives the same slowdown however time is cut into steps: drag 1 leaves
    // about 37% after one second.
    const float keep = std::exp(-s.drag * dt);
    // The living move before anything spawns, so a new particle stays at age 0 on its spawn point
    // for this step.
    for (Particle& p : particles_) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= p.life) {
            p.alive = false;
            continue;
        }
        p.velocity = p.velocity * keep + down * (s.gravity * dt);
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }

    const double before = time_;
    time_ += dt;
    if (time_ < s.delay) return;
    if (!burstDone_) {
        burstDone_ = true;
        for (int i = 0; i < s.burst; ++i) Spawn(frame);
    }
    if (s.rate <= 0) return;
    const double start = std::max(before, static_cast<double>(s.delay));
    const double end = s.emitTime < 0 ? time_ : std::min(time_, static_cast<double>(s.delay + s.emitTime));
    if (end <= start) return;
    // Only the part of the step inside the emission window counts. With delay 0.5, rate 10 and a
    // step from 0.25 to 0.75, 0.25 seconds earn 2.5 particles: two spawn now and the half is
    // carried over.
    emitted_ += (end - start) * s.rate;
    for (; emitted_ >= 1; emitted_ -= 1) Spawn(frame);
}

ParticleSimulation::Look ParticleSimulation::LookOf(const Particle& p, const Frame& frame) const {
    const ParticleSettings& s = settings_;
    const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    Look look;
    // Eased out: most of the growth (or shrinking) happens early.
    const float eased = 1 - (1 - t) * (1 - t);
    // Halfway through life eased is 0.75, so a size going from 1 to 0 is already at 0.25. The
    // floor at 0 stops a negative size from mirroring the sprite.
    look.width = std::max(0.0f, Lerp(s.sizeStart, s.sizeEnd, eased) * p.sizeScale);
    look.height = look.width * s.aspect;
    look.color = s.colorStart + (s.colorEnd - s.colorStart) * t;
    // Scales the alpha the colour blend gave: with fadeIn 0.2, an age of 0.1 of the life shows
    // half of it.
    if (s.fadeIn > 0 && t < s.fadeIn) look.color.a *= t / s.fadeIn;
    look.rotation = p.rotation;
    if (s.alignToVelocity) {
        const float vx = glm::dot(p.velocity, frame.xAxis);
        const float vy = glm::dot(p.velocity, frame.yAxis);
        // The sprite's up axis is the reference, hence the 90: motion straight up adds 0, motion
        // along +x adds -90. A particle at rest has no direction and keeps its own rotation.
        if (vx != 0 || vy != 0) look.rotation += glm::degrees(std::atan2(vy, vx)) - 90;
    }
    return look;
}

int ParticleSimulation::AliveCount() const {
    return static_cast<int>(std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

bool ParticleSimulation::Finished() const {
    if (AliveCount() > 0) return false;
    if (!burstDone_ && settings_.burst > 0) return false;
    // Without a rate only the burst matters; with neither, the emitter is finished from the start,
    // whatever the delay.
    if (settings_.rate <= 0) return burstDone_ || settings_.burst == 0;
    if (settings_.emitTime < 0) return false;
    return time_ >= settings_.delay + settings_.emitTime;
}

} // namespace Framework
