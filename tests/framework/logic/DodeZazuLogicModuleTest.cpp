/*
 * Follows logic controls through DodeZazuLogicModule: registration, initialisation, update and
 * disposal. The controls are singletons whose hooks write to a global journal, and the data pool
 * callbacks and the engine log write there too. One list therefore shows the order across all
 * three sources. InitCtrl's flag chooses between the full start and a fast mode that leaves the
 * controls uninitialised.
 */
#include "framework/logic/ControlBase.h"
#include "framework/log/CLog.h"
#include "framework/logic/DodeZazuLogicModule.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Framework;

namespace {

// Global because the singletons and the lambdas without captures have no fixture to write to.
std::vector<std::string> journal;

template <char Id>
class ProbeControl : public ControlBase<ProbeControl<Id>> {
public:
    inline static const std::string Name = std::string("ProbeControl") + Id;
    inline static const char* TypeName = Name.c_str();
    void OnInit() override { journal.push_back(std::string("init ") + Id); }
    void Updata(float, float) override { journal.push_back(std::string("update ") + Id); }
    void OnDispose() override { journal.push_back(std::string("dispose ") + Id); }
};
using LevelLike = ProbeControl<'L'>;
using BoardLike = ProbeControl<'B'>;

class LogicModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        Kelvo::Log::SetEcho(false);
        listener_ = Kelvo::Log::AddListener([](Kelvo::LogLevel, std::string_view text) { journal.emplace_back(text); });
        DodeZazuLogicModule::SetDataManagerPool(
            {[](bool autoRegister) { journal.push_back(autoRegister ? "pool init auto" : "pool init"); },
             [] { journal.push_back("pool release"); }});
        module.OnModuleInit({});
    }
    void TearDown() override {
        DodeZazuLogicModule::SetDataManagerPool({});
        Kelvo::Log::RemoveListener(listener_);
        Kelvo::Log::SetEcho(true);
    }
    DodeZazuLogicModule module;

private:
    int listener_ = 0;
};

TEST_F(LogicModuleTest, SingletonIsOneObject) { EXPECT_EQ(&LevelLike::I(), &LevelLike::I()); }

TEST_F(LogicModuleTest, RegisterInitUpdateShutdown) {
    // With false, the control waits for InitCtrl; with true, it is initialised at once.
    // Registering the same control again only logs a message, so L is updated and disposed of once
    // below.
    module.RegisterLogicCtr(LevelLike::I(), false);
    module.RegisterLogicCtr(BoardLike::I(), true);
    module.RegisterLogicCtr(LevelLike::I(), false);
    EXPECT_EQ(journal, (std::vector<std::string>{"init B", "逻辑控制类[ProbeControlL]已经被注册"}));

    journal.clear();
    LevelLike::I().ActiveUpdate = false; // still pumped
    // The pool comes first, then both controls in the order of registration. B gets its init call
    // again here, although it already had one when it was registered.
    module.InitCtrl(true);
    module.OnModuleUpdate(0.1f, 0.1f);
    // The pool is released before the controls are disposed of, and the list of controls ends up
    // empty.
    module.OnModuleShutdown();
    EXPECT_EQ(journal, (std::vector<std::string>{"pool init auto", "init L", "init B", "update L", "update B",
                                                 "pool release", "dispose L", "dispose B"}));
    EXPECT_TRUE(module.Controls().empty());
}

TEST_F(LogicModuleTest, FastModeInitialisesNoControl) {
    CLog::SetIsShowLog(true);
    module.RegisterLogicCtr(LevelLike::I(), false);
    journal.clear();
    module.InitCtrl(false);
    // Two entries, the pool and the notice, leave no room for an init call from L.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0], "pool init");
    // Searches for part of the line because no fixed clock is set here and the time prefix varies.
    EXPECT_NE(journal[1].find("[GameTAG1:] </color>框架急速模式启动"), std::string::npos);
}

} // namespace
