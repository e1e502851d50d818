/*
 * Keeps the notification requests, the on/off switch and the launch intent in memory and serves
 * them to the game. Configure sets the starting values; afterwards the handlers change the
 * schedule and the intent directly. Nothing here fires a notification when its time comes: a
 * request stays in the map until it is replaced or cleared.
 */
#include "platform/sim/SimulatedNotifications.h"

#include "engine/core/Log.h"

namespace Platform {

SimulatedNotifications::SimulatedNotifications(ServiceHooks hooks) : hooks_(std::move(hooks)) {}

void SimulatedNotifications::Configure(const nlohmann::json& settings) {
    if (!settings.is_object() || !settings.contains("notifications") || !settings["notifications"].is_object()) return;
    const nlohmann::json& notifications = settings["notifications"];
    try {
        // Read whole before anything changes: a broken object keeps the defaults.
        const bool readOpen = notifications.value("open", open);
        // The intent is written as an object in the settings but kept as text, because the game
        // receives it as a string.
        const std::string readIntent = notifications.contains("intent") ? notifications.at("intent").dump() : intent;
        std::map<std::string, nlohmann::json> readScheduled = scheduled;
        if (notifications.contains("scheduled")) {
            // A given list replaces the earlier one whole, so an empty array clears the schedule.
            // An entry without a text notifyId throws, and then none of the new values is taken.
            readScheduled.clear();
            for (const auto& entry : notifications.at("scheduled"))
                readScheduled[entry.at("notifyId").get<std::string>()] = entry;
        }
        open = readOpen;
        intent = readIntent;
        scheduled = std::move(readScheduled);
    } catch (const nlohmann::json::exception& error) {
        Kelvo::Log::Warning(std::string("Platform: the \"notifications\" settings are not understood, defaults kept: ") +
                            error.what());
    }
}

void SimulatedNotifications::Schedule(const std::string& jsonStr) {
    // With exceptions switched off, broken JSON gives a discarded value, which is not an object
    // and so takes the warning path below.
    const nlohmann::json request = nlohmann::json::parse(jsonStr, nullptr, false);
    if (!request.is_object() || !request.contains("notifyId") || !request["notifyId"].is_string()) {
        Kelvo::Log::Warning("Platform: a local notification without a notifyId is not scheduled: " + jsonStr);
        return;
    }
    scheduled[request["notifyId"].get<std::string>()] = request;
}

void SimulatedNotifications::RegisterAll() {
    hooks_.serve("gameShowDelayNotify", [this](const JavaArgs& args) {
        Schedule(ArgText(args, 0));
        return JavaValue{};
    });
    hooks_.serve("gameClearLocalNotify", [this](const JavaArgs& args) {
        // Clearing an id that is not scheduled does nothing.
        scheduled.erase(ArgText(args, 0));
        return JavaValue{};
    });
    hooks_.serve("gameGetNotificationOpenState", [this](const JavaArgs&) { return JavaValue{open}; });
    hooks_.serve("getGlobeIntent", [this](const JavaArgs&) { return JavaValue{intent}; });
    hooks_.serve("setGlobeIntent", [this](const JavaArgs& args) {
        // The text is stored unparsed, so getGlobeIntent returns exactly what was set here.
        intent = ArgText(args, 0);
        return JavaValue{};
    });
}

} // namespace Platform
