#pragma once
// ZelSDK::ReportHooks — the analytics events the bridge's own managers send:
// the tracking offer's only-once steps, the GM log switched on in a release
// build, and an illegal domain-fetch mode. The report manager sits above the
// bridge and plugs itself in while it lives; unset, an event goes nowhere.
#include <functional>
#include <string>

namespace ZelSDK {

struct ReportHooks {
    std::function<void(const std::string& event_id, const std::string& label)> eventOnlyOnce;
    std::function<void()> gmLogOpen;
    std::function<void()> getDType;

    static ReportHooks& Current();

    static void OnEventOnlyOnce(const std::string& event_id, const std::string& label);
    static void ReportGMLogOpen();
    static void ReportGetDType();
};

} // namespace ZelSDK
