/*
 * Tests the static module registry in GameFrameEntry and the global switches it offers, such as
 * pause and the common settings. Modules are made on first request from a table of registered
 * types, and then pass through Initialize, Start, Update and Shutdown. The probe modules write
 * each hook to a global journal, which the tests compare with the expected order by priority.
 * Registry state outlives a test, so the fixture resets it at both ends and registers the types
 * again.
 */
#include "framework/module/GameFrameEntry.h"

#include "framework/log/CLog.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Framework;

namespace {

// Global because the registry creates the modules itself, so they cannot be handed a fixture to
// write to.
std::vector<std::string> journal;

// A module with a fixed priority that writes its hooks into the journal. With
// `deferInit` its initialisation completes only when Finish() is called, as a
// module that loads something over several frames does.
template <int Priority, bool DeferInit = false>
class ProbeModule : public GameFrameModule {
public:
    int ModulePriority() const override { return Priority; }
    void OnModuleInit(const EventArgs&) override {
        journal.push_back("init " + std::to_string(Priority));
        if (!DeferInit) CompleteInit();
    }
    // Makes the protected-style completion step callable from a test, standing for the later frame
    // in which loading ends.
    void Finish() { CompleteInit(); }
    void OnModuleStart() override { journal.push_back("start " + std::to_string(Priority)); }
    void OnModuleUpdate(float, float) override { journal.push_back("update " + std::to_string(Priority)); }
    void OnModuleShutdown() override { journal.push_back("shutdown " + std::to_string(Priority)); }
};

// Declares a probe module whose type name is built from its identifier. The comma is added only
// when there is an extra argument: Slow12 derives from ProbeModule<12, true>, while Ui40 derives
// from ProbeModule<40>.
#define PROBE(Name, Priority, ...)                                                                   \
    struct Name : ProbeModule<Priority __VA_OPT__(, ) __VA_ARGS__> {                                 \
        static constexpr const char* TypeName = "Framework.Tests." #Name;                           \
        const char* ModuleTypeName() const override { return TypeName; }                            \
    };

// The number in each name is its priority. OtherTime60 repeats 60 so that the order of equals can
// be tested.
PROBE(Version130, 130)
PROBE(Time60, 60)
PROBE(Ui40, 40)
PROBE(OtherTime60, 60)
PROBE(Slow12, 12, true)
#undef PROBE

struct OutsideModule : ProbeModule<1> {
    // The prefix is not Framework, so the module is refused for that reason. It is not registered
    // either, but the error names the prefix problem, so that check comes first.
    static constexpr const char* TypeName = "Proj_vemt.OutsideModule";
    const char* ModuleTypeName() const override { return TypeName; }
};
// Has the right prefix but is left out of the registrations in SetUp, so the search in the type
// table fails.
struct UnlistedModule : ProbeModule<1> {
    static constexpr const char* TypeName = "Framework.Tests.UnlistedModule";
    const char* ModuleTypeName() const override { return TypeName; }
};
struct BrokenModule : ProbeModule<1> {
    static constexpr const char* TypeName = "Framework.Tests.BrokenModule";
    const char* ModuleTypeName() const override { return TypeName; }
    // Throws a plain runtime_error, which the registry must turn into its own FrameworkException.
    BrokenModule() { throw std::runtime_error("no"); }
};

class GameFrameEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameFrameEntry::ResetForTests();
        // The list is built in full before the loop starts, so all six types are registered before
        // the first result is checked.
        for (bool ok : {GameFrameEntry::RegisterModuleType<Version130>(), GameFrameEntry::RegisterModuleType<Time60>(),
                        GameFrameEntry::RegisterModuleType<Ui40>(), GameFrameEntry::RegisterModuleType<OtherTime60>(),
                        GameFrameEntry::RegisterModuleType<Slow12>(), GameFrameEntry::RegisterModuleType<BrokenModule>()})
            ASSERT_TRUE(ok);
        journal.clear();
        Kelvo::Log::SetEcho(false);
        listener_ = Kelvo::Log::AddListener([this](Kelvo::LogLevel level, std::string_view text) {
            // Keeps warnings only, so a test can compare the list without filtering out other
            // lines.
            if (level == Kelvo::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        // Detached before the reset, so anything logged from there on does not reach this fixture.
        Kelvo::Log::RemoveListener(listener_);
        Kelvo::Log::SetEcho(true);
        GameFrameEntry::ResetForTests();
    }

    // Empties the container returned by GetAllModule, which is a copy: the registry still holds
    // its modules afterwards, as the ordering test shows by asking again.
    static std::vector<int> Priorities() {
        std::vector<int> order;
        for (auto all = GameFrameEntry::GetAllModule(); !all.empty(); all.pop()) order.push_back(all.front()->ModulePriority());
        return order;
    }

    std::vector<std::string> warnings;

private:
    int listener_ = 0;
};

TEST_F(GameFrameEntryTest, OrderByPriorityEqualAfterPresent) {
    auto& time = GameFrameEntry::GetModule<Time60>();
    GameFrameEntry::GetModule<Version130>();
    GameFrameEntry::GetModule<Ui40>();
    GameFrameEntry::GetModule<Slow12>();
    auto& other = GameFrameEntry::GetModule<OtherTime60>();
    // The modules were requested as 60, 130, 40, 12, 60. Higher priority goes first, and the
    // second 60 is placed behind the one already there.
    EXPECT_EQ(Priorities(), (std::vector<int>{130, 60, 60, 40, 12}));
    auto all = GameFrameEntry::GetAllModule();
    all.pop();
    EXPECT_EQ(all.front(), &time);
    all.pop();
    EXPECT_EQ(all.front(), &other);

    EXPECT_EQ(&GameFrameEntry::GetModule<Time60>(), &time); // found, not made again
    // HaveModule only looks; it does not create. After the shutdown below it returns null, where
    // GetModule would make a new module.
    EXPECT_NE(GameFrameEntry::HaveModule<Slow12>(), nullptr);
    GameFrameEntry::ShutdownModule<Slow12>();
    EXPECT_EQ(GameFrameEntry::HaveModule<Slow12>(), nullptr);
}

TEST_F(GameFrameEntryTest, TypeErrors) {
    struct Case {
        const char* name;
        void (*get)();
        const char* message;
    };
    const Case cases[] = {
        {"outside the framework", [] { GameFrameEntry::GetModule<OutsideModule>(); },
         "You must get a framework module, but 'Proj_vemt.OutsideModule' is not."},
        {"not in the type table", [] { GameFrameEntry::GetModule<UnlistedModule>(); },
         "Can not find framework module type 'Framework.Tests.UnlistedModule'."},
        {"constructor fails", [] { GameFrameEntry::GetModule<BrokenModule>(); },
         "Can not create module 'Framework.Tests.BrokenModule'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.get();
            // Reached only if the call returned normally. Without it, a case that throws nothing
            // would pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const FrameworkException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A failed request must leave nothing in the registry, not even for the type whose constructor
    // threw.
    EXPECT_TRUE(GameFrameEntry::GetAllModule().empty());
}

TEST_F(GameFrameEntryTest, InitCompletesInLaterFrame) {
    auto& slow = GameFrameEntry::GetModule<Slow12>();
    int callbacks = 0;
    // The callback belongs to the completion, not to the return of Initialize. Slow12 does not
    // complete in its init hook, so the count stays at zero until Finish.
    GameFrameEntry::Initialize(slow, [&] { ++callbacks; }, {});
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(slow.IsInitialized);
    slow.Finish(); // a later frame
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(slow.IsInitialized);
}

TEST_F(GameFrameEntryTest, UpdateOnlyAfterStartHighestFirst) {
    auto& ui = GameFrameEntry::GetModule<Ui40>();
    auto& version = GameFrameEntry::GetModule<Version130>();
    // Initialised in the opposite order to the priorities, so the result below shows that priority
    // decides and not the order of calls. A null callback is accepted.
    GameFrameEntry::Initialize(ui, nullptr, {});
    GameFrameEntry::Initialize(version, nullptr, {});
    journal.clear();
    // Both modules are initialised, yet nothing is updated until Start has been called.
    GameFrameEntry::Update(0.016f, 0.016f);
    EXPECT_TRUE(journal.empty());
    GameFrameEntry::Start();
    GameFrameEntry::Update(0.016f, 0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start 130", "start 40", "update 130", "update 40"}));
}

TEST_F(GameFrameEntryTest, ShutdownWarnsForUninitialisedAndEmpties) {
    auto& time = GameFrameEntry::GetModule<Time60>();
    GameFrameEntry::GetModule<Ui40>();
    auto& version = GameFrameEntry::GetModule<Version130>();
    GameFrameEntry::Initialize(time, nullptr, {});
    GameFrameEntry::Initialize(version, nullptr, {});
    int hooks = 0;
    // The hook adds 1 and the disposable action adds 10, so a total of 11 means that both ran
    // exactly once.
    GameFrameEntry::AddShutdownHook([&] { ++hooks; });
    GameFrameEntry::AddDisposableAction([&] { hooks += 10; });
    journal.clear();
    GameFrameEntry::Shutdown();
    // Runs against the update order, with 60 before 130. Ui40 was never initialised, so it gets a
    // warning in place of its shutdown hook but is still removed.
    EXPECT_EQ(journal, (std::vector<std::string>{"shutdown 60", "shutdown 130"}));
    EXPECT_EQ(warnings, (std::vector<std::string>{"Ui40模块没有初始化，不进行Shutdown操作"}));
    EXPECT_TRUE(GameFrameEntry::GetAllModule().empty());
    EXPECT_EQ(hooks, 11);
}

TEST_F(GameFrameEntryTest, ShutdownModuleByType) {
    auto& time = GameFrameEntry::GetModule<Time60>();
    GameFrameEntry::Initialize(time, nullptr, {});
    GameFrameEntry::GetModule<Ui40>();
    // Does not create the module in order to shut it down, and gives no warning: the single
    // warning counted below comes from Ui40.
    GameFrameEntry::ShutdownModule<Version130>(); // not registered: nothing
    GameFrameEntry::ShutdownModule<Time60>();
    GameFrameEntry::ShutdownModule<Ui40>();
    // The init entry is still there because the journal was not cleared after Initialize. Ui40
    // adds nothing to it.
    EXPECT_EQ(journal, (std::vector<std::string>{"init 60", "shutdown 60"}));
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(GameFrameEntry::GetAllModule().empty());
}

// Mended: the registry stays started across a shutdown, so a module made
// afterwards used to be pumped before anyone had initialised it.
TEST_F(GameFrameEntryTest, ModuleMadeAfterShutdownWaitsForInit) {
    GameFrameEntry::Start();
    GameFrameEntry::Shutdown();
    auto& time = GameFrameEntry::GetModule<Time60>();
    journal.clear();
    GameFrameEntry::Update(0.016f, 0.016f);
    EXPECT_TRUE(journal.empty());
    GameFrameEntry::Initialize(time, nullptr, {});
    GameFrameEntry::Update(0.016f, 0.016f);
    // The registry was already started, so the update reaches the module as soon as it is
    // initialised. There is no start entry, as Start is not called again for it.
    EXPECT_EQ(journal, (std::vector<std::string>{"init 60", "update 60"}));
}

TEST_F(GameFrameEntryTest, ResourcesPumpOnlyOnceStarted) {
    int pumped = 0;
    GameFrameEntry::SetResourcesModulePump([&](float, float) { ++pumped; });
    GameFrameEntry::ResourcesModuleUpdate(0.1f, 0.1f);
    GameFrameEntry::Start();
    GameFrameEntry::ResourcesModuleUpdate(0.1f, 0.1f);
    // Of the two calls only the one after Start reaches the pump.
    EXPECT_EQ(pumped, 1);
}

} // namespace

namespace {

TEST_F(GameFrameEntryTest, CommonSettingsLogSwitch) {
    struct Case {
        const char* name;
        bool release, sdkAllowsLog;
        bool expectLog, expectToast;
    };
    // A development build logs whatever the SDK says. A release build follows the SDK, and shows
    // the toast only when logging is on.
    const Case cases[] = {
        {"development build", false, false, true, false},
        {"release, SDK refuses", true, false, false, false},
        {"release, SDK allows", true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> toasts;
        // An impossible value, so the check below fails if the converter hook is not called.
        float dpi = -1;
        GameFrameEntry::CommonSettingsHooks hooks;
        // A screen that reports zero makes CommonSettings use 96 instead.
        hooks.screenDpi = [] { return 0.0f; };
        hooks.setConverterDpi = [&](float d) { dpi = d; };
        hooks.isReleaseVersion = [&] { return c.release; };
        hooks.isSupportLog = [&] { return c.sdkAllowsLog; };
        hooks.showToast = [&](const std::string& t) { toasts.push_back(t); };
        hooks.logOnWarningText = [] { return std::string("Warning: logging is on"); };
        // Set again on each pass, because the hooks hold references to that pass's own locals.
        GameFrameEntry::SetCommonSettingsHooks(hooks);
        GameFrameEntry::CommonSettings();
        EXPECT_EQ(CLog::IsShowLog(), c.expectLog);
        EXPECT_EQ(toasts, c.expectToast ? std::vector<std::string>{"Warning: logging is on"} : std::vector<std::string>{});
        EXPECT_FLOAT_EQ(dpi, 96);
    }
    // The switch belongs to CLog and outlives this test, so it is set back to on.
    CLog::SetIsShowLog(true);
}

TEST_F(GameFrameEntryTest, PauseGameScalesTimeAndAsksHost) {
    std::vector<bool> asked;
    bool paused = false;
    // This host stores what it is asked and reports it back through isPaused, so IsPauseGame can
    // be checked against a real change.
    GameFrameEntry::SetPauseHost({.isInitialized = [] { return true; },
                                  .setGamePause = [&](bool p) { asked.push_back(p); paused = p; },
                                  .isPaused = [&] { return paused; }});
    GameFrameEntry::PauseGame(true, true);
    EXPECT_FLOAT_EQ(Kelvo::Time::timeScale(), 0);
    EXPECT_TRUE(GameFrameEntry::IsPauseGame());
    GameFrameEntry::PauseGame(false, true);
    EXPECT_FLOAT_EQ(Kelvo::Time::timeScale(), 1);
    // One request per PauseGame call, passed on with the same value. The time scale goes to 0 and
    // back to 1 alongside.
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
}

} // namespace
