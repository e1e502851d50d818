/*
 * Gathers log lines from a listener into batch_ and posts them as JSON, one batch at a time, from
 * the frame update. Setup supplies the address and app facts, and Activate waits for both an
 * address and a device id before sending begins. Each upload keeps its text until Finish has read
 * the reply, so a rejected batch can go out again. The listener and the update share the batch,
 * counter, facts and device id under lock_; the upload and retry lists belong to the update alone.
 */
#include "data/server/RemoteLogManager.h"

#include "framework/log/CLog.h"
#include "data/helpers/PersistentComponent.h"
#include "data/server/HttpUrl.h"
#include "data/text/LogRedaction.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <random>

namespace Framework {

namespace {

std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The _r form fills a caller-owned struct, which matters because log lines can arrive on
    // several threads at once.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// 128 random bits as 32 lowercase hex digits.
std::string RandomHex32() {
    static std::random_device device;
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // One byte gives two digits: 0x3C adds "3" and then "c".
        const unsigned value = device() & 0xFF;
        text += digits[value >> 4];
        text += digits[value & 0xF];
    }
    return text;
}

const char* TypeName(Kelvo::LogLevel level) {
    switch (level) {
        case Kelvo::LogLevel::Error: return "Error";
        case Kelvo::LogLevel::Warning: return "Warning";
        default: return "Log";
    }
}

} // namespace

std::string Message::ToJson() const {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const MsgLogData& r : data)
        records.push_back({{"time", r.time}, {"appver", r.appver}, {"pkg", r.pkg}, {"dev_id", r.dev_id},
                           {"message", r.message}, {"zel_id", r.zel_id}, {"seq", r.seq}});
    return nlohmann::ordered_json{{"uuid", uuid}, {"data", records}}.dump();
}

RemoteLogManager& RemoteLogManager::Instance() {
    // Created on first use and then cached; OnDestroy clears the pointer, so a later call asks for
    // the component again.
    if (!instance_) instance_ = &PersistentComponent<RemoteLogManager>("RemoteLogManager");
    return *instance_;
}

void RemoteLogManager::Awake() {
    Kelvo::Object::DontDestroyOnLoad(sceneObject());
    // The callback captures this, so the listener has to be removed before the object goes away;
    // OnDestroy does that with the stored id.
    listener_ = Kelvo::Log::AddListener(
        [this](Kelvo::LogLevel level, std::string_view text) { OnLog(TypeName(level), text); });
}

void RemoteLogManager::OnDestroy() {
    Kelvo::Log::RemoveListener(listener_);
    if (instance_ == this) instance_ = nullptr;
}

void RemoteLogManager::Setup(const std::string& host, AppFacts facts) {
    url_ = HttpUrl::Join(host, "/api/logs/collect");
    // The listener reads facts_ on other threads, so they change under the lock. It never reads
    // url_.
    std::lock_guard guard(lock_);
    facts_ = std::move(facts);
}

int RemoteLogManager::WaitingRecords() {
    std::lock_guard guard(lock_);
    return static_cast<int>(batch_.size());
}

void RemoteLogManager::OnLog(const char* type, std::string_view text) {
    if (!CLog::IsShowLog()) return;
    std::string line = kPrefix + std::string(type) + std::string(text) + "\n" + "\n";
    std::lock_guard guard(lock_);
    // With 50 records waiting one more is still taken, making 51. A dropped line uses no sequence
    // number, since the counter moves further down.
    if (static_cast<int>(batch_.size()) > kMaxRecords) return;
    // Masking happens under the lock, so a line is either masked with the device id already
    // registered or is in the batch when Activate masks it again. Nothing may log while lock_ is
    // held: std::mutex is not recursive, and the listener would lock it a second time.
    line = LogRedaction::Redact(line);
    ++counter_;
    batch_.push_back(MsgLogData{LocalTimeText(), facts_.appVersion, facts_.packageName, deviceId_, std::move(line),
                                facts_.zelId, counter_});
}

void RemoteLogManager::Update() {
    Activate();
    // Finished uploads are settled even while the module is inactive, so replies still on their
    // way are not left behind.
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (!it->request->isDone()) {
            ++it;
            continue;
        }
        Upload done = std::move(*it);
        it = uploads_.erase(it);
        Finish(done);
    }
    if (!IsActive || !CLog::IsShowLog()) return;
    SendStep();
    FailureStep();
}

