/*
 * Reads the settings record from JSON and range-checks it. Parse fills only the lower-case fields;
 * the copies stay 0 until VerifyLangValue has accepted both numbers.
 */
#include "data/settings/ProjectSetting.h"

#include "framework/log/CLog.h"
#include "data/json/Json.h"

#include <exception>
#include <string>

namespace Framework {

bool ProjectSetting::VerifyLangValue() {
    if (defaultLang < 0 || defaultLang > 14) {
        CLog::Log("DefaultLang格式错误");
        return false;
    }
    // Languages 0 to 14 need fifteen bits, so 32766 is the largest mask short of all of them,
    // 32767.
    if (langLibrary == 0 || langLibrary < -1 || langLibrary > 32766) {
        CLog::Log("LangLibrary格式错误" + std::to_string(langLibrary));
        return false;
    }
    DefaultLang = defaultLang;
    LangLibrary = langLibrary;
    return true;
}

std::optional<ProjectSetting> ProjectSetting::Parse(std::string_view text) {
    try {
        return Tools::Json::ToObject<ProjectSetting>(text);
    } catch (const std::exception& error) {
        CLog::Warning(std::string("工程设置：") + error.what());
        return std::nullopt;
    }
}

} // namespace Framework
