#pragma once
// ZelSDK::JavaCallLog — the one log line every Android wrapper writes for a
// Java call:
//   no result, no arguments   "调用安卓showPreferences: "
//   no result, arguments      "调用安卓setGameId: gameId[3001]"
//   result, no arguments      "调用安卓isWifi::  返回值为：[True]"
//   result, arguments         "调用安卓isAppInstalled:: id[7] 返回值为：[False]"
// Booleans print True/False, numbers in decimal, null as nothing, an int
// array as its type name. A masked argument (a redeem code and the like)
// prints as "***" so that secrets never reach the log.
#include "platform/java/JavaValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZelSDK {

struct JavaCallArg {
    std::string_view name;
    Platform::JavaValue value;
    bool masked = false;
};

class JavaCallLog {
public:
    static std::string ValueText(const Platform::JavaValue& value);
    static std::string Format(std::string_view method, const std::vector<JavaCallArg>& args,
                              const std::optional<Platform::JavaValue>& result);
};

} // namespace ZelSDK