void RemoteLogManager::Activate() {
    // activated_ stays true after FailureStep switches the module off, so this function does not
    // turn it on again.
    if (activated_ || url_.empty()) return;
    // Asked outside the lock: the platform may log while it answers.
    const std::string id = facts_.deviceId ? facts_.deviceId() : std::string();
    if (id.empty()) return;
    // Registered before the batch is walked, so that lines arriving from now on are masked as they
    // come in.
    LogRedaction::MaskValue(id);
    {
        std::lock_guard guard(lock_);
        deviceId_ = id;
        // Lines kept before the id was known are masked now.
        for (MsgLogData& record : batch_) {
            record.message = LogRedaction::Redact(record.message);
            record.dev_id = id;
        }
    }
    // Logged after the lock is released, because this line goes through the listener too.
    Kelvo::Log::Info("获取到设备ID，激活远端日志");
    IsActive = true;
    activated_ = true;
    Kelvo::Log::Info("远端日志工具初始化信息appVer=" + facts_.appVersion + " pkg=" + facts_.packageName +
                     " zel_id=" + facts_.zelId + " 设备ID=" + LogRedaction::HeaderValue("deviceId", id));
}

std::string RemoteLogManager::BuildBatch() {
    Message message;
    message.uuid = RandomHex32() + std::to_string(NowMs());
    {
        std::lock_guard guard(lock_);
        // Empty text tells SendStep that there is nothing to post.
        if (batch_.empty()) return {};
        message.data = std::move(batch_);
        batch_ = {};
    }
    return message.ToJson();
}

void RemoteLogManager::SendStep() {
    if (static_cast<int>(uploads_.size()) > kMaxInFlight) {
        Kelvo::Log::Warning("远程日志：发送数据过多");
        return;
    }
    const double now = Kelvo::Time::time();
    if (now < nextSend_) return;
    // Moved on even when the batch turns out empty, so the next look is also a second away.
    nextSend_ = now + kSendInterval;
    std::string text;
    // Rejected batches go first, one per interval, and are sent unchanged with their old uuid and
    // sequence numbers. New records wait meanwhile, and lines are dropped once the batch is full.
    if (!retries_.empty()) {
        text = std::move(retries_.front());
        retries_.pop_front();
    } else {
        text = BuildBatch();
        if (text.empty()) return;
    }
    // The bytes are a copy; the string itself stays in Upload for a possible retry.
    auto request = Kelvo::WebRequest::Post(url_, std::vector<std::uint8_t>(text.begin(), text.end()));
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetTimeout(30);
    request->Send();
    uploads_.push_back(Upload{std::move(request), std::move(text)});
}

void RemoteLogManager::Finish(Upload& upload) {
    // A batch lost on the way is dropped: neither queued again nor a failure.
    if (upload.request->isNetworkError()) return;
    RemoteLogReply reply;
    const auto json = nlohmann::json::parse(upload.request->text(), nullptr, false);
    // Parsing without exceptions yields a non-object on bad text. The code must be a string: "0"
    // is success, while a numeric 0 counts as rejected.
    if (upload.request->isHttpError() || !json.is_object() || !json.contains("code") || !json["code"].is_string()) {
        reply = RemoteLogReply{"9999", "结果发送错误"};
        Kelvo::Log::Error("远程日志：解析回执错误：" + LogRedaction::Redact(upload.request->text()));
    } else {
        reply.code = json["code"].get<std::string>();
        reply.msg = json.value("msg", std::string());
    }
    if (reply.code == "0") {
        // One accepted batch ends the failing state and with it the 30-second clock.
        failing_ = false;
        return;
    }
    if (static_cast<int>(retries_.size()) < kMaxRetries) {
        retries_.push_back(std::move(upload.text));
        return;
    }
    // The deadline is set at the first overflow and later ones do not move it: overflow at 100 s
    // means 130 s, unless a batch is accepted before. The overflowing batch itself is dropped.
    if (!failing_) {
        failing_ = true;
        failureDeadline_ = Kelvo::Time::time() + kGraceSeconds;
    }
    Kelvo::Log::Error("远程日志：已经超过最大失败存储容量");
}

void RemoteLogManager::FailureStep() {
    if (!failing_ || Kelvo::Time::time() <= failureDeadline_) return;
    Kelvo::Log::Warning("远程日志:发送消息失败次数过多，停止远程日志模块");
    // Stops SendStep from the next update on; OnLog does not read this flag and keeps filling the
    // batch up to its limit.
    IsActive = false;
}

} // namespace Framework
