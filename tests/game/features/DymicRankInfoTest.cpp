// The computer entries around the player: which ranks each list holds, and
// on random climbs that every list is sorted (ranks falling, scores never
// falling), one build does not lean on the last, and a name source that
// gives too few names never runs a list dry.
#include "game/features/rank/DymicRankInfo.h"

#include "framework/random/RandomHelper.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Proj_vemt;
using Framework::BigInteger;

namespace {

struct Parsed {
    int rank;
    long long score;
    std::string name;
};

std::vector<Parsed> Parse(const std::deque<std::string>& queue) {
    std::vector<Parsed> rows;
    for (const std::string& text : queue) {
        const auto a = text.find(';'), b = text.find(';', a + 1), c = text.find(';', b + 1);
        rows.push_back({std::stoi(text.substr(0, a)), std::stoll(text.substr(c + 1)), text.substr(a + 1, c - a - 1)});
    }
    return rows;
}

std::vector<int> Ranks(const std::vector<Parsed>& rows) {
    std::vector<int> ranks;
    for (const Parsed& row : rows) ranks.push_back(row.rank);
    return ranks;
}

// As many names as asked ("head;N1", ...), or at most `cap`.
DymicRankInfo::NameSource Names(int cap = 1000) {
    return [cap](int count, bool) {
        std::vector<std::string> names;
        static int serial = 0;
        for (int i = 0; i < std::min(count, cap); ++i) names.push_back("head;N" + std::to_string(++serial));
        return names;
    };
}

DymicRankInfo Info(int maxRise = 5, DymicRankInfo::NameSource names = Names()) {
    return DymicRankInfo(1, 3, maxRise, std::move(names), {});
}

void ExpectSorted(const std::vector<Parsed>& rows) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_LT(rows[i].rank, rows[i - 1].rank) << "entry " << i;
        EXPECT_GE(rows[i].score, rows[i - 1].score) << "entry " << i;
    }
}

TEST(DymicRankInfoTest, SettlementListHoldsTheRanksOfEachSegment) {
    Framework::RandomHelper::Seed(3);
    struct Case {
        const char* name;
        int lastRank, curRank, maxRise;
        std::vector<int> ranks;
    } cases[] = {
        {"no climb", 100, 100, 5, {103, 102, 101, 100, 99, 98, 97}},
        {"at the top", 1, 1, 5, {6, 5, 4, 3, 2, 1}},
        {"a rise of two", 50, 48, 5, {53, 52, 51, 50, 49, 48, 47, 46, 45}},
        {"a rise of ten", 60, 50, 5, {63, 62, 61, 60, 59, 58, 57, 54, 53, 52, 51, 50, 49, 48, 47}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DymicRankInfo info = Info(c.maxRise);
        const auto rows = Parse(info.InitRandomRankInfo(6, c.lastRank, BigInteger(50'000), c.curRank, BigInteger(52'000)));
        EXPECT_EQ(Ranks(rows), c.ranks);
        ExpectSorted(rows);
    }
    DymicRankInfo info = Info();
    EXPECT_TRUE(info.InitRandomRankInfo(6, 0, BigInteger(0), 5, BigInteger(0)).empty());
}

TEST(DymicRankInfoTest, RandomClimbsGiveSortedListsWhateverTheBuildBefore) {
    Framework::RandomHelper::Seed(11);
    DymicRankInfo info = Info();
    for (int build = 0; build < 300; ++build) {
        const int lastRank = Framework::RandomHelper::Random(1, 400);
        const int curRank = std::max(1, lastRank - Framework::RandomHelper::Random(0, 12));
        const long long lastScore = 100LL * Framework::RandomHelper::Random(0, 2000);
        const long long curScore = lastScore + 100LL * Framework::RandomHelper::Random(0, 6);
        SCOPED_TRACE("build " + std::to_string(build) + ": " + std::to_string(lastRank) + " -> " + std::to_string(curRank));
        const auto rows = Parse(info.InitRandomRankInfo(6, lastRank, BigInteger(lastScore), curRank, BigInteger(curScore)));
        ExpectSorted(rows);
        for (const Parsed& row : rows) {
            if (row.rank > lastRank) { EXPECT_LE(row.score, lastScore); }
            if (row.rank < curRank) { EXPECT_GE(row.score, curScore); }
        }
        if (HasFailure()) return;
    }
}

TEST(DymicRankInfoTest, AListNeverShowsANameTwiceWhileTheTableHasOthers) {
    // Like the game's source: each call draws distinct names of a table of
    // twenty, each under a random head.
    const DymicRankInfo::NameSource table = [](int count, bool) {
        std::vector<std::string> names;
        for (int id : Framework::RandomHelper::Randoms(std::min(count, 20), 1, 21).value_or(std::vector<int>{}))
            names.push_back("head_" + std::to_string(Framework::RandomHelper::Random(1, 9)) + ";N" + std::to_string(id));
        return names;
    };
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Framework::RandomHelper::Seed(seed);
        DymicRankInfo info = Info(5, table);
        const auto rows = Parse(info.InitRandomRankInfo(6, 60, BigInteger(50'000), 50, BigInteger(52'000)));
        std::set<std::string> names;
        for (const Parsed& row : rows) names.insert(row.name.substr(row.name.find(';') + 1));
        ASSERT_EQ(names.size(), rows.size());
    }
}

