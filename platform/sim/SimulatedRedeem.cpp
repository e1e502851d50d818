#include "platform/sim/SimulatedRedeem.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Platform {

SimulatedRedeem::SimulatedRedeem(ServiceHooks hooks) : hooks_(std::move(hooks)) {}

void SimulatedRedeem::Configure(const nlohmann::json& settings) {
    if (!settings.is_object() || !settings.contains("redeem") || !settings["redeem"].is_object()) return;
    const nlohmann::json& redeem = settings["redeem"];
    try {
        // Read whole before anything changes: a broken object keeps the defaults.
        std::vector<Activity> readActivities = activities;
        if (redeem.contains("activities")) {
            readActivities.clear();
            for (const auto& entry : redeem.at("activities"))
                readActivities.push_back({entry.value("id", 0), entry.value("name", std::string())});
        }
        auto readCodes = redeem.contains("codes") ? redeem.at("codes").get<std::map<std::string, nlohmann::json>>() : codes;
        activities = std::move(readActivities);
        codes = std::move(readCodes);
    } catch (const nlohmann::json::exception& error) {
        Kelvo::Log::Warning(std::string("Platform: the \"redeem\" settings are not understood, defaults kept: ") + error.what());
    }
}

void SimulatedRedeem::Reply(const char* method, int code, const std::string& msg) {
    hooks_.answer(method, nlohmann::json{{"code", code}, {"msg", msg}}.dump());
}

const SimulatedRedeem::Activity* SimulatedRedeem::FindActivity(const std::string& infoId) const {
    auto found = std::find_if(activities.begin(), activities.end(),
                              [&](const Activity& activity) { return std::to_string(activity.id) == infoId; });
    return found == activities.end() ? nullptr : &*found;
}

void SimulatedRedeem::RegisterAll() {
    hooks_.serve("redeemGetAllInfoStatic", [this](const JavaArgs&) {
        nlohmann::json list = nlohmann::json::array();
        for (const Activity& activity : activities) list.push_back({{"id", activity.id}, {"name", activity.name}});
        Reply("redeemGetAllInfoCallback", 1, list.dump());
        return JavaValue{};
    });
    hooks_.serve("redeemGetCodeStatic", [this](const JavaArgs& args) {
        const Activity* activity = FindActivity(ArgText(args, 0));
        if (!activity) {
            Reply("redeemGetCodeCallback", 0, "no such activity");
            return JavaValue{};
        }
        const std::string code = "VEMT" + std::to_string(activity->id) + "X" + std::to_string(++made_);
        codes[code] = {{"id", activity->id}, {"rewardType", 1}, {"status", 0}, {"codeType", "single"}, {"name", activity->name}};
        Reply("redeemGetCodeCallback", 1, code);
        return JavaValue{};
    });
    hooks_.serve("redeemVerifyCodeStatic", [this](const JavaArgs& args) {
        const auto found = codes.find(ArgText(args, 0));
        if (found == codes.end()) Reply("redeemVerifyCodeCallback", 0, "invalid code");
        else Reply("redeemVerifyCodeCallback", 1, found->second.dump());
        return JavaValue{};
    });
    hooks_.serve("redeemOffCodeStatic", [this](const JavaArgs& args) {
        const auto found = codes.find(ArgText(args, 1));
        const bool known = found != codes.end() && std::to_string(found->second.value("id", 0)) == ArgText(args, 0);
        if (!known) Reply("redeemOffCodeCallback", 0, "invalid code");
        else if (found->second.value("status", 0) == 1) Reply("redeemOffCodeCallback", 0, "code already used");
        else {
            found->second["status"] = 1;
            Reply("redeemOffCodeCallback", 1, "ok");
        }
        return JavaValue{};
    });
}

} // namespace Platform
