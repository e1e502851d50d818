// The object pool of the pool manager: spawn, give back, reuse and release.
#include "framework/core/FrameworkException.h"
#include "framework/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using Framework::ObjectBase;
using Framework::ObjectPool;

namespace {

// Counts its hooks into a shared journal keyed by its name.
struct Journal {
    // Lines stay in call order, so a test can compare the exact sequence of hooks.
    std::vector<std::string> lines;
};

// The target is a pointer used purely as an identity: tests pass addresses of local ints whose
// values play no part. The journal is held by reference and written to on release, so it must be
// declared before the pool and outlive it.
class CountedObject final : public ObjectBase {
public:
    CountedObject(std::string name, const int* target, Journal& journal) : ObjectBase(std::move(name), target), journal_(journal) {}
    void OnSpawn() override { journal_.lines.push_back("spawn " + Name()); }
    void OnUnspawn() override { journal_.lines.push_back("unspawn " + Name()); }
    void Release() override { journal_.lines.push_back("release " + Name()); }

private:
    Journal& journal_;
};

TEST(ObjectPool, SpawnsEachObjectToOneUserAndReusesItWhenGivenBack) {
    Journal journal;
    int a = 0, b = 0;
    ObjectPool<CountedObject> pool("pieces");
    // The flag tells whether the object starts in use: Plate is taken from the start, Food is free
    // to be spawned.
    pool.Register(std::make_unique<CountedObject>("Plate", &a, journal), true);
    pool.Register(std::make_unique<CountedObject>("Food", &b, journal), false);

    EXPECT_EQ(pool.Spawn("Plate"), nullptr) << "in use since it was registered";
    CountedObject* food = pool.Spawn("Food");
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->Target(), &b);
    EXPECT_EQ(pool.Spawn("Food"), nullptr);

    EXPECT_TRUE(pool.Unspawn(&a));
    EXPECT_FALSE(pool.Unspawn(&a)) << "already given back";
    // Its address was never registered, so giving it back reports false instead of throwing.
    int stranger = 0;
    EXPECT_FALSE(pool.Unspawn(&stranger));
    EXPECT_EQ(pool.Spawn("Plate")->Target(), &a);

    // The first "spawn Plate" comes from registering it as in use, since the Spawn call for Plate
    // returned null. Refused Spawn and Unspawn calls leave no line.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"spawn Plate", "spawn Food", "unspawn Plate", "spawn Plate"}));
}

TEST(ObjectPool, RejectsANullTargetAndATargetRegisteredTwice) {
    Journal journal;
    try {
        // The constructor itself throws, so an object without a target never gets as far as a
        // pool.
        CountedObject object("Plate", nullptr, journal);
        FAIL() << "a null target was accepted";
    } catch (const Framework::FrameworkException& error) {
        EXPECT_STREQ(error.what(), "Target 'Plate' is invalid.");
    }
    int a = 0;
    ObjectPool<CountedObject> pool("pieces");
    pool.Register(std::make_unique<CountedObject>("Plate", &a, journal), false);
    // The target's address is what finds an object again in Unspawn, so two objects sharing one
    // would be ambiguous.
    EXPECT_THROW(pool.Register(std::make_unique<CountedObject>("Plate", &a, journal), false),
                 Framework::FrameworkException);
}

TEST(ObjectPool, ReleasesUnusedUnlockedObjectsByAgeAndByCapacity) {
    struct Item {
        const char* name;
        int ageSeconds;
        bool spawned = false;
        bool locked = false;
        int priority = 0;
    };
    struct Case {
        const char* label;
        int capacity;
        float expireTime;
        std::vector<Item> items;
        std::set<std::string> released;
    };
    // In the oldest-first case four objects exceed a capacity of 2 by two, so those aged 30 and 20
    // go. In the priority case three objects exceed it by one: "a" is oldest but has priority 5,
    // so the choice falls between "b" and "c" at 0, and "b" goes as the older.
    const Case cases[] = {
        {"young objects within capacity stay", 10, 60, {{"a", 10}, {"b", 59}}, {}},
        {"expired objects go", 10, 60, {{"a", 10}, {"b", 61}, {"c", 300}}, {"b", "c"}},
        {"in use and locked objects never go", 10, 60, {{"a", 300, true}, {"b", 300, false, true}}, {}},
        {"over capacity the oldest unused go first", 2, 1000, {{"a", 30}, {"b", 10}, {"c", 20}, {"d", 5}}, {"a", "c"}},
        {"over capacity the lowest priority goes first", 2, 1000, {{"a", 30, false, false, 5}, {"b", 10}, {"c", 5}}, {"b"}},
        {"over capacity with only used objects nothing goes", 1, 1000, {{"a", 30, true}, {"b", 10, true}}, {}},
    };
    // One time point serves both for setting ages and for releasing, so ages of 59 and 61 seconds
    // around the 60 second limit stay exact however slowly the test runs.
    const auto now = ObjectBase::Clock::now();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Journal journal;
        // Sized once up front, so each object gets a distinct address that stays valid while the
        // pool lives.
        std::vector<int> targets(c.items.size());
        ObjectPool<CountedObject> pool("pieces");
        pool.Capacity = c.capacity;
        pool.ExpireTime = c.expireTime;
        for (size_t i = 0; i < c.items.size(); ++i) {
            auto object = std::make_unique<CountedObject>(c.items[i].name, &targets[i], journal);
            object->Locked = c.items[i].locked;
            object->Priority = c.items[i].priority;
            // Register takes ownership, so the raw pointer is kept to set the age afterwards.
            // Setting it last means that nothing done during registration can overwrite it.
            CountedObject* raw = object.get();
            pool.Register(std::move(object), c.items[i].spawned);
            raw->LastUseTime = now - std::chrono::seconds(c.items[i].ageSeconds);
        }
        // Registering objects as in use has already written "spawn" lines; with those gone only
        // releases remain, and cutting the 8 characters of "release " leaves the name.
        journal.lines.clear();
        pool.Release(now);
        std::set<std::string> released;
        for (const auto& line : journal.lines) released.insert(line.substr(std::string("release ").size()));
        EXPECT_EQ(released, c.released);
        EXPECT_EQ(pool.Count(), static_cast<int>(c.items.size() - c.released.size()));
    }
}

TEST(ObjectPool, AutoReleaseRunsOncePerInterval) {
    Journal journal;
    int a = 0;
    ObjectPool<CountedObject> pool("pieces");
    // With no allowed idle time the object is due at the first release pass, so the count shows
    // only when that pass runs.
    pool.ExpireTime = 0;
    pool.AutoReleaseInterval = 1;
    pool.Register(std::make_unique<CountedObject>("a", &a, journal), false);
    pool.Update(0.6f);
    EXPECT_EQ(pool.Count(), 1);
    // 0.6 seconds is short of the interval of 1; the second call brings the total to 1.2 and
    // triggers the pass.
    pool.Update(0.6f);
    EXPECT_EQ(pool.Count(), 0);
}

TEST(ObjectPool, ShutdownReleasesEveryObjectInUseOrNot) {
    Journal journal;
    int a = 0, b = 0;
    {
        ObjectPool<CountedObject> pool("pieces");
        pool.Register(std::make_unique<CountedObject>("a", &a, journal), true);
        pool.Register(std::make_unique<CountedObject>("b", &b, journal), false);
        // Drops the "spawn a" line from registration, so that what remains comes from the pool's
        // destruction at the closing brace.
        journal.lines.clear();
    }
    // The object in use is released without an "unspawn" line first, and the order is that of
    // registration.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"release a", "release b"}));
}

} // namespace
