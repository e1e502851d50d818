/*
 * Turns permission types into log text and reads the "entries_seconds" thresholds shared by the
 * permission requests. A parse writes straight into the request's threshold fields and reports
 * failure by its return value, never by an exception.
 */
#include "sdk/bridge/permission/PermissionRequestBase.h"

#include "framework/log/CLog.h"

#include <charconv>
#include <stdexcept>

namespace ZelSDK::Permission {

std::string ToString(PermissionType type) {
    switch (type) {
    case PermissionType::Push: return "Push";
    case PermissionType::IDFA: return "IDFA";
    }
    return std::to_string(static_cast<int>(type));
}

bool PermissionRequestBase::ParsingParams(const std::string& text) {
    const auto underscore = text.find('_');
    // Exactly one underscore is accepted: "3" and "3_120_5" both fail before a threshold is
    // touched.
    if (underscore == std::string::npos || text.find('_', underscore + 1) != std::string::npos) {
        Framework::CLog::SDKLog("解析[" + text + "]参数失败，参数格式错误=");
        return false;
    }
    const std::string count = text.substr(0, underscore);
    const std::string seconds = text.substr(underscore + 1);
    try {
        int value = 0;
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
        // from_chars stops at the first foreign character, so the end is compared too; otherwise
        // "3x" would pass as 3.
        if (error != std::errc() || end != count.data() + count.size()) throw std::invalid_argument("not an integer: " + count);
        // Stored before the seconds are read: "3_abc" returns false yet leaves needOpenUICount at
        // 3.
        needOpenUICount = value;
        size_t used = 0;
        const float time = std::stof(seconds, &used);
        if (used != seconds.size()) throw std::invalid_argument("not a number: " + seconds);
        needGameTimes = time;
    } catch (const std::exception& error) {
        Framework::CLog::SDKLog("解析参数失败，解析[" + text + "]时发生了异常" + error.what());
        return false;
    }
    return true;
}

} // namespace ZelSDK::Permission
