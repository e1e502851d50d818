/*
 * Checks that pooled lists and sets come back empty after release, and that a table of rows
 * survives a round trip through JSON. The list test follows one collection from Get through
 * Release to the next Get and compares addresses and counts on the way. The table test uses a
 * small row type with its own JSON conversions.
 */
#include "framework/pool/TempHashSetPool.h"
#include "framework/pool/TempListPool.h"
#include "framework/serialization/UnSerialization.h"

#include <gtest/gtest.h>

#include <string>

using namespace Framework;

namespace {

struct Row {
    int id = 0;
    std::string name;
};
// Found by the JSON library through argument-dependent lookup, so both conversions must stay in
// the same namespace as Row.
void to_json(nlohmann::json& j, const Row& r) { j = {{"id", r.id}, {"name", r.name}}; }
void from_json(const nlohmann::json& j, Row& r) {
    // at throws when the key is absent, so a row lacking either field fails to load instead of
    // keeping defaults.
    j.at("id").get_to(r.id);
    j.at("name").get_to(r.name);
}

TEST(CollectionPools, ListReuseAndCounts) {
    // A type local to this test gives the pool template an instantiation of its own, so the counts
    // start at zero whatever other tests have pooled.
    struct Tag {};
    using Pool = TempListPool<Tag*>;
    auto first = Pool::Get();
    auto second = Pool::Get();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(Pool::Pool().countAll(), 2);
    EXPECT_EQ(Pool::Pool().countActive(), 2);

    first->push_back(nullptr); // released while still holding an element
    auto* address = first.get();
    Pool::Release(std::move(first));
    EXPECT_EQ(Pool::Pool().countInactive(), 1);
    // One list waits, so Get must reuse it rather than create a third.
    auto again = Pool::Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(again->empty());
    Pool::Release(std::move(again));
    Pool::Release(std::move(second));
    Pool::Release(nullptr); // nothing
    EXPECT_EQ(Pool::Pool().countInactive(), 2);
}

TEST(CollectionPools, HashSetClearedOnRelease) {
    auto set = TempHashSetPool<int>::Get();
    set->insert(4);
    TempHashSetPool<int>::Release(std::move(set));
    EXPECT_TRUE(TempHashSetPool<int>::Get()->empty());
}

TEST(UnSerialization, DatasShape) {
    UnSerialization<Row> table;
    // The list does not exist until the first Add, so an untouched table is written as null and
    // not as an empty array.
    EXPECT_FALSE(table.Datas);
    EXPECT_EQ(nlohmann::json(table).dump(), R"({"Datas":null})");
    table.Add({1, "plate"});
    table.Add({2, "bowl"});
    auto json = nlohmann::json(table);
    EXPECT_EQ(json.dump(), R"({"Datas":[{"id":1,"name":"plate"},{"id":2,"name":"bowl"}]})");
    auto read = json.get<UnSerialization<Row>>();
    ASSERT_TRUE(read.Datas);
    ASSERT_EQ(read.Datas->size(), 2u);
    EXPECT_EQ((*read.Datas)[1].name, "bowl");
    // A document without the key reads back to the same state as one never filled.
    EXPECT_FALSE(nlohmann::json::parse("{}").get<UnSerialization<Row>>().Datas);
}

} // namespace
