// The effects the game ships: every row of content/config/EffectConfig.json
// has a template of its kind in content/assets/Effect, and every template
// builds without an error line and shows something; the effect pictures
// exist; and the particle model spawns, moves and ends as its settings say.
#include "tests/ui/effects/EffectRig.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/effects/art/EffectArt.h"
#include "ui/effects/particles/EffectParticles.h"
#include "ui/effects/particles/ParticleSimulation.h"
#include "ui/effects/particles/UIEffectParticles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace Framework::Testing {
namespace {

class EffectContentTest : public EffectRig {};

TEST_F(EffectContentTest, EveryRowShowsItsTemplateAndEnds) {
    // The module reads its rows from this text, so it is set before ReadEffectData. The loop below
    // walks the raw JSON instead of the module's own rows, so a shipped row that the module
    // rejects turns up as a null lookup.
    tableText = ReadContentFile("config/EffectConfig.json");
    EffectModule& module = Module();
    module.ReadEffectData();
    const auto table = nlohmann::json::parse(*tableText)["Datas"];
    ASSERT_FALSE(table.empty());
    std::set<int> kinds;
    UICanvas();
    // A line effect starts at its parent's position and is refused without one, so this one cell
    // is passed as the parent for rows of all kinds.
    Kelvo::SceneObject* cell = Kelvo::SceneObject::Create("Cell");
    for (const auto& json : table) {
        const int id = json["id"].get<int>();
        SCOPED_TRACE(id);
        const EffectData* row = module.GetEffectDataById(id);
        ASSERT_NE(row, nullptr);
        // The kinds are collected so that the check after the loop fails when the table loses its
        // last row of some kind, which the checks per row could not notice.
        kinds.insert(row->type);
        const std::string path = row->TemplatePath();
        ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(VEMT_SOURCE_DIR) / "content/assets" / (path + ".prefab"))) << path;
        templates.AddContent(path);

        // Error lines pile up over the whole loop, so each row is compared with the count just
        // before its own show.
        const int before = static_cast<int>(errors.lines.size());
        const int uid = module.Show(id, {}, {}, {300, 900, 0}, 0.5f, cell->transform(), -1, -1);
        auto effect = module.Get(uid);
        ASSERT_TRUE(effect);
        Frames(5);
        ASSERT_NE(effect->effectObject(), nullptr);
        const auto world = effect->effectObject()->GetComponentsInChildren<EffectParticles>();
        const auto ui = effect->effectObject()->GetComponentsInChildren<UIEffectParticles>();
        EXPECT_FALSE(world.empty() && ui.empty()) << "shows nothing";
        // Scene effects draw sprites; the others draw on a canvas of their own.
        EXPECT_EQ(row->type == static_cast<int>(EffectType::Scene), !world.empty());
        // The streamed text is evaluated only when the comparison fails, so back() is not called
        // on an empty list while no error was logged.
        EXPECT_EQ(static_cast<int>(errors.lines.size()), before) << errors.lines.back();
        // An emitter passes with live particles or with a positive rate. A pure burst that is
        // still waiting for its delay has neither: with delay 0.3 and rate 0 it gives 0 + 0 after
        // five 20 ms frames and fails here.
        for (auto* emitter : world) EXPECT_GT(emitter->simulation().AliveCount() + emitter->simulation().settings().rate, 0);
        // A flight ends on arrival, here after 0.5 s, even when its row has no duration. The
        // remaining rows without a duration stay until closed, so the other branch closes them to
        // let the running count reach zero.
        if (row->duration > 0 || row->type == static_cast<int>(EffectType::Fly)) {
            EXPECT_GT(FramesUntilOver(effect, 200), 0);
        } else {
            module.Close(uid);
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
    Frames(2);
    EXPECT_EQ(EffectRunner::RunningCount(), 0);
}

TEST_F(EffectContentTest, ThePicturesAreDrawnAndNamedInTheAtlas) {
    EffectArt::Register();
    for (const char* name : {"Glow", "Spark", "Star", "Ring", "Puff", "Dot", "Rays", "Coin", "Beam"}) {
        SCOPED_TRACE(name);
        auto sprite = Kelvo::SpriteLibrary::FindSprite(std::string("Effect/") + name);
        ASSERT_NE(sprite, nullptr);
        // Something opaque inside, nothing at the corner.
        const auto& pixels = sprite->texture()->pixels();
        const int width = sprite->texture()->width();
        // Pixels are four bytes each with alpha last. For width 64, pixel (2, 1) is at (1 * 64 +
        // 2) * 4 + 3 = 267. The cast to size_t comes first so that the product is not computed in
        // int.
        auto alpha = [&](int x, int y) { return static_cast<int>(pixels[(static_cast<size_t>(y) * width + x) * 4 + 3]); };
        // The search stays inside the sprite's own rectangle, because neighbours on the same
        // texture would otherwise count as its pixels.
        const Kelvo::Rect r = sprite->rect();
        int strongest = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) strongest = std::max(strongest, alpha(x, y));
        EXPECT_GT(strongest, 200);
        // A limit of 8 instead of 0 leaves room for a soft edge that fades out towards the corner.
        EXPECT_LT(alpha(static_cast<int>(r.x), static_cast<int>(r.y)), 8);
    }
    EXPECT_EQ(EffectArt::Sprite("NoSuchPicture"), nullptr);
    EXPECT_TRUE(errors.Contains("Effect:no effect sprite named NoSuchPicture"));
}

// ---- the particle model -----------------------------------------------------------------

