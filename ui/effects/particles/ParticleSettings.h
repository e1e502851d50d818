#pragma once
// ParticleSettings — how one emitter of an effect template spawns and moves
// its particles. Read from the template's JSON by field name; every field
// has a default, so a template names only what it changes. Lengths are in
// the emitter's local units (world units for scene effects, canvas units for
// UI effects); angles in degrees; times in seconds of game time.
#include "engine/io/Record.h"
#include "engine/render/Color.h"

#include <glm/vec2.hpp>

namespace Framework {

struct ParticleSettings {
    // ---- emission -----------------------------------------------------------
    int maxParticles = 12; // alive at once; spawns beyond it wait for a free slot
    int burst = 12;        // spawned at once when the delay has passed
    float rate = 0;        // per second after the burst
    float emitTime = 0;    // seconds the rate runs; below 0: for ever
    float delay = 0;

    // ---- where and how fast ---------------------------------------------------
    glm::vec2 offset{0.0f};   // centre of the spawn area
    glm::vec2 spawnBox{0.0f}; // half extents of a box around the centre
    float radius = 0;         // spawn this far out along the start direction
    float direction = 90;     // 0 = +x, 90 = +y
    float spread = 360;       // width of the fan of start directions
    float speed = 1;
    float speedRandom = 0;    // +- this much
    float gravity = 0;        // pull along local -y
    float drag = 0;           // speed lost per second, as a fraction

    // ---- life and look -----------------------------------------------------------
    float lifetime = 1;
    float lifetimeRandom = 0;
    float sizeStart = 1;
    float sizeEnd = 0;
    float sizeRandom = 0;     // fraction of the size, +-
    float aspect = 1;         // height over width
    float rotation = 0;
    float rotationRandom = 0;
    float spin = 0;           // degrees per second
    float spinRandom = 0;
    bool alignToVelocity = false; // the sprite's up axis follows the motion
    Kelvo::Color colorStart{1, 1, 1, 1};
    Kelvo::Color colorEnd{1, 1, 1, 0};
    float fadeIn = 0;         // fraction of the life spent fading in
    // Particles stay where they were spawned when the emitter moves (trails).
    bool worldSpace = false;
    unsigned seed = 1;
};

KELVO_RECORD(ParticleSettings, maxParticles, burst, rate, emitTime, delay, offset, spawnBox, radius, direction, spread,
             speed, speedRandom, gravity, drag, lifetime, lifetimeRandom, sizeStart, sizeEnd, sizeRandom, aspect,
             rotation, rotationRandom, spin, spinRandom, alignToVelocity, colorStart, colorEnd, fadeIn, worldSpace, seed)

} // namespace Framework
