// The names of the computer rank entries: how names spread over the groups
// (in order or by weight), the country groups' flags and languages, the
// English fallback of a language without a column, and that the rank list
// the settlement builds takes its names this way.
#include "tests/game/config/ConfigTestSupport.h"

#include "game/features/rank/DymicRankInfo.h"
#include "game/features/rank/RankControl.h"
#include "game/features/rank/RankInfoData_Name.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Proj_vemt;
using GameConfigTest::ConfigBundle;
using namespace std::string_literals;

namespace {

using Groups = std::vector<std::pair<int, int>>;

std::vector<RandomData> FiveGroups() { return {{10, 1}, {20, 1}, {30, 1}, {40, 1}, {50, 100}}; }

TEST(RankInfoData_Name, InOrderTheRemainderGoesToTheFirstGroups) {
    struct Case {
        const char* name;
        int count;
        std::vector<RandomData> list;
        Groups expected;
    };
    const Case cases[] = {
        {"12 over 5", 12, FiveGroups(), {{10, 3}, {20, 3}, {30, 2}, {40, 2}, {50, 2}}},
        {"fewer than the groups", 3, FiveGroups(), {{10, 1}, {20, 1}, {30, 1}}},
        {"an even spread", 10, FiveGroups(), {{10, 2}, {20, 2}, {30, 2}, {40, 2}, {50, 2}}},
        {"a key twice adds up", 5, {{7, 1}, {8, 1}, {7, 1}}, {{7, 3}, {8, 2}}},
        {"no groups", 4, {}, {}},
    };
    RankInfoData_Name names;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        names.CountNameGroups(c.count, c.list, false);
        EXPECT_EQ(names.groupCounts, c.expected);
    }
}

TEST(RankInfoData_Name, WeightedTheRemainderIsDrawnAndEveryGroupKeepsItsShare) {
    RankInfoData_Name names;
    int heavy = 0;
    for (int run = 0; run < 50; ++run) {
        names.CountNameGroups(12, FiveGroups(), true);
        int sum = 0;
        for (const auto& [key, n] : names.groupCounts) {
            EXPECT_GE(n, 2) << key;
            sum += n;
        }
        EXPECT_EQ(sum, 12);
        heavy += names.groupCounts.back().second > 2;
    }
    EXPECT_GT(heavy, 25); // the weight-100 group wins most draws
}

// Countries 1..13, each with its own flag and language; country 11 speaks VI,
// country 13 weighs far more than the rest.
std::string Countries() {
    std::string rows;
    for (int id = 1; id <= 13; ++id) {
        const int language = id == 11 ? 10 : (id - 1) % 10;
        rows += (rows.empty() ? "" : ",") + R"({"id":)"s + std::to_string(id) + R"(,"LangKey":)" +
                std::to_string(language) + R"(,"countryFlagName":"flag_)" + std::to_string(id) +
                R"(","countryCode":["C)" + std::to_string(id) + R"("],"randomWeight":)" + (id == 13 ? "1000" : "1") + "}";
    }
    return R"({"Datas":[)" + rows + "]}";
}

class RankNamesByCountry : public ::testing::Test {
protected:
    void SetUp() override {
        config = &bundle.Loaded();
        RankControl::I().isUseCountryFlg = true;
    }
    void TearDown() override { RankControl::I().isUseCountryFlg = false; }

    // Each text's flag and name; the name must be the row's name in the
    // flag's country language (English for VI).
    std::map<std::string, int> CheckFlagsAndNames(const std::vector<std::string>& texts) {
        std::map<std::string, int> flags;
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            const auto separator = text.find(';');
            const std::string flag = text.substr(0, separator), name = text.substr(separator + 1);
            ++flags[flag];
            const CountryConfigConfig* country = Framework::FindRow(config->dicCountryConfig, std::stoi(flag.substr(5)));
            if (!country) {
                ADD_FAILURE() << "no country row";
                continue;
            }
            auto language = static_cast<AINameLangeType>(country->LangKey);
            if (language == AINameLangeType::VI) language = AINameLangeType::EN;
            const auto& known = config->aiNames.at(language);
            EXPECT_FALSE(name.empty());
            EXPECT_NE(std::find(known.begin(), known.end(), name), known.end());
        }
        return flags;
    }

    ConfigBundle bundle{{{"CountryConfigConfig", Countries()}}};
    ConfigMgr* config = nullptr;
};

TEST_F(RankNamesByCountry, InOrderEveryCountryBeforeTheHeavyOneGetsOneName) {
    RankInfoData_Name names;
    const auto texts = names.RandAIInfo(12, true);
    ASSERT_EQ(texts.size(), 12u);
    const auto flags = CheckFlagsAndNames(texts);
    EXPECT_EQ(flags.size(), 12u);
    EXPECT_EQ(flags.count("flag_13"), 0u);
}

TEST_F(RankNamesByCountry, TheSettlementListShowsFlagsInOrderAndNoEmptyName) {
    // Made as the settlement makes it: no name source of its own.
    DymicRankInfo info(1, 3, 5, {});
    for (int run = 0; run < 20; ++run) {
        const auto& queue = info.InitRandomRankInfo(6, 1, Framework::BigInteger(5000), 1, Framework::BigInteger(5000));
        ASSERT_EQ(queue.size(), 6u);
        std::vector<std::string> texts;
        for (const std::string& entry : queue) texts.push_back(entry.substr(entry.find(';') + 1, entry.rfind(';') - entry.find(';') - 1));
        const auto flags = CheckFlagsAndNames(texts);
        EXPECT_EQ(flags.count("flag_13"), 0u) << "names were drawn by weight, not in order";
    }
}

TEST(RankInfoData_Name, EmptyGroupListLogsAndGivesNoNames) {
    ConfigBundle bundle({{"HeadAINameConfigConfig", R"({"Datas":[]})"s}});
    bundle.Loaded();
    RankInfoData_Name names;
    EXPECT_TRUE(names.RandAIInfo(6, true).empty());
    EXPECT_EQ(bundle.ErrorsWith("电脑玩家名字分组或名字表为空"), 1);
}

} // namespace
