/*
 * Puts the process-wide language state into a known condition around each test and takes it back
 * afterwards. SetUp empties prefs, registry and statics, then points the config reader at the
 * content folder, and TearDown undoes this in an order that keeps the normal prefs untouched.
 * Tests get the registered module through Module() and read its log output through lines and
 * Logged(). Settings and hooks that start-up should see have to be in place before the test
 * triggers it.
 */
#pragma once
// Shared set-up of the language suites: a private prefs folder, the content
// tables served through the new-loader text seam, and captured log lines.
#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "data/settings/AppSetting.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/io/TextSource.h"
#include "resources/config/ConfigRead.h"
#include "ui/lang/FrameWorkLang.h"
#include "ui/lang/LangModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace LangTest {

inline std::string ContentPath(const std::string& relative) { return std::string(VEMT_SOURCE_DIR) + "/content/" + relative; }

class LangRig : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = std::filesystem::path(VEMT_BINARY_DIR) / "test-data" /
                   ("lang-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an earlier run of the same test left on disk.
        std::filesystem::remove_all(dataDir_);
        // The path changes before the prefs are reloaded, so that DeleteAll works on the test's
        // folder and not on values read from another one.
        Kelvo::Paths::SetPersistentDataPath(dataDir_.string());
        Kelvo::Prefs::Reload();
        Kelvo::Prefs::DeleteAll();
        Framework::GameFrameEntry::ResetForTests();
        Framework::LangModule::ResetStaticsForTests();
        Framework::FrameWorkLang::ResetForTests();
        Framework::AppSetting::PSetting.reset();
        Framework::AppSetting::UseNewRes = true;
        Framework::ConfigRead::IsUserJsonUtility = true;
        Framework::ConfigRead::newResTextLoader = Kelvo::FolderSource(ContentPath("config"), ".json");
        Framework::CLog::SetIsShowLog(true);
        // The listener writes into this fixture, so it must not outlive it. TearDown removes it
        // first.
        listener_ = Kelvo::Log::AddListener([this](Kelvo::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        Kelvo::Log::RemoveListener(listener_);
        Framework::ConfigRead::newResTextLoader = {};
        Framework::AppSetting::UseNewRes = false;
        Framework::ConfigRead::IsUserJsonUtility = false;
        Framework::GameFrameEntry::ResetForTests();
        Framework::LangModule::ResetStaticsForTests();
        Framework::FrameWorkLang::ResetForTests();
        // Still aimed at the test's folder. The path is put back only afterwards, and the last
        // Reload then reads the normal prefs again.
        Kelvo::Prefs::DeleteAll();
        Kelvo::Paths::Reset();
        Kelvo::Prefs::Reload();
    }

    // A module set up the way the registry does it.
    Framework::LangModule& Module() {
        auto& module = Framework::GameFrameEntry::GetModule<Framework::LangModule>();
        // Repeated calls in a test return the same module and initialise it once.
        if (!module.IsInitialized) Framework::GameFrameEntry::Initialize(module, nullptr, {});
        return module;
    }

    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    std::filesystem::path dataDir_;
    int listener_ = 0;
};

} // namespace LangTest
