#pragma once
// DownloadSpeedCounter — the current download speed in bytes per second,
// averaged over a sliding window of recent seconds. Byte counts go into
// one sample per UpdateInterval; samples older than RecordInterval drop out,
// and the speed is recomputed once per UpdateInterval. All times are real
// (unscaled) seconds.
#include <cstdint>
#include <list>

namespace Framework::Download {

// One entry of the window: bytes received and the sample's age.
struct DownloadSpeedSample {
    std::int32_t DownloadedLength = 0;
    float ElapsedSeconds = 0;
};

class DownloadSpeedCounter {
public:
    // Throws FrameworkException for an interval of 0 or less.
    DownloadSpeedCounter(float updateInterval, float recordInterval);

    float UpdateInterval() const { return updateInterval_; }
    float RecordInterval() const { return recordInterval_; }
    // Each setter checks the value and starts the window over.
    void SetUpdateInterval(float seconds);
    void SetRecordInterval(float seconds);
    float CurrentSpeed() const { return currentSpeed_; }

    void RecordDownloadedLength(std::int32_t deltaLength);
    void Update(float elapseSeconds, float realElapseSeconds);
    void Reset();
    void Shutdown() { Reset(); }

private:
    std::list<DownloadSpeedSample> samples_; // oldest first
    float updateInterval_ = 1;
    float recordInterval_ = 10;
    float currentSpeed_ = 0;
    float accumulator_ = 0;
    float timeLeft_ = 0;
};

} // namespace Framework::Download
