#pragma once
// Platform::SimulatedContentCheck — the phone's sensitive-content rules: a
// list of words, matched without regard to ASCII case. "checkSensitiveWord"
// answers at once with the text, each such word masked; the external service
// ("checkThirdSensitiveInfoStatic") answers later with its verdict.
//
// Platform settings: "sensitiveWords": ["badword", ...] replaces the list;
// "sensitiveServiceCode": "500" makes the service answer with that code.
#include "platform/sim/ServiceHooks.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform {

class SimulatedContentCheck {
public:
    explicit SimulatedContentCheck(ServiceHooks hooks);
    void Configure(const nlohmann::json& settings);
    void RegisterAll();

    // True when the text holds none of the words.
    bool IsClean(const std::string& text) const;
    std::string Masked(const std::string& text) const;

    std::vector<std::string> words{"badword", "坏话"};
    std::string serviceCode = "200";

private:
    // Position of the first word at or after from; npos when none.
    size_t Find(const std::string& text, size_t from, size_t& length) const;

    ServiceHooks hooks_;
    int requests_ = 0;
};

} // namespace Platform
