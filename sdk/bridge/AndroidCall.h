#pragma once
// ZelSDK::AndroidCall — one Java call of an Android wrapper: box the
// arguments, make the static call by its exact name, typed by the result,
// then write the call's log line under the wrapper's tag. Failures of the
// bridge itself (an unknown class or method) pass through to the caller.
#include "platform/java/JavaBridge.h"
#include "sdk/bridge/JavaCallLog.h"

#include <string>
#include <type_traits>
#include <vector>

namespace ZelSDK {

enum class JavaLogTag { None, Sdk, Ads, Report };

void WriteJavaCallLog(JavaLogTag tag, const std::string& line);

template <class R>
R AndroidCall(const Platform::JavaObject& target, JavaLogTag tag, const char* method, std::vector<JavaCallArg> args = {}) {
    Platform::JavaArgs boxed;
    boxed.reserve(args.size());
    for (const JavaCallArg& arg : args) boxed.push_back(arg.value);
    if constexpr (std::is_void_v<R>) {
        Platform::JavaBridge::CallStatic(target, method, boxed);
        if (tag != JavaLogTag::None) WriteJavaCallLog(tag, JavaCallLog::Format(method, args, std::nullopt));
    } else {
        R result = Platform::JavaBridge::CallStatic<R>(target, method, boxed);
        if (tag != JavaLogTag::None) WriteJavaCallLog(tag, JavaCallLog::Format(method, args, Platform::JavaValue{result}));
        return result;
    }
}

} // namespace ZelSDK