TEST(DymicRankInfoTest, TheFirstDrawNamesTheSegmentsInOrderAndItsLateNamesGoToTheOvertaken) {
    // The build's first draw (in order) is "I1".."I12"; every later draw "F1", "F2", ...
    int later = 0;
    const DymicRankInfo::NameSource source = [&later](int count, bool inOrder) {
        std::vector<std::string> names;
        for (int i = 1; i <= count; ++i) names.push_back(inOrder ? "h;I" + std::to_string(i) : "h;F" + std::to_string(++later));
        return names;
    };
    Framework::RandomHelper::Seed(9);
    DymicRankInfo info = Info(5, source);
    const auto rows = Parse(info.InitRandomRankInfo(6, 60, BigInteger(50'000), 50, BigInteger(52'000)));
    std::vector<std::pair<int, std::string>> named;
    for (const Parsed& row : rows) named.emplace_back(row.rank, row.name.substr(2));
    const std::vector<std::pair<int, std::string>> expected = {
        {63, "I1"}, {62, "I2"}, {61, "I3"}, {60, "I4"},               // A: below the old rank
        {59, "I5"}, {58, "I6"}, {57, "I7"},                           // B: just above it
        {54, "F3"}, {53, "F4"}, {52, "F5"}, {51, "I8"}, {50, "I9"},   // C: a draw of its own, the first draw's
                                                                      //    names past half at its end
        {49, "I10"}, {48, "I11"}, {47, "I12"},                        // D: what is left of the first draw
    };
    EXPECT_EQ(named, expected);
}

TEST(DymicRankInfoTest, StaticListAroundThePlayerIsBoundedAndNeverRunsOutOfNames) {
    Framework::RandomHelper::Seed(5);
    struct Case {
        int count, rank, above;
        std::vector<int> ranks;
    } cases[] = {
        {7, 100, 4, {104, 103, 102, 101, 100, 99, 98}},
        {7, 2, 4, {107, 106, 105, 104, 103, 102, 101}}, // ranks fill below the player as space above runs out
        {5, 1, 3, {105, 104, 103, 102, 101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        DymicRankInfo info = Info(5, Names(2)); // a source that gives two names at a time
        const std::string player = std::to_string(c.rank) + ";me;You;999";
        const auto queue = info.InitRandomRankInfo(c.count, c.rank, BigInteger(30'000), player, c.above);
        ASSERT_EQ(static_cast<int>(queue.size()), c.count);
        EXPECT_NE(std::find(queue.begin(), queue.end(), player), queue.end());
        std::deque<std::string> computers;
        for (const auto& text : queue)
            if (text != player) computers.push_back(text);
        for (const Parsed& row : Parse(computers)) EXPECT_FALSE(row.name.empty());
    }
}

TEST(DymicRankInfoTest, StepRangeFitsTheRoomBetweenScoreAndLimit) {
    DymicRankInfo info = Info();
    struct Case {
        long long base, limit;
        int count, lo, hi;
    } cases[] = {
        {1000, 2000, 0, 1, 3},    // no chain
        {1000, 2000, 5, 0, 1},    // room for a star a step or more: small steps
        {1000, 1500, 10, 0, 1},   // little room
        {1000, 20000, 200, 0, 1}, // plenty of room in total
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + ".." + std::to_string(c.limit) + " x" + std::to_string(c.count));
        EXPECT_EQ(info.valueData.FitGapRange(BigInteger(c.base), BigInteger(c.limit), c.count), (std::pair{c.lo, c.hi}));
    }
}

} // namespace
