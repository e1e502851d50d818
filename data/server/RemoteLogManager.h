#pragma once
// RemoteLogManager — collects every engine log line as a MsgLogData record
// and posts them in JSON batches to the log collector ("/api/logs/collect").
// It starts once a device id is known and only works while CLog logging is
// on. Limits: at most 51 records wait, one batch starts per second, none
// while more than 20 are in flight, at most 20 rejected batches wait for a
// retry; when they keep overflowing for 30 s the module switches itself off
// until the next start.
//
// Lines are masked (tokens, phone numbers, device ids) before they are
// kept, so nothing secret leaves in a batch.
//
// A component on its own scene object "RemoteLogManager", which survives
// scene loads; the log callback may come from any thread and takes the one
// lock around the batch list.
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Framework {

struct MsgLogData {
    std::string time, appver, pkg, dev_id, message, zel_id;
    std::int32_t seq = 0;
};

// One batch.
struct Message {
    std::string uuid;
    std::vector<MsgLogData> data;
    void Dispose() {
        uuid.clear();
        data.clear();
    }
    std::string ToJson() const;
};

struct RemoteLogReply {
    std::string code, msg;
};

class RemoteLogManager : public Kelvo::Component {
public:
    static constexpr int kMaxRecords = 50;  // more than this and lines are dropped
    static constexpr int kMaxInFlight = 20;
    static constexpr int kMaxRetries = 20;
    static constexpr double kGraceSeconds = 30;
    static constexpr double kSendInterval = 1;
    static constexpr const char* kPrefix = "Vexor:";

    // What the platform tells about the app (the SDK side sits above this library).
    struct AppFacts {
        std::string appVersion, packageName, zelId;
        std::function<std::string()> deviceId; // empty until the platform knows it
    };

    static RemoteLogManager& Instance();
    static bool HasInstance() { return instance_ != nullptr; }

    // The collector's host (https, or http to this machine) and the facts.
    void Setup(const std::string& host, AppFacts facts);
    bool IsActive = false;

    // ---- for tests and the curious -------------------------------------------
    int WaitingRecords();
    int RetryCount() const { return static_cast<int>(retries_.size()); }
    int InFlight() const { return static_cast<int>(uploads_.size()); }
    const std::string& EndpointUrl() const { return url_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Upload {
        std::unique_ptr<Kelvo::WebRequest> request;
        std::string text;
    };
    void Activate();
    void OnLog(const char* type, std::string_view text);
    // The device id is known here: it never leaves inside a line (lock held).
    void SendStep();
    void FailureStep();
    void Finish(Upload& upload);
    std::string BuildBatch();

    std::string url_;
    AppFacts facts_;
    std::string deviceId_;
    // Shared with the log callback.
    std::mutex lock_;
    std::vector<MsgLogData> batch_;
    std::int32_t counter_ = 0;
    // Main thread only.
    std::deque<std::string> retries_;
    std::vector<Upload> uploads_;
    double nextSend_ = 0;
    bool failing_ = false;
    double failureDeadline_ = 0;
    bool activated_ = false;
    int listener_ = 0;
    static inline RemoteLogManager* instance_ = nullptr;
};

} // namespace Framework
