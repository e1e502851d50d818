#pragma once
// DebugReport — a snapshot of the bundles the bundle manager holds: which are
// loaded, how often each is referenced and what each depends on. JSON bytes
// both ways; the dependency lists are not written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

struct DependBundle {
    std::string BundleName;
    int RefCount = 0;
    int Status = 0; // ProviderBase::EStatus::Fail (5) when the dependency is not loaded
};

struct DebugProviderInfo {
    std::string BundleName;
    int DependCount = 0;
    std::string SpawnTime;
    int RefCount = 0;
    int Status = 0;
    std::vector<DependBundle> DependBundleInfos;

    // Ordinal on BundleName.
    static int Compare(const DebugProviderInfo& a, const DebugProviderInfo& b);
    int CompareTo(const DebugProviderInfo& other) const { return Compare(*this, other); }
};

struct DebugReport {
    DebugReport() { ProviderInfos.reserve(1000); }

    std::vector<DebugProviderInfo> ProviderInfos;
    int FrameCount = 0;
    int BundleCount = 0;
    int AssetCount = 0;

    static std::vector<std::uint8_t> Serialize(const DebugReport& report);
    // None (logged) when the bytes are no report.
    static std::optional<DebugReport> Deserialize(const std::vector<std::uint8_t>& bytes);
};

} // namespace Framework
