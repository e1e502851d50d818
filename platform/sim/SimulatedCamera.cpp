/*
 * Simulates the permission prompt without showing one: a request stores the configured answer for
 * its kind and reports it, and a query returns that stored answer, or the default state for a kind
 * not asked about. Both handlers capture the object, so it must outlive their registration.
 */
#include "platform/sim/SimulatedCamera.h"

#include "engine/core/Log.h"

namespace Platform {
namespace {

int Kind(const JavaArgs& args) { return args.empty() ? 0 : JavaAs<int>(args[0]); }

} // namespace

SimulatedCamera::SimulatedCamera(ServiceHooks hooks) : hooks_(std::move(hooks)) {}

void SimulatedCamera::Configure(const nlohmann::json& settings) {
    if (!settings.is_object() || !settings.contains("camera") || !settings["camera"].is_object()) return;
    try {
        // Both values are read before either is assigned, so a wrong type in "answer" leaves state
        // untouched too.
        const int readState = settings["camera"].value("state", state);
        const int readAnswer = settings["camera"].value("answer", answer);
        state = readState;
        answer = readAnswer;
    } catch (const nlohmann::json::exception& error) {
        Kelvo::Log::Warning(std::string("Platform: the \"camera\" settings are not understood, defaults kept: ") + error.what());
    }
}

void SimulatedCamera::RegisterAll() {
    hooks_.serve("getPhotoCameraAuthorizationStateStatic", [this](const JavaArgs& args) {
        const auto found = states.find(Kind(args));
        return JavaValue{found == states.end() ? state : found->second};
    });
    hooks_.serve("showPhotoCameraAuthorizationStatic", [this](const JavaArgs& args) {
        const int kind = Kind(args);
        // Stored before the message goes out, so a query made from the callback sees the new
        // state.
        states[kind] = answer;
        hooks_.answer("showPhotoCameraAuthorizationCallback", nlohmann::json{{"type", kind}, {"result", answer}}.dump());
        return JavaValue{};
    });
}

} // namespace Platform
