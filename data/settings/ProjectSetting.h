#pragma once
// ProjectSetting — the record of the packaged "ProjectSetting.json": the
// default language and the set of languages the app carries.
#include "data/json/JsonTools.h"

#include <optional>
#include <string_view>
#include <tuple>

namespace Framework {

struct ProjectSetting {
    int langLibrary = 0; // one bit per language value; -1 means all
    int defaultLang = 0;
    int DefaultLang = 0; // copies, set only by VerifyLangValue
    int LangLibrary = 0;

    // Checks both numbers and copies them; false (with a log line) when
    // either is out of range.
    bool VerifyLangValue();

    // nullopt when the text is no readable record (bad values included).
    static std::optional<ProjectSetting> Parse(std::string_view text);

    static constexpr auto JsonFields() {
        return std::tuple{Tools::JsonField{"langLibrary", &ProjectSetting::langLibrary},
                          Tools::JsonField{"defaultLang", &ProjectSetting::defaultLang}};
    }
};

} // namespace Framework
