/*
 * Combines pause requests from three sources into one pause state, passes focus changes on as
 * messages, and keeps a downloaded table for name lookups. The platform callbacks do nothing until
 * Init() has run, then feed SetGamePause(), which sends a message only when the combined state
 * flips. ReadDomainConfig() starts a routine that waits for the download and hands the bytes to
 * LoadDomainTable(). GetDomainValue() reads whatever table was last stored, so before a successful
 * load it returns empty text.
 */
#include "boot/FrameWorkMono.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/files/CipherKeys.h"
#include "data/files/XXTEAHelper.h"
#include "data/json/Json.h"
#include "data/settings/ServerSettings.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"

#include <exception>
#include <memory>

namespace Framework {

const char* GamePauseSourceName(GamePauseSource source) {
    switch (source) {
    case GamePauseSource::AppFocus: return "AppFocus";
    case GamePauseSource::AppPause: return "AppPause";
    case GamePauseSource::ActiveTriggerPause: return "ActiveTriggerPause";
    }
    return "";
}

// Created on first use, and again on the first call after OnDestroy() has cleared the pointer. A
// new component starts with isInit_ false, so it ignores focus and pause callbacks until Init()
// runs again.
FrameWorkMono& FrameWorkMono::Instance() {
    if (instance_) return *instance_;
    Kelvo::SceneObject* object = Kelvo::SceneObject::Find("FrameWorkMono");
    if (!object) {
        object = Kelvo::SceneObject::Create("FrameWorkMono");
        Kelvo::Object::DontDestroyOnLoad(object);
    }
    instance_ = object->AddComponent<FrameWorkMono>();
    return *instance_;
}

void FrameWorkMono::Init() {
    Kelvo::Log::Info("初始化FrameWorkMono");
    Instance().isInit_ = true;
    mainThreadId_ = std::this_thread::get_id();
    CLog::MarkMainThread();
}

void FrameWorkMono::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void FrameWorkMono::OnApplicationPause(bool paused) {
    if (isInit_) SetGamePause(paused, GamePauseSource::AppPause);
}

void FrameWorkMono::OnApplicationFocus(bool hasFocus) {
    if (!isInit_) return;
    if (hasFocus != isFocus_) {
        isFocus_ = hasFocus;
        MsgDispatcher::SendMessage(GlobalEventType::GameFocus, EventArgs{AnyValue(hasFocus)});
    }
    // Runs even when the focus value is a repeat: a second hold changes nothing, and lifting a
    // hold that isn't there returns early.
    SetGamePause(!hasFocus, GamePauseSource::AppFocus);
}

// Example: AppFocus (0) pauses and sends the message; AppPause (1) then only raises pauseSource_
// to 1. Lifting AppPause finds AppFocus still holding, so the source drops back to 0 silently.
// Lifting AppFocus leaves no holder, and the resume message goes out.
void FrameWorkMono::SetGamePause(bool pause, GamePauseSource source) {
    bool& held = holds_[static_cast<std::size_t>(source)];
    if (pause) {
        held = true;
        if (pauseState_ == GamePauseState::Normal) {
            // State and source are set before sending, so a listener that asks for them sees the
            // new pause.
            pauseState_ = GamePauseState::Pause;
            pauseSource_ = source;
            MsgDispatcher::SendMessage(GlobalEventType::NewGamePause, EventArgs{AnyValue(true), AnyValue(pauseSource_)});
        } else if (pauseSource_ < source) {
            pauseSource_ = source;
        }
        return;
    }
    if (pauseState_ != GamePauseState::Pause || !held) return;
    held = false;
    // The strongest source still holding keeps the pause.
    for (int other = static_cast<int>(GamePauseSource::ActiveTriggerPause); other >= 0; --other) {
        if (!holds_[static_cast<std::size_t>(other)]) continue;
        pauseSource_ = static_cast<GamePauseSource>(other);
        return;
    }
    pauseState_ = GamePauseState::Normal;
    CLog::GFDefaultLog(std::string("GamePause：游戏继续  来源[") + GamePauseSourceName(source) + "]");
    MsgDispatcher::SendMessage(GlobalEventType::NewGamePause, EventArgs{AnyValue(false), AnyValue(pauseSource_)});
}

void FrameWorkMono::ReadDomainConfig() { StartRoutine(DownloadDomainTable(ServerSettings::Current().domainTableAddress)); }

// The address is taken by value because the routine outlives the caller's statement; a reference
// could dangle after the first wait.
Kelvo::Routine FrameWorkMono::DownloadDomainTable(std::string address) {
    CLog::GFDefaultLog("加载域名表：ReadDomainConfig");
    const std::unique_ptr<Kelvo::WebRequest> request = Kelvo::WebRequest::Get(address);
    request->Send();
    // The wait holds a plain pointer: the routine's frame owns the request.
    co_await Kelvo::WaitUntil([pending = request.get()] {
        Kelvo::WebRequest::PollAll();
        return pending->isDone();
    });
    // A failed download ends quietly and keeps the table already loaded.
    if (request->isNetworkError() || request->isHttpError()) co_return;
    LoadDomainTable(request->data());
}

void FrameWorkMono::LoadDomainTable(const Bytes& enciphered) {
    try {
        const auto plain = XXTEAHelper::Decrypt(enciphered, CipherKeys::Current().assetFileKey);
        if (!plain) throw std::runtime_error("the table does not decipher");
        CLog::GFDefaultLog("加载域名表成功");
        auto table = Tools::Json::ToObject<DomainData>(ToText(*plain));
        if (!table) throw std::runtime_error("the table is no JSON record");
        // Reached only once deciphering and parsing have both succeeded, which is what keeps the
        // old table intact on failure.
        domainData_ = std::move(*table);
    } catch (const std::exception& error) {
        Kelvo::Log::Error(std::string("加载域名错误:") + error.what());
    }
}

std::string FrameWorkMono::GetDomainValue(const std::string& gameName, DType type, const std::string& businessName) const {
    std::string value;
    // The loop doesn't stop at a match, so the last matching row wins, even when its value is
    // missing and reads as empty.
    for (const DomainConfig& row : domainData_.Datas) {
        if (row.GN.value_or("") != gameName || row.BN != businessName) continue;
        if (type == DType::RTD) value = row.RD.value_or("");
        else if (type == DType::TD) value = row.TD.value_or("");
    }
    return value;
}

} // namespace Framework
