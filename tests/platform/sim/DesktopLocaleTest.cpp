/*
 * These tests pin how a desktop locale name becomes the phone's language code, which source of the
 * name wins, and how the result reaches the installed desktop platform. Names are first fed
 * straight to the lookup, then supplied through the option and the environment, and last through
 * the engine's launch options and a settings file. Environment variables belong to the whole
 * process, so a scoped guard sets and restores them. The platform test must initialise the engine
 * before each install and resets engine and paths at its end.
 */
#include "engine/loop/Engine.h"
#include "engine/io/Paths.h"
#include "platform/sim/DesktopLocale.h"
#include "platform/sim/SimulatedPlatform.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace Platform;

namespace {

TEST(DesktopLocale, LocaleNamesGiveThePhonesLanguageCode) {
    struct Case {
        const char* locale;
        std::optional<int> code;
    };
    // Codeset and modifier suffixes do not change the answer: de_DE@euro gives 5, the same as the
    // bare ge. For Chinese the part after zh matters: TW, HK and Hant give 2, while CN, SG or
    // nothing give 1.
    const Case cases[] = {
        {"en_US.UTF-8", 0},   {"en_GB", 0},         {"zh_CN.UTF-8", 1}, {"zh_SG", 1},     {"zh_TW.Big5", 2},
        {"zh_HK.UTF-8", 2},   {"zh-Hant", 2},       {"zh", 1},          {"fr_CA", 3},     {"de_DE@euro", 5},
        {"pt_BR.UTF-8", 13},  {"ar_EG.UTF-8", 14},  {"nb_NO", 15},      {"no", 15},       {"ms_MY", 25},
        {"id_ID", 22},        {"th_TH", 26},        {"cs_CZ", 29},      {"ko_KR.EUC-KR", 10}, {"ja", 11},
        // The language table's own column names.
        {"ge", 5},            {"sp", 6},            {"po", 13},         {"zh_tw", 2},     {"Vi", 23},
        // No language of ours.
        {"C", std::nullopt},  {"POSIX", std::nullopt}, {"el_GR.UTF-8", std::nullopt}, {"", std::nullopt},
        {".UTF-8", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(DesktopLocale::LanguageCode(c.locale), c.code);
    }
}

// Sets the three locale variables for one case and puts them back after.
class LocaleEnvironment {
public:
    // A null argument leaves that variable unset, so the locale of the machine running the tests
    // cannot leak into a case.
    LocaleEnvironment(const char* all, const char* messages, const char* lang) {
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }
    ~LocaleEnvironment() {
        // An empty optional means the variable did not exist, so it is removed again and not left
        // behind as an empty string.
        for (const auto& [name, value] : saved_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old text is copied because the pointer from getenv may stop being valid once setenv
        // changes the same variable.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(DesktopLocale, TheOptionThenLcAllThenLcMessagesThenLang) {
    struct Case {
        const char *option, *all, *messages, *lang;
        int code;
    };
    // In the fifth row LC_ALL is C, which has no code. The search stops there and gives
    // kSimplifiedChinese, not the 0 that LANG would have given.
    const Case cases[] = {
        {"", nullptr, nullptr, "en_US.UTF-8", 0},
        {"", nullptr, nullptr, "ar_EG.UTF-8", 14},
        {"", "ja_JP.UTF-8", "fr_FR", "en_US", 11},
        {"", nullptr, "fr_FR", "en_US", 3},
        {"", "C", nullptr, "en_US", DesktopLocale::kSimplifiedChinese}, // the first one set decides
        {"", nullptr, nullptr, nullptr, DesktopLocale::kSimplifiedChinese},
        {"ru", "ja_JP", nullptr, "en_US", 9},
        {"klingon", nullptr, nullptr, "de_DE", 5}, // an unknown option falls back to the desktop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " / " + (c.lang ? c.lang : "-"));
        // It needs a name to live until the end of the iteration; a temporary would restore the
        // variables before Choose reads them.
        const LocaleEnvironment environment(c.all, c.messages, c.lang);
        EXPECT_EQ(DesktopLocale::Choose(c.option), c.code);
    }
}

// The desktop platform: a player's build unless --dev, the language from the
// desktop unless the settings file names one by hand.
TEST(DesktopLocale, TheDesktopPlatformFollowsTheOptionsAndTheLocale) {
    const Testing::TempFolder temp("vemt-desktop");
    const LocaleEnvironment environment(nullptr, nullptr, "en_US.UTF-8");
    Kelvo::LaunchOptions options;
    options.dataDir = temp.path();
    Kelvo::Engine::Init(options);
    SimulatedPlatform& player = SimulatedPlatform::InstallDesktop();
    EXPECT_FALSE(player.state().debug);
    EXPECT_EQ(player.state().localeLanguageCode, 0);

    options.developer = true;
    // LANG still says en_US here, so 14 and not 0 shows that the option wins.
    options.language = "ar";
    Kelvo::Engine::Init(options);
    SimulatedPlatform& developer = SimulatedPlatform::InstallDesktop();
    EXPECT_TRUE(developer.state().debug);
    EXPECT_EQ(developer.state().localeLanguageCode, 14);

    // The stream creates no directories, so this relies on the platform folder being there from
    // the installs above. The fresh options name no language and LANG would give 0, so 11 can only
    // come from the file.
    std::ofstream(std::filesystem::path(temp.path()) / "platform/PlatformSettings.json") << R"({"localeLanguageCode": 11})";
    Kelvo::Engine::Init(Kelvo::LaunchOptions{.dataDir = temp.path()});
    EXPECT_EQ(SimulatedPlatform::InstallDesktop().state().localeLanguageCode, 11);

    // The platform goes before the engine options and paths return to their defaults, so later
    // tests do not point into the temporary folder.
    SimulatedPlatform::Uninstall();
    Kelvo::Engine::Init(Kelvo::LaunchOptions{});
    Kelvo::Paths::Reset();
}

} // namespace
