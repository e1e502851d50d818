/*
 * Brings the modules up in the order they depend on each other, so a derived suite finds them
 * ready in its tests. The paths and cleared statics come first, then the version module, the
 * manager, the resources module, the configuration asset and finally the language module. Loading
 * is asynchronous, so SetUp runs frames between the steps and asserts that each result has
 * arrived. The configuration handle and its flag are statics shared with the game code, and
 * TearDown puts them back for the next test.
 */
#pragma once
// The game's own start-up road for the widget suites that need shipped
// content: the packaged bundle list, the resources module, "data/config" as
// the configuration source, and the language module on English (locale 0)
// with every language shipped. Prefs live in a private folder.
#include "tests/resources/ResourcesTestSupport.h"

#include "data/settings/KeywordEncryption.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "resources/config/ConfigRead.h"
#include "resources/version/VersionMondule.h"
#include "ui/lang/LangModule.h"

namespace WidgetTest {

class PackagedRig : public ResourcesTest::BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        Kelvo::Paths::SetPersistentDataPath(prefs_.path());
        Kelvo::Prefs::Reload();
        Kelvo::Paths::SetPackagedDataPath(std::string(VEMT_BINARY_DIR) + "/packaged");
        Framework::AppSetting::SetDodeZazuName("Vemt");
        Framework::KeywordEncryption::Clear();
        Framework::VersionMondule::ForgetCachedServices();
        Framework::LangModule::ResetStaticsForTests();

        auto& version = Framework::GameFrameEntry::GetModule<Framework::VersionMondule>();
        bool done = false;
        Framework::GameFrameEntry::Initialize(version, [&] { done = true; }, {});
        // Runs frames until the callback reports, with a limit of 20 so that a start-up that never
        // ends fails at the assert below instead of hanging.
        for (int i = 0; i < 20 && !done; ++i) Frames(1);
        // A failed assert here leaves SetUp and googletest skips the test body, but TearDown still
        // runs, so it has to cope with a half-built rig.
        ASSERT_TRUE(version.IsInitialized) << version.initError();
        StartManager("Vemt");
        auto& resources = StartResources();
        resources.LoadAsset("data/config", [](const std::shared_ptr<Framework::ResourcesInfo>& handle) {
            Framework::ConfigRead::configRes = handle;
        });
        // The handle arrives through the callback above, so frames must pass before configRes is
        // checked.
        Frames(3);
        ASSERT_TRUE(Framework::ConfigRead::configRes);
        Framework::ConfigRead::IsUserJsonUtility = true;

        langModule = &Framework::GameFrameEntry::GetModule<Framework::LangModule>();
        Framework::GameFrameEntry::Initialize(*langModule, nullptr, {});
        Framework::LangModule::SetHooks({.localeLanguageCode = [] { return 0; }});
        langModule->SetLocalLangLibrary(Framework::LocalELangLibrary::All, Framework::EN);
    }
    void TearDown() override {
        // The static handle would otherwise keep the configuration asset alive past this test.
        Framework::ConfigRead::configRes.reset();
        Framework::ConfigRead::IsUserJsonUtility = false;
        Framework::LangModule::ResetStaticsForTests();
        Kelvo::Prefs::DeleteAll();
        Kelvo::Paths::Reset();
        Kelvo::Prefs::Reload();
        BundleTest::TearDown();
    }

    // Null until SetUp has passed its asserts.
    Framework::LangModule* langModule = nullptr;

private:
    ::Testing::TempFolder prefs_{"vemt-widgets-prefs"};
};

} // namespace WidgetTest
