#pragma once
// LangModule — owns the display language and the language tables, and
// answers every text and per-language picture request by key.
//
// The language is chosen once at start-up (SetLocalLangLibrary): a choice the
// player saved under "ELangType", else the phone's locale, limited to the
// languages the build ships. The tables "LanguageConfig" and
// "MLanguageImageConfig" are read by the first lookup of each kind.
//
// Failures never throw: a missing key gives the key back, an empty key the
// empty text, a broken format the unformatted text, each with a log line.
#include "framework/core/AnyValue.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/module/ModulePriorityConst.h"
#include "ui/lang/ELangType.h"
#include "ui/lang/LangData.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

class LangModule : public GameFrameModule {
public:
    static constexpr const char* TypeName = "Framework.LangModule";
    const char* ModuleTypeName() const override { return TypeName; }
    int ModulePriority() const override { return ModulePriorityConst::LangModule; }

    void OnModuleInit(const EventArgs& args) override;
    void OnModuleStart() override {}
    void OnModuleUpdate(float, float) override {}
    // Empties the text table; it is not read again, so lookups give keys.
    void OnModuleShutdown() override;

    // ---- texts -------------------------------------------------------------
    // Get(key, LangType()) with each backslash-n turned into a line break.
    std::string Get(const std::string& key);
    // The cell as stored; the key itself when no row or language matches.
    std::string Get(const std::string& key, ELangType lang);
    // Composite formatting of Get's text: "{0}" is args[0], "{{" a brace.
    std::string GetFormat(const std::string& key, const EventArgs& args);
    std::string GetFormat(const std::string& key, ELangType lang, const EventArgs& args);

    // ---- pictures ----------------------------------------------------------
    // [sprite, atlas] of key; two empty strings for a key without a row,
    // nullptr for a row that lacks the language.
    const std::vector<std::string>* GetImageData(const std::string& key);
    const std::vector<std::string>* GetImageData(const std::string& key, ELangType lang);

    // ---- language ----------------------------------------------------------
    ELangType LangType() const { return langType; }
    // The player's choice: refused (and nothing changes) when the build lacks
    // it; otherwise saved under "ELangType" and every caption refreshed.
    void SetLangType(ELangType value);
    // Start-up step, once, right after the registry has started.
    void SetLocalLangLibrary(int library, ELangType defaultLang);
    static ELangType GetAPPLangType(int library, ELangType defaultLang);
    static bool CheckIsChinaPhone();

    // ---- tables handed over ------------------------------------------------
    using LangTable = std::map<std::string, std::shared_ptr<const LangData>>;
    using ImageTable = std::map<std::string, std::shared_ptr<const ImageData>>;
    void SetLangData(std::optional<LangTable> data);
    void SetImageData(ImageTable data);

    // ---- class-wide state --------------------------------------------------
    static inline ELangType LangTypeStatic = ZH_CN;
    static inline ELangType DefaultLangStatic = EN;
    static inline int LangLibraryStatic = LocalELangLibrary::All;
    static inline bool IsChinaPhone = true;

    // ---- what the module needs of the platform and the UI ------------------
    // Installed by the boot code, which sees the SDK bridge and the report
    // manager; a hook not installed counts as "unknown" / does nothing.
    struct Hooks {
        std::function<int()> localeLanguageCode = {}; // AppInfoManager.GetLocaleLanguageCode
        std::function<int()> systemLanguage = {};     // AppInfoManager.GetSystemLanguage
        std::function<void(int id, const std::string& message)> reportClientError = {};
        std::function<void()> refreshLang = {};       // UIModule.RefreshLang
    };
    static void SetHooks(Hooks hooks);
    // Back to the state of a fresh process (tests).
    static void ResetStaticsForTests();

private:
    void LoadLangData();
    void LoadImageData();
    static bool HasConfigSource();
    static void ReportClientError(int id, const std::string& message);

    ELangType langType = ZH_CN;
    std::shared_ptr<const LangData> lastLangData;
    std::optional<LangTable> langDatas;
    ImageTable imageDatas;
    bool isLangDataLoaded = false;
    bool isImageDataLoaded = false;
    const std::vector<std::string> emptyImageData{std::string(), std::string()};
};

inline const bool kLangModuleRegistered = GameFrameEntry::RegisterModuleType<LangModule>();

} // namespace Framework
