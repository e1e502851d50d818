// Random runs of shows, closes, parents destroyed, hides, orders and frames,
// with templates that load at once, slowly, or fail. After every step and at
// the end: a registered effect is never over, completions come at most once,
// every template copy in the scene belongs to a running effect, and, once
// time has passed, every effect that can end has ended exactly once.
#include "tests/ui/effects/EffectRig.h"

#include "engine/scene/Object.h"

#include <random>
#include <set>

namespace Framework::Testing {
namespace {

class EffectInvariantTest : public EffectRig, public ::testing::WithParamInterface<unsigned> {
protected:
    struct Tracked {
        // Keeps the effect readable after the module has dropped it, so its end state can still be
        // checked.
        std::shared_ptr<BaseEffect> effect;
        int id = 0;
        bool registered = false;
        bool closed = false; // closed by the run before it ended
    };

    void SetUp() override {
        EffectRig::SetUp();
        // The raw string opens with a comma because it continues the list of rows in kRows. Row 17
        // fails late, and row 18 is a scene effect whose template arrives late.
        tableText = Table(std::string(kRows) + R"(,
            {"id": 17, "type": 0, "res": "SlowFail", "duration": 1},
            {"id": 18, "type": 3, "res": "Slow2", "duration": 0.3})");
        for (const char* folder : {"UI/", "Fly/", "Line/", "Scene/"}) templates.Add(std::string("Effect/") + folder + "TestFx", kTestFx);
        templates.Add("Effect/UI/Slow", kTestFx, kSlowFrames);
        templates.Fail("Effect/UI/SlowFail", 5);
        templates.Add("Effect/Scene/Slow2", kTestFx, 3);
        // NewParent hangs its objects under this canvas, so the canvas has to exist before the
        // first parent is made.
        canvas = UICanvas();
        for (int i = 0; i < 3; ++i) parents.emplace_back(NewParent());
    }

    Kelvo::SceneObject* NewParent() {
        Kelvo::SceneObject* parent = Kelvo::SceneObject::Create("Parent", canvas->transform());
        // Braced arguments are evaluated left to right, so the two draws have a fixed order and a
        // seed gives the same positions on any compiler.
        parent->transform()->setPosition({static_cast<float>(random() % 700), static_cast<float>(random() % 1200), 0});
        return parent;
    }

    void Track(const std::shared_ptr<BaseEffect>& effect, int id, bool registered) {
        if (!effect) return;
        // The handler already set is kept and called after counting, so whoever installed it still
        // hears of the end. Track has to run right after the effect is made, before a frame can
        // complete it.
        auto inner = effect->onComplete;
        effect->onComplete = [this, inner](BaseEffect& done) {
            EXPECT_TRUE(done.IsOver()) << "completion before the end";
            ++completions[done.UID];
            if (inner) inner(done);
        };
        tracked[effect->UID] = {effect, id, registered, false};
    }

    // An ASSERT here leaves only this function, so the step loop also tests HasFatalFailure to
    // stop the run.
    void Check() {
        std::set<const Kelvo::SceneObject*> owned;
        for (auto& [uid, t] : tracked) {
            SCOPED_TRACE("effect " + std::to_string(uid) + " of row " + std::to_string(t.id));
            // Indexing creates a missing entry with 0, so an effect that has not completed needs
            // no special case.
            ASSERT_LE(completions[uid], 1);
            if (t.effect->IsOver()) { ASSERT_EQ(t.effect->effectObject(), nullptr); }
            else if (t.effect->effectObject()) owned.insert(t.effect->effectObject());
            if (module->Get(uid)) { ASSERT_FALSE(t.effect->IsOver()); }
        }
        // Works from the scene back to the effects: a copy that no running effect points to was
        // left behind. Objects already marked for destruction are skipped, since they may stay in
        // the scene a little longer.
        Kelvo::SceneObject::ForEachObject([&](Kelvo::SceneObject& object) {
            if (object.name() == "TestFx" && !object.destroyRequested()) { EXPECT_TRUE(owned.count(&object)) << "orphan copy"; }
        });
    }

    int RandomRegistered() {
        std::vector<int> live;
        for (auto& [uid, t] : tracked)
            if (module->Get(uid)) live.push_back(uid);
        // Zero stands for none, which lets callers test the result directly in an if. This relies
        // on 0 not being the uid of a registered effect.
        return live.empty() ? 0 : live[random() % live.size()];
    }

