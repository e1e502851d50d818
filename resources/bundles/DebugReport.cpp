/*
 * Orders report entries by bundle name and carries a report to JSON bytes and back. Both
 * directions use the same key names, so a key renamed on one side reads back as its default
 * instead of failing. Dependency lists come back empty, since only DependCount travels.
 */
#include "resources/bundles/DebugReport.h"

#include "framework/log/CLog.h"

#include <nlohmann/json.hpp>

namespace Framework {

// Reduces the result of compare, which may be any integer, to -1, 0 or 1. Characters decide, not
// numeric value: "b10" sorts before "b9".
int DebugProviderInfo::Compare(const DebugProviderInfo& a, const DebugProviderInfo& b) {
    const int order = a.BundleName.compare(b.BundleName);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::vector<std::uint8_t> DebugReport::Serialize(const DebugReport& report) {
    nlohmann::ordered_json json;
    json["ProviderInfos"] = nlohmann::ordered_json::array();
    for (const auto& info : report.ProviderInfos)
        json["ProviderInfos"].push_back({{"BundleName", info.BundleName},
                                         {"DependCount", info.DependCount},
                                         {"SpawnTime", info.SpawnTime},
                                         {"RefCount", info.RefCount},
                                         {"Status", info.Status}});
    json["FrameCount"] = report.FrameCount;
    json["BundleCount"] = report.BundleCount;
    json["AssetCount"] = report.AssetCount;
    const std::string text = json.dump();
    // The bytes are the bare JSON text with no terminating null, so the vector's size is the only
    // mark of its end.
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::optional<DebugReport> DebugReport::Deserialize(const std::vector<std::uint8_t>& bytes) {
    try {
        const auto json = nlohmann::json::parse(bytes.begin(), bytes.end());
        DebugReport report;
        // at throws when ProviderInfos is absent, so that list is required, unlike the fields read
        // with value.
        for (const auto& entry : json.at("ProviderInfos")) {
            DebugProviderInfo info;
            // value falls back only when the key is absent. A value of the wrong type throws, and
            // one such entry discards the whole report.
            info.BundleName = entry.value("BundleName", "");
            info.DependCount = entry.value("DependCount", 0);
            info.SpawnTime = entry.value("SpawnTime", "");
            info.RefCount = entry.value("RefCount", 0);
            info.Status = entry.value("Status", 0);
            report.ProviderInfos.push_back(std::move(info));
        }
        report.FrameCount = json.value("FrameCount", 0);
        report.BundleCount = json.value("BundleCount", 0);
        report.AssetCount = json.value("AssetCount", 0);
        return report;
    } catch (const nlohmann::json::exception& error) {
        CLog::Error("DebugReport: " + std::string(error.what()));
        return std::nullopt;
    }
}

} // namespace Framework
