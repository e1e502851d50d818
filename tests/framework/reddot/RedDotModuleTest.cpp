// The red-dot module: items evaluate all their types, notify refreshes only
// on a change, check always refreshes, destroyed items are left alone, and
// triggers are made only for the app's game, the later of two winning.
#include "framework/module/GameFrameEntry.h"
#include "framework/reddot/RedDotItemBase.h"
#include "framework/reddot/RedDotModule.h"
#include "framework/reddot/RedDotTrigger.h"
#include "engine/loop/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Framework;

namespace {

// What each test's triggers answer, by red-dot type.
std::map<int, bool>& Answers() {
    static std::map<int, bool> answers;
    return answers;
}

// Args that force one type's answer for one notify.
struct ForceArgs : RedDotArgsBase {
    int type = 0;
    bool show = false;
};

template <int Type>
class AnswerTrigger : public RedDotTriggerBase {
public:
    bool ShowRedDot(const RedDotArgsBase* args) override {
        if (auto* force = dynamic_cast<const ForceArgs*>(args); force && force->type == Type) return force->show;
        return Answers()[Type];
    }
};

// Type 3 has two triggers for this game: the later says yes.
class LateTrigger : public RedDotTriggerBase {
public:
    bool ShowRedDot(const RedDotArgsBase*) override { return true; }
};

// Type 4 belongs to another game and would always say yes.
const bool declared = RedDotTrigger::Declare<AnswerTrigger<1>>("Vemt", 1, "Test.One") &&
                      RedDotTrigger::Declare<AnswerTrigger<2>>("Vemt", 2, "Test.Two") &&
                      RedDotTrigger::Declare<AnswerTrigger<3>>("Vemt", 3, "Test.ThreeEarly") &&
                      RedDotTrigger::Declare<LateTrigger>("Vemt", 3, "Test.ThreeLate") &&
                      RedDotTrigger::Declare<LateTrigger>("OtherGame", 4, "Test.Other");

class Dot : public RedDotItemBase {
public:
    static inline std::vector<int> nextTypes;
    std::vector<bool> refreshes;

protected:
    void SaveRedDotTyoes() override { redDotTypes = nextTypes; }
    void RefreshRedDot(bool show) override { refreshes.push_back(show); }
};

class RedDotModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(declared);
        Kelvo::Engine::Reset();
        GameFrameEntry::ResetForTests();
        Answers().clear();
        RedDotModule::SetGameNameSource([] { return std::string("Vemt"); });
        listener = Kelvo::Log::AddListener([this](Kelvo::LogLevel level, std::string_view line) {
            if (level == Kelvo::LogLevel::Warning) warnings.emplace_back(line);
        });
        module().OnModuleInit({});
        module().OnModuleStart();
    }
    void TearDown() override {
        Kelvo::Log::RemoveListener(listener);
        RedDotModule::SetGameNameSource({});
        Kelvo::Engine::Reset();
        GameFrameEntry::ResetForTests();
    }
    static RedDotModule& module() { return GameFrameEntry::GetModule<RedDotModule>(); }
    // An item of the types, after its start step.
    static Dot* MakeDot(std::vector<int> types) {
        Dot::nextTypes = std::move(types);
        Dot* dot = Kelvo::SceneObject::Create("dot")->AddComponent<Dot>();
        Kelvo::Engine::RunFrame();
        return dot;
    }
    int DuplicateWarnings() const {
        int count = 0;
        for (const auto& line : warnings) count += line.find("有重复的触发器") != std::string::npos;
        return count;
    }

    std::vector<std::string> warnings;
    int listener = 0;
};

TEST_F(RedDotModuleTest, AnItemShowsWhenAnyOfItsTypesSaysYesAndNotifyRefreshesOnlyOnAChange) {
    Answers()[2] = true;
    Dot* dot = MakeDot({1, 2});
    EXPECT_EQ(dot->refreshes, std::vector<bool>{true}); // the start step checks

    // Type 1 turning true leaves the item shown: no second refresh.
    ForceArgs oneOn;
    oneOn.type = 1;
    oneOn.show = true;
    module().NotifyAll(1, &oneOn);
    EXPECT_EQ(dot->refreshes, std::vector<bool>{true});

    Answers()[2] = false;
    module().NotifyAll(1);
    EXPECT_EQ(dot->refreshes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(dot->shownState());

    // A check refreshes even when nothing changed.
    dot->CheckRedDot();
    EXPECT_EQ(dot->refreshes, (std::vector<bool>{true, false, false}));
}

TEST_F(RedDotModuleTest, TypesWithoutATriggerAndItemsWithoutTypesAreFalse) {
    Dot* none = MakeDot({});
    Dot* unknown = MakeDot({99});
    module().NotifyAll(99);
    module().NotifyAll(7); // no item under it: nothing happens
    EXPECT_EQ(none->refreshes, std::vector<bool>{false});
    EXPECT_EQ(unknown->refreshes, std::vector<bool>{false});
}

TEST_F(RedDotModuleTest, TriggersComeOnlyFromTheAppsGameAndTheLaterOfTwoWins) {
    EXPECT_EQ(module().TriggerOf(4), nullptr);
    ASSERT_NE(module().TriggerOf(3), nullptr);
    EXPECT_TRUE(module().TriggerOf(3)->ShowRedDot(nullptr));
    EXPECT_EQ(DuplicateWarnings(), 1);
    // A second start without a new init makes every trigger again: one
    // duplicate warning per registered type, the new objects in place.
    RedDotTriggerBase* before = module().TriggerOf(1);
    module().OnModuleStart();
    EXPECT_EQ(DuplicateWarnings(), 1 + 4);
    EXPECT_NE(module().TriggerOf(1), before);
}

TEST_F(RedDotModuleTest, ADestroyedItemIsNoLongerNotified) {
    Dot* kept = MakeDot({1});
    Dot* gone = MakeDot({1});
    Kelvo::Object::Destroy(gone->sceneObject());
    Kelvo::Engine::RunFrame();
    Answers()[1] = true;
    module().NotifyAll(1); // would touch freed memory under the sanitizer
    EXPECT_EQ(kept->refreshes, (std::vector<bool>{false, true}));
}

} // namespace
