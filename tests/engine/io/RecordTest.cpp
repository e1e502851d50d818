/*
 * Checks the conversion between C++ structs and JSON text. KELVO_RECORD lists a struct's fields,
 * and JsonText::Write and JsonText::Read then work on that struct, including nested records,
 * vectors, maps and optionals. The tests cover a full round trip, the difference between an absent
 * and an empty member, and failed reads. Read reports failure through its result, so a caller has
 * to look at it before using the target.
 */
#include "engine/io/Record.h"

#include <gtest/gtest.h>

namespace {

struct RewardData {
    int id = 0;
    std::int64_t count = 0;
    int order = 0;
};
KELVO_RECORD(RewardData, id, count, order)

struct LevelRecord {
    // The defaults here differ from zero and from the empty string, so a test can tell a member
    // that was skipped from one that was read as empty.
    int curLevel = 1;
    std::string nickName = "guest";
    std::optional<std::string> inviteCode;
    std::vector<RewardData> rewards;
    std::map<std::string, int> counters;
    RewardData lastReward;
};
KELVO_RECORD(LevelRecord, curLevel, nickName, inviteCode, rewards, counters, lastReward)

struct Marker {};
KELVO_RECORD(Marker)

TEST(Record, WritesFieldsInDeclarationOrderAndRoundTrips) {
    LevelRecord record;
    record.curLevel = 12;
    record.nickName = "";
    record.inviteCode = "AB12";
    // The first count is far above the 32-bit limit of 2147483647, so it survives only if the
    // whole path keeps 64 bits.
    record.rewards = {{1000, 9'000'000'000'000LL, 1}, {1001, -5, 2}};
    record.counters = {{"hint", 2}};
    record.lastReward = {1001, 3, 0};

    std::string text = Kelvo::JsonText::Write(record);
    EXPECT_EQ(text, R"({"curLevel":12,"nickName":"","inviteCode":"AB12","rewards":[{"id":1000,"count":9000000000000,)"
                    R"("order":1},{"id":1001,"count":-5,"order":2}],"counters":{"hint":2},"lastReward":{"id":1001,)"
                    R"("count":3,"order":0}})");
    // Starts from the defaults, level 1 and "guest", so writing the same text again shows that the
    // values really came from the JSON.
    LevelRecord back;
    ASSERT_TRUE(Kelvo::JsonText::Read(text, back, "LevelRecord"));
    EXPECT_EQ(Kelvo::JsonText::Write(back), text);
    EXPECT_EQ(back.rewards[0].count, 9'000'000'000'000LL);

    Marker marker;
    EXPECT_EQ(Kelvo::JsonText::Write(marker), "{}") << "a record without fields is still an object";
    EXPECT_TRUE(Kelvo::JsonText::Read("{}", marker, "Marker"));
}

TEST(Record, AbsentMembersKeepDefaultsEmptyOnesDoNot) {
    struct Case {
        const char* json;
        int curLevel;
        const char* nickName;
        std::optional<std::string> inviteCode;
        size_t rewards;
    };
    // A null inviteCode leaves the optional empty, but "" fills it with an empty string. A reward
    // that gives only its id still counts as one element, and an unknown member does not make the
    // read fail.
    const Case cases[] = {
        {"{}", 1, "guest", std::nullopt, 0},
        {R"({"nickName": "", "rewards": []})", 1, "", std::nullopt, 0},
        {R"({"inviteCode": null, "curLevel": 3})", 3, "guest", std::nullopt, 0},
        {R"({"inviteCode": "", "rewards": [{"id": 7}]})", 1, "guest", std::string(), 1},
        {R"({"unknownMember": 1, "nickName": "Kai"})", 1, "Kai", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        LevelRecord record;
        ASSERT_TRUE(Kelvo::JsonText::Read(c.json, record, "LevelRecord"));
        EXPECT_EQ(record.curLevel, c.curLevel);
        EXPECT_EQ(record.nickName, c.nickName);
        EXPECT_EQ(record.inviteCode, c.inviteCode);
        EXPECT_EQ(record.rewards.size(), c.rewards);
    }
    LevelRecord empty;
    EXPECT_EQ(Kelvo::JsonText::Write(empty).find("inviteCode"), std::string::npos) << "an empty optional is absent";
}

TEST(Record, BadInputLeavesTheTargetUntouched) {
    Kelvo::Log::SetEcho(false);
    // In turn: broken syntax, text where a number belongs, an object where a list belongs, and a
    // list where the record itself belongs.
    for (const char* json : {"{not json", R"({"curLevel": "twelve"})", R"({"rewards": {"id": 1}})", "[]"}) {
        SCOPED_TRACE(json);
        LevelRecord record;
        // 5 is not the default of 1, so a failed read that reset the record would be noticed as
        // well.
        record.curLevel = 5;
        EXPECT_FALSE(Kelvo::JsonText::Read(json, record, "LevelRecord"));
        EXPECT_EQ(record.curLevel, 5);
    }
    Kelvo::Log::SetEcho(true);
}

} // namespace
