/*
 * Turns report calls from C++ into Java calls on Android. Each method packs its parameters as name
 * and value pairs and passes them, with a Java method name, through one local helper to
 * AndroidCall. Plain, timed and once-only events go to BaseActivityHelper, while video tracking
 * and the home-app event have target classes of their own. No state is kept between calls, and
 * ReportManager supplies these methods as the Android alternative in its Dispatch calls.
 */
#include "sdk/report/ReportAndroid.h"

#include "framework/log/CLog.h"
#include "sdk/bridge/AndroidCall.h"
#include "sdk/bridge/AndroidClass.h"

namespace ZelSDK {
namespace {

// Fixes the choices shared by all the calls below: no return value and no log tag. The argument
// list is taken by value so that it can be moved on.
void Call(const Platform::JavaObject& target, const char* method, std::vector<JavaCallArg> args) {
    AndroidCall<void>(target, JavaLogTag::None, method, std::move(args));
}

} // namespace

void ReportAndroid::OnEvent(const std::string& event_id, const std::string& label) {
    Call(AndroidClass::BaseActivityHelper(), "onEvent", {{"event_id", event_id}, {"label", label}});
}

void ReportAndroid::OnEvent(const std::string& event_id, const std::string& label, int n) {
    // Uses the same Java name as the two-argument overload; only the extra n tells the calls
    // apart.
    Call(AndroidClass::BaseActivityHelper(), "onEvent", {{"event_id", event_id}, {"label", label}, {"n", n}});
}

void ReportAndroid::OnEventDuration(const std::string& event_id, int ms) {
    Call(AndroidClass::BaseActivityHelper(), "onEventDuration", {{"event_id", event_id}, {"ms", ms}});
}

void ReportAndroid::OnEventDuration(const std::string& event_id, const std::string& label, int ms) {
    Call(AndroidClass::BaseActivityHelper(), "onEventDuration", {{"event_id", event_id}, {"label", label}, {"ms", ms}});
}

void ReportAndroid::OnEventOnlyOnce(const std::string& event_id, const std::string& label) {
    Call(AndroidClass::BaseActivityHelper(), "onEventOnlyOnce", {{"event_id", event_id}, {"label", label}});
}

void ReportAndroid::OnEventOnlyOnce(const std::string& event_id, const std::string& label, int n) {
    Call(AndroidClass::BaseActivityHelper(), "onEventOnlyOnce", {{"event_id", event_id}, {"label", label}, {"n", n}});
}

void ReportAndroid::TrackVideoStatic(int type) {
    Call(AndroidClass::AdsManagerTemplate(), "trackVideoStatic", {{"type", type}});
}

void ReportAndroid::OnEventHomeApp() {
    // Passes an empty argument list, since this event has neither label nor count.
    Call(AndroidClass::GameActHelper(), "onEventHomeApp", {});
    Framework::CLog::ReportLog("调用安卓onEventHomeApp: ");
}

void ReportAndroid::OnNewEvent(const std::string& eventId) {
    Call(AndroidClass::BaseActivityHelper(), "onNewEvent", {{"eventId", eventId}});
}

void ReportAndroid::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    Call(AndroidClass::BaseActivityHelper(), "onNewEvent", {{"eventId", eventId}, {"jsonProperties", jsonProperties}});
}

void ReportAndroid::OnNewEventOnlyOnce(const std::string& eventId) {
    Call(AndroidClass::BaseActivityHelper(), "onNewEventOnlyOnce", {{"eventId", eventId}});
}

void ReportAndroid::OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {
    Call(AndroidClass::BaseActivityHelper(), "onNewEventOnlyOnce",
         {{"eventId", eventId}, {"jsonProperties", jsonProperties}});
}

} // namespace ZelSDK