TEST(ParticleSimulationTest, BurstRateDelayAndEnd) {
    struct Case {
        const char* name;
        ParticleSettings settings;
        // Times must ascend, because one simulation runs through the whole list and its clock is
        // never set back.
        std::vector<std::pair<float, int>> aliveAt; // after so many seconds, so many alive
        // Only the sign is read. Finished() is asked after the last aliveAt entry, so that entry
        // decides the moment of the check.
        float finishedBy;                          // < 0: never
    };
    ParticleSettings burst;
    burst.maxParticles = 5;
    burst.burst = 5;
    burst.lifetime = 0.5f;
    ParticleSettings delayed = burst;
    // Born at 0.3 s and living 0.5 s, these particles are gone by about 0.8 s, hence five alive at
    // 0.4 and none at 0.9.
    delayed.delay = 0.3f;
    ParticleSettings stream;
    stream.maxParticles = 50;
    stream.burst = 0;
    stream.rate = 10;
    // Ten a second for one second gives ten particles in all. With a lifetime of 10 s none has
    // died at 2 s, so the count stands at 10 and the simulation is not finished.
    stream.emitTime = 1;
    stream.lifetime = 10;
    ParticleSettings endless = stream;
    // A negative emitTime means emission does not stop: at 3.01 s thirty have been born, where the
    // plain stream would have stopped at ten.
    endless.emitTime = -1;
    ParticleSettings capped = stream;
    capped.maxParticles = 4;
    const Case cases[] = {
        {"burst", burst, {{0.1f, 5}, {0.6f, 0}}, 0.6f},
        {"delayed", delayed, {{0.2f, 0}, {0.4f, 5}, {0.9f, 0}}, 0.9f},
        {"stream", stream, {{0.51f, 5}, {2.0f, 10}}, -1},
        {"endless", endless, {{3.01f, 30}}, -1},
        {"capped", capped, {{2.0f, 4}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSimulation sim(c.settings);
        float now = 0;
        for (const auto& [at, alive] : c.aliveAt) {
            // The small slack absorbs rounding in the summed steps. Five steps of 0.02 may land a
            // hair under 0.1, and without it a sixth step would be taken.
            while (now < at - 1e-4f) {
                sim.Advance(0.02f);
                now += 0.02f;
            }
            EXPECT_EQ(sim.AliveCount(), alive) << "at " << at;
        }
        if (c.finishedBy >= 0) { EXPECT_TRUE(sim.Finished()); }
        else EXPECT_FALSE(sim.Finished());
    }
}

TEST(ParticleSimulationTest, MotionLookAndBadSettings) {
    ParticleSettings s;
    s.maxParticles = 1;
    s.burst = 1;
    s.direction = 0;
    s.spread = 0;
    s.speed = 2;
    s.gravity = 0;
    s.lifetime = 1;
    s.sizeStart = 1;
    s.sizeEnd = 3;
    s.colorStart = {1, 0, 0, 1};
    s.colorEnd = {0, 0, 1, 0};
    s.alignToVelocity = true;
    ParticleSimulation sim(s);
    for (int i = 0; i < 25; ++i) sim.Advance(0.02f);
    const auto& p = sim.particles().front();
    ASSERT_TRUE(p.alive);
    EXPECT_NEAR(p.position.x, 2 * 0.48f, 1e-3f); // spawned on the first step, moved on the 24 after it
    EXPECT_NEAR(p.position.y, 0, 1e-5f);
    const auto look = sim.LookOf(p);
    // Only bounds are checked, so the curve from size 1 to 3 is left open. The particle is about
    // halfway through its life of 1 s here.
    EXPECT_GT(look.width, 1);
    EXPECT_LT(look.width, 3);
    // Red falls from 1 to 0 while blue rises from 0 to 1, so their sum stays 1 wherever the blend
    // stands, as long as both channels use the same factor.
    EXPECT_NEAR(look.color.r + look.color.b, 1, 1e-4f);
    EXPECT_NEAR(look.rotation, -90, 1e-3f); // up turned onto +x

    // A world-space emitter leaves its particles where they were spawned.
    ParticleSettings trail;
    trail.maxParticles = 1;
    trail.burst = 1;
    trail.speed = 0;
    trail.worldSpace = true;
    ParticleSimulation left(trail);
    ParticleFrame frame;
    frame.origin = {5, 0, 0};
    left.Advance(0.02f, frame);
    // The emitter jumps after the spawn. A particle tied to it would be carried along to x = 50,
    // while a world-space one with speed 0 stays at exactly 5.
    frame.origin = {50, 0, 0};
    left.Advance(0.02f, frame);
    EXPECT_EQ(left.particles().front().position, glm::vec3(5, 0, 0));

    // Nonsense from a template is kept within bounds instead of blowing up.
    ParticleSettings bad;
    bad.maxParticles = 100000;
    bad.burst = -3;
    bad.lifetime = std::numeric_limits<float>::quiet_NaN();
    bad.rate = std::numeric_limits<float>::infinity();
    ParticleSimulation bounded(bad);
    EXPECT_LE(bounded.particles().size(), 256u);
    // A NaN or negative step must emit nothing, even with an infinite rate in the settings. The
    // ordinary steps further down then run the simulation with its bounded values.
    bounded.Advance(std::numeric_limits<float>::quiet_NaN());
    bounded.Advance(-1);
    EXPECT_EQ(bounded.AliveCount(), 0);
    for (int i = 0; i < 10; ++i) bounded.Advance(0.02f);
    EXPECT_LE(bounded.AliveCount(), 256);
    // One NaN would spread through later sums of age and position, so finiteness is checked on the
    // whole pool, dead slots included.
    for (const auto& p : bounded.particles()) EXPECT_TRUE(std::isfinite(p.life) && std::isfinite(p.position.x));
}

} // namespace
} // namespace Framework::Testing
