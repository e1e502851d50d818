#include "resources/download/DownloadSpeedCounter.h"

#include "framework/core/FrameworkException.h"

#include <algorithm>

namespace Framework::Download {

namespace {
float Checked(float seconds, const char* message) {
    if (seconds <= 0) throw FrameworkException(message);
    return seconds;
}
} // namespace

DownloadSpeedCounter::DownloadSpeedCounter(float updateInterval, float recordInterval)
    : updateInterval_(Checked(updateInterval, "Update interval is invalid.")),
      recordInterval_(Checked(recordInterval, "Record interval is invalid.")) {
    Reset();
}

void DownloadSpeedCounter::SetUpdateInterval(float seconds) {
    updateInterval_ = Checked(seconds, "Update interval is invalid.");
    Reset();
}

void DownloadSpeedCounter::SetRecordInterval(float seconds) {
    recordInterval_ = Checked(seconds, "Record interval is invalid.");
    Reset();
}

void DownloadSpeedCounter::Reset() {
    samples_.clear();
    currentSpeed_ = 0;
    accumulator_ = 0;
    timeLeft_ = 0;
}

void DownloadSpeedCounter::RecordDownloadedLength(std::int32_t deltaLength) {
    if (deltaLength <= 0) return;
    if (!samples_.empty() && samples_.back().ElapsedSeconds < updateInterval_) {
        samples_.back().DownloadedLength += deltaLength;
        return;
    }
    samples_.push_back({deltaLength, 0});
}

void DownloadSpeedCounter::Update(float, float realElapseSeconds) {
    if (samples_.empty()) return;
    accumulator_ = std::min(accumulator_ + realElapseSeconds, recordInterval_);
    timeLeft_ -= realElapseSeconds;
    for (auto& sample : samples_) sample.ElapsedSeconds += realElapseSeconds;
    while (!samples_.empty() && samples_.front().ElapsedSeconds >= recordInterval_) samples_.pop_front();
    if (samples_.empty()) {
        Reset();
        return;
    }
    if (timeLeft_ > 0) return;
    // The samples hold the bytes of the time since the oldest one began, which
    // is shorter than the whole window once the oldest second has dropped out.
    const float covered = std::min(accumulator_, samples_.front().ElapsedSeconds);
    std::int64_t total = 0;
    for (const auto& sample : samples_) total += sample.DownloadedLength;
    currentSpeed_ = covered > 0 ? static_cast<float>(total) / covered : 0;
    timeLeft_ += updateInterval_;
}

} // namespace Framework::Download