    // The seed is the sole source of chance, so a failing seed replays the same steps. Adding or
    // removing a draw anywhere changes everything that follows it.
    std::mt19937 random{GetParam()};
    EffectModule* module = nullptr;
    Kelvo::Canvas* canvas = nullptr;
    std::vector<Kelvo::ObjectRef<Kelvo::SceneObject>> parents;
    std::map<int, Tracked> tracked;
    std::map<int, int> completions;
};

TEST_P(EffectInvariantTest, EveryEffectEndsOnceAndLeavesNothingBehind) {
    module = &Module();
    // 9999 has no row, so showing it must give NoEffect and leave nothing to track.
    const int ids[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 9999};
    for (int step = 0; step < 400 && !HasFatalFailure(); ++step) {
        // Out of 100 rolls, 30 show, 8 close one, 2 close all, 5 replace a parent, 7 hide or
        // reorder, 3 create outside the registry and 45 let time pass.
        const int roll = static_cast<int>(random() % 100);
        // A third of the steps have no parent. For a line effect that means nothing is built, so
        // the uid must be checked before tracking.
        Kelvo::SceneObject* parent = random() % 3 == 0 ? nullptr : parents[random() % parents.size()].get();
        if (roll < 30) {
            const int id = ids[random() % std::size(ids)];
            const glm::vec3 target{static_cast<float>(random() % 700), static_cast<float>(random() % 1200), 0};
            const float flyTime = static_cast<float>(random() % 100) / 100.0f;
            const int uid = module->Show(id, {}, {}, target, flyTime, parent ? parent->transform() : nullptr, -1, -1);
            if (uid != EffectModule::NoEffect) Track(module->Get(uid), id, true);
        } else if (roll < 38) {
            if (const int uid = RandomRegistered()) {
                // A closed effect owes no completion, so the mark exempts it from the exact count
                // at the end.
                tracked[uid].closed = true;
                module->Close(uid);
            }
        } else if (roll < 40) {
            // The marks come before CloseAll, because afterwards Get no longer finds the effects
            // that were closed.
            for (auto& [uid, t] : tracked)
                if (module->Get(uid)) t.closed = true;
            module->CloseAll();
        } else if (roll < 45) {
            const size_t at = random() % parents.size();
            // Effects under this parent may be loading or playing. They are not marked closed, so
            // losing the parent must still bring them their one completion.
            Kelvo::Object::Destroy(parents[at].get());
            parents[at] = NewParent();
        } else if (roll < 52) {
            if (const int uid = RandomRegistered()) {
                auto effect = module->Get(uid);
                if (random() % 2) effect->SetActive(random() % 2 == 0);
                else effect->SetOrder("UIWindow", static_cast<int>(random() % 10));
            }
        } else if (roll < 55) {
            // Both rows have a duration, so these effects end by themselves even though the
            // module's Close and CloseAll do not reach them.
            const int id = random() % 2 ? 10 : 18;
            Track(module->CreateEffect(id, {}, {}, {}, 0, parent ? parent->transform() : nullptr, -1, -1), id, false);
        } else {
            Frames(1 + static_cast<int>(random() % 3));
        }
        Check();
    }

    // Long enough for every load, duration and flight to run out.
    Frames(200);
    Check();
    // Noted before CloseAll, since afterwards a closed effect could not be told from one that
    // ended on its own.
    std::set<int> stillRegistered;
    for (auto& [uid, t] : tracked)
        if (module->Get(uid)) stillRegistered.insert(uid);
    module->CloseAll();
    Frames(3);
    Check();
    for (auto& [uid, t] : tracked) {
        SCOPED_TRACE("effect " + std::to_string(uid) + " of row " + std::to_string(t.id));
        EXPECT_TRUE(t.effect->IsOver());
        if (stillRegistered.count(uid)) {
            // Only rows that live until closed may still be there.
            EXPECT_TRUE(t.id == 11 || t.id == 13);
            EXPECT_EQ(completions[uid], 0);
        } else if (!t.closed) {
            // Covers timed ends, arrived flights, failed loads and lost parents alike. Effects
            // closed during the run are held only to the limit of one in Check.
            EXPECT_EQ(completions[uid], 1);
        }
    }
    EXPECT_EQ(module->EffectCount(), 0);
    EXPECT_EQ(EffectRunner::RunningCount(), 0);
    EXPECT_EQ(LiveObjects("TestFx"), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EffectInvariantTest, ::testing::Values(1u, 2u, 3u, 17u, 42u, 2026u));

} // namespace
} // namespace Framework::Testing
