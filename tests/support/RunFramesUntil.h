#pragma once
// Frames of the engine until a condition holds, for tests that wait on real
// network answers: between frames it sleeps until a web request stirs, and
// a real-time cap guards a hang.
#include "engine/loop/Engine.h"
#include "engine/net/WebRequest.h"

#include <chrono>
#include <functional>

namespace Testing {

inline bool RunFramesUntil(const std::function<bool()>& done, int seconds = 10) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        Kelvo::Engine::RunFrame();
        Kelvo::WebRequest::WaitForActivity(5);
    }
    return done();
}

} // namespace Testing
