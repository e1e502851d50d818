/*
 * Drives the procedure manager from its unregistered state through registration, start, one update
 * and shutdown. Procedures are states of a state machine, found by type or by their full type
 * name. The first sample procedure moves on to the second as soon as it is entered, and the base
 * class logs each entry and exit. The fixture collects those log lines so that the order of the
 * transitions can be compared at the end.
 */
#include "framework/procedure/ProcedureManager.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Framework;

namespace {

struct ProcedurePreLoad : ProcedureBase {
    // Must match the text passed to lookups and to ChangeState exactly, since states are also
    // found by this string.
    static constexpr const char* TypeName = "Proj_vemt.Procedure.ProcedurePreLoad";
    const char* StateTypeName() const override { return TypeName; }
    void OnEnter(ProcedureOwner& fsm) override {
        // The base class writes the "Enter" line, so it has to run before the change of state;
        // otherwise the log would show this procedure leaving before it was entered.
        ProcedureBase::OnEnter(fsm);
        ChangeState(&fsm, "Proj_vemt.Procedure.ProcedureStarGame");
    }
};
struct ProcedureStarGame : ProcedureBase {
    static constexpr const char* TypeName = "Proj_vemt.Procedure.ProcedureStarGame";
    const char* StateTypeName() const override { return TypeName; }
};

class ProcedureManagerTest : public ::testing::Test {
protected:
    // Modules and log settings are shared by the process, so the registry is reset first and
    // logging is switched on explicitly; with it off no lines would reach the listener.
    void SetUp() override {
        GameFrameEntry::ResetForTests();
        CLog::SetIsShowLog(true);
        Kelvo::Log::SetEcho(false);
        listener_ = Kelvo::Log::AddListener([this](Kelvo::LogLevel, std::string_view text) {
            // The search is case-sensitive: it matches the lower-case "procedure." that ends each
            // transition message, not the "Procedure." inside type names. The text is copied into
            // a string because the view need not outlive the call.
            if (text.find("procedure.") != std::string_view::npos) lines.emplace_back(text);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does.
        Kelvo::Log::RemoveListener(listener_);
        Kelvo::Log::SetEcho(true);
        GameFrameEntry::ResetForTests();
    }
    std::vector<std::string> lines;

private:
    int listener_ = 0;
};

// Turns a thrown FrameworkException into its text, so that message and failure are checked in one
// comparison. Exceptions of unrelated types pass through and fail the test.
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const FrameworkException& e) {
        return e.what();
    }
    return "no exception";
}

TEST_F(ProcedureManagerTest, BeforeRegisterEveryOperationFails) {
    // Created directly instead of through the module registry, and never registered, so each call
    // below must stop at the same guard.
    ProcedureManager procedures;
    const std::function<void()> calls[] = {
        [&] { procedures.CurrentProcedure(); },
        [&] { procedures.CurrentProcedureTime(); },
        [&] { procedures.StartProcedure<ProcedurePreLoad>(); },
        [&] { procedures.HasProcedure<ProcedurePreLoad>(); },
        [&] { procedures.GetProcedure<ProcedurePreLoad>(); },
    };
    for (const auto& call : calls) EXPECT_EQ(MessageOf(call), "You must initialize procedure first.");
}

TEST_F(ProcedureManagerTest, RunsAndLogsEnterLeave) {
    auto& procedures = GameFrameEntry::GetModule<ProcedureManager>();
    auto& fsm = GameFrameEntry::GetModule<FsmManager>();
    GameFrameEntry::Initialize(procedures, nullptr, {});
    GameFrameEntry::Initialize(fsm, nullptr, {});
    procedures.Register({std::make_shared<ProcedurePreLoad>(), std::make_shared<ProcedureStarGame>()});
    // Registered but not started is a valid state: no current procedure and a time of 0, where the
    // same calls threw before registration.
    EXPECT_EQ(procedures.CurrentProcedure(), nullptr);
    EXPECT_EQ(procedures.CurrentProcedureTime(), 0);
    EXPECT_FALSE(procedures.HasProcedure("Proj_vemt.Procedure.ProcedureExitGame"));
    EXPECT_EQ(procedures.GetProcedure("Proj_vemt.Procedure.ProcedureExitGame"), nullptr);
    // An unknown name is harmless when merely looked up, giving false or null, but starting it
    // throws.
    EXPECT_EQ(MessageOf([&] { procedures.StartProcedure("Proj_vemt.Procedure.ProcedureExitGame"); }),
              "FSM 'Framework.Procedure.IProcedureManager' can not start state "
              "'Proj_vemt.Procedure.ProcedureExitGame' which is not exist.");
    // Registering creates a state machine under a fixed name, so a second call collides even
    // though it brings different procedures.
    EXPECT_EQ(MessageOf([&] { procedures.Register({std::make_shared<ProcedureStarGame>()}); }),
              "Already exist FSM 'Framework.Procedure.IProcedureManager'.");

    procedures.StartProcedure<ProcedurePreLoad>();
    EXPECT_NE(procedures.GetProcedure<ProcedureStarGame>(), nullptr);
    // Already the second procedure: entering the first one changed state before StartProcedure
    // returned.
    EXPECT_EQ(procedures.CurrentProcedure(), procedures.GetProcedure<ProcedureStarGame>());
    GameFrameEntry::Start();
    GameFrameEntry::Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(procedures.CurrentProcedureTime(), 0.25f);

    // Shutdown comes before the comparison because leaving the current procedure writes the last
    // expected line.
    GameFrameEntry::Shutdown();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "<color=#4688BC>[Fsm:]Enter 'Proj_vemt.Procedure.ProcedurePreLoad' procedure.</color>",
                         "<color=#4688BC>[Fsm:]Leave 'Proj_vemt.Procedure.ProcedurePreLoad' procedure.</color>",
                         "<color=#4688BC>[Fsm:]Enter 'Proj_vemt.Procedure.ProcedureStarGame' procedure.</color>",
                         "<color=#4688BC>[Fsm:]Leave 'Proj_vemt.Procedure.ProcedureStarGame' procedure.</color>",
                     }));
}

} // namespace
