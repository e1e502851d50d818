#pragma once
// Platform::SimulatedRedeem — the phone's redeem-code server: its
// activities, the codes it knows and which are used. Every request is
// answered as a later message with "code" (1 success) and "msg". A code is
// only ever looked up; nothing of it reaches a file or a command.
//
// The "redeem" object of the platform settings replaces the defaults:
//   "redeem": {"activities": [{"id": 1, "name": "Launch week"}],
//              "codes": {"VEMT2027": {"id": 1, "rewardType": 1, "name": "Launch week"}}}
// A code's object holds the verify answer's fields; "status" 1 means used.
#include "platform/sim/ServiceHooks.h"

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform {

class SimulatedRedeem {
public:
    struct Activity {
        int id = 0;
        std::string name;
    };

    explicit SimulatedRedeem(ServiceHooks hooks);
    void Configure(const nlohmann::json& settings);
    void RegisterAll();

    std::vector<Activity> activities{{1, "Launch week"}};
    // By code; each object the fields of a verified code.
    std::map<std::string, nlohmann::json> codes{
        {"VEMT2027", {{"id", 1}, {"rewardType", 1}, {"status", 0}, {"codeType", "common"}, {"name", "Launch week"}}}};

private:
    void Reply(const char* method, int code, const std::string& msg);
    const Activity* FindActivity(const std::string& infoId) const;

    ServiceHooks hooks_;
    int made_ = 0;
};

} // namespace Platform
