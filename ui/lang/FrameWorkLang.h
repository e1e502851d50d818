#pragma once
// FrameWorkLang — the framework's own texts, in the language the language
// module chose (LangModule::LangTypeStatic):
//   - 18 built-in texts in five languages, by FrameWorkLangKey;
//   - the packaged table "Config/GFLanguageConfig", by string key.
// Both lookups follow the language at the moment of the call.
#include "engine/io/TextSource.h"
#include "ui/lang/ELangType.h"
#include "ui/lang/GFLanguageConfig.h"

#include <array>
#include <map>
#include <string>

namespace Framework {

class FrameWorkLang {
public:
    // Names kept as the callers spell them (Fasle, TimeOutTipes).
    enum FrameWorkLangKey : int {
        VideoNoReady = 0,
        AntiAddictionTips = 1,
        BuyFailed = 2,
        UnFinishOrderTips = 3,
        True = 4,
        Fasle = 5,
        IapRestoreSuc = 6,
        IapBuySuc = 7,
        TimeOutTipes = 8,
        Evaluate_Title = 9,
        Evaluate_unLike = 10,
        Evaluate_wait = 11,
        Evaluate_GoEvaluate = 12,
        Login_Reconnect = 13,
        Iap_ContinueBuy = 14,
        Login_GoLogin = 15,
        Login_LoginTimeOut = 16,
        Iap_UserTourist = 17
    };
    static constexpr int kKeyCount = 18;
    static constexpr int kColumnCount = 5; // ZH_CN, ZH_TW, EN, JA, KO

    using Grid = std::array<std::array<const char*, kColumnCount>, kKeyCount>;
    static const Grid LangList;

    // Built-in text; English past the five columns, empty for an unknown key.
    static std::string Get(FrameWorkLangKey key);
    // Get(key, LangTypeStatic) with each backslash-n turned into a line break.
    static std::string Get(const std::string& key);
    // The row's cell as stored; the key itself when the table lacks it.
    static std::string Get(const std::string& key, ELangType lang);

    static FrameWorkLang& Instance();

    // Where packaged texts come from; by default "<packaged>/Resources/<name>.json".
    // Set before the first string-keyed lookup.
    static void SetResourceSource(Kelvo::TextSource source);
    // Forgets the shared instance; the next lookup loads the table again (tests).
    static void ResetForTests();

    std::map<std::string, GFLanguageConfig> configs;

private:
    void Load();
};

} // namespace Framework
