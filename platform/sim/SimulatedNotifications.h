#pragma once
// Platform::SimulatedNotifications — the phone's notification scheduler:
// local notifications kept by id (a second one with the same id replaces
// the first), whether notifications are switched on for the app, and the
// launch intent's extras as JSON text.
//
// The "notifications" object of the platform settings replaces the defaults:
//   "notifications": {"open": false,
//                     "scheduled": [{"notifyId": "daily", "title": "...", "startTimeStr": "..."}],
//                     "intent": {"CM_TYPE": "1", "CM_ACTION": "open", "CM_DATAFIELD": "level"}}
#include "platform/sim/ServiceHooks.h"

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

class SimulatedNotifications {
public:
    explicit SimulatedNotifications(ServiceHooks hooks);
    void Configure(const nlohmann::json& settings);
    void RegisterAll();

    // By notifyId; each the request's JSON object.
    std::map<std::string, nlohmann::json> scheduled;
    bool open = true;
    std::string intent = "{}";

private:
    // Keeps one request; a text that is not an object with a notifyId is dropped with a warning.
    void Schedule(const std::string& jsonStr);

    ServiceHooks hooks_;
};

} // namespace Platform
