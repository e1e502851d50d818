#pragma once
// Platform::SimulatedCamera — the phone's camera and photo-library
// permission: a state per kind, and what the user answers when asked. The
// answer comes later as "showPhotoCameraAuthorizationCallback" with "type"
// and "result", and becomes the kind's state.
//
// Platform settings: "camera": {"state": 0, "answer": 1}.
#include "platform/sim/ServiceHooks.h"

#include <map>

#include <nlohmann/json.hpp>

namespace Platform {

class SimulatedCamera {
public:
    explicit SimulatedCamera(ServiceHooks hooks);
    void Configure(const nlohmann::json& settings);
    void RegisterAll();

    // The state of a kind never asked about.
    int state = 0;
    // What the user answers to a request.
    int answer = 1;
    std::map<int, int> states;

private:
    ServiceHooks hooks_;
};

} // namespace Platform
