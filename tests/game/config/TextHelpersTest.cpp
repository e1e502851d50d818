// The number and text helpers, the big-number text and the config helpers'
// number, rank and computer-opponent answers.
#include "tests/game/config/ConfigTestSupport.h"

#include "framework/random/RandomHelper.h"
#include "game/config/BigNumExtension_M.h"
#include "game/config/ExtesionMethod.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/config/LangConfigHelper.h"
#include "game/items/ConfigHelper.h"

#include <gtest/gtest.h>
#include <set>

using namespace Proj_vemt;
using GameConfigTest::ConfigBundle;
using namespace std::string_literals;

namespace {

// The language module's side for one test: texts are their keys (or none),
// and the language is Chinese or not.
class LanguageScope {
public:
    // The lambda captures `zhCn` by value because the singleton keeps it after this constructor
    // returns. With `withTexts` false no text source is set here, which is how a test gets a
    // language without translations.
    explicit LanguageScope(bool zhCn, bool withTexts = true) {
        LangConfigHelper::Instance().SetZhCnSource([zhCn] { return zhCn; });
        if (withTexts) LangConfigHelper::Instance().SetTextSource([](const std::string& key) { return "<" + key + ">"; });
    }
    // The sources live in a singleton, so a later test would otherwise run with this test's
    // language and texts.
    ~LanguageScope() {
        LangConfigHelper::Instance().SetZhCnSource({});
        LangConfigHelper::Instance().SetTextSource({});
    }
};

// Clone matches the world position and rotation but copies the scale as a local value. Row3 sits
// at local (0, -240) under Rows at (100, 50), so its world position is (100, -190). Under
// Elsewhere, at (-300, 0) with scale 2, the target needs local (200, -95) to land there; a copied
// local position would put it at (-300, -480).
TEST(ExtesionMethod, ClonePutsTheTargetWhereTheSourceIs) {
    Kelvo::Engine::Reset();
    const auto rect = [](const char* name, Kelvo::RectTransform* parent) {
        return Kelvo::SceneObject::Create(name, parent ? parent->transform() : nullptr)->AddComponent<Kelvo::RectTransform>();
    };
    Kelvo::RectTransform* rows = rect("Rows", nullptr);
    rows->transform()->setLocalPosition({100, 50, 0});
    Kelvo::RectTransform* elsewhere = rect("Elsewhere", nullptr);
    elsewhere->transform()->setLocalPosition({-300, 0, 0});
    elsewhere->transform()->setLocalScale({2, 2, 1});
    Kelvo::RectTransform* source = rect("Row3", rows);
    source->setAnchorMin({0, 1});
    source->setAnchorMax({1, 1});
    source->setPivot({0.5f, 1});
    source->transform()->setLocalPosition({0, -240, 0});
    source->transform()->setLocalEulerAngles({0, 0, 15});
    source->transform()->setLocalScale({1.5f, 1.5f, 1});
    // Each round makes a fresh target under Elsewhere, so the reparenting of the first round
    // cannot help the second.
    for (const bool setParent : {true, false}) {
        SCOPED_TRACE(setParent ? "with parent" : "keeping its parent");
        Kelvo::RectTransform* target = rect("Player", elsewhere);
        ExtesionMethod::Clone(target, source, setParent);
        Kelvo::Transform* placed = target->transform();
        const Kelvo::Transform* from = source->transform();
        EXPECT_EQ(placed->parent(), (setParent ? rows : elsewhere)->transform());
        EXPECT_EQ(target->anchorMin(), source->anchorMin());
        EXPECT_EQ(target->anchorMax(), source->anchorMax());
        EXPECT_EQ(target->pivot(), source->pivot());
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(placed->position()[axis], from->position()[axis], 1e-3f);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
        // comparing the components could fail on equal rotations.
        EXPECT_NEAR(std::abs(glm::dot(placed->rotation(), from->rotation())), 1.0f, 1e-5f);
        EXPECT_EQ(placed->localScale(), from->localScale()) << "the local scale, not the world one";
    }
    ExtesionMethod::Clone(nullptr, source, true); // nothing to place: no crash
    Kelvo::Engine::Reset();
}

// The two-digit form pads the digits, not the whole text, so the sign comes on top: -3 gives
// "-03". The smallest int is in the table because its negation does not fit an int, and it is
// written as -2147483647 - 1 because 2147483648 is no int literal.
TEST(ExtesionMethod, IntToString) {
    struct Case {
        int value;
        bool twoDigits;
        const char* text;
    } cases[] = {{0, true, "00"},     {0, false, "0"},     {7, true, "07"},       {7, false, "7"},
                 {10, true, "10"},    {123, true, "123"},  {-3, true, "-03"},     {-7, false, "-7"},
                 {-123, true, "-123"}, {2147483647, true, "2147483647"}, {-2147483647 - 1, false, "-2147483648"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ExtesionMethod::IntToString(c.value, c.twoDigits), c.text);
    }
    // These helpers put their sign in front without looking at the value, so a negative number
    // keeps its own minus: -2 becomes "+-2".
    EXPECT_EQ(ExtesionMethod::GetAddSignStr(5), "+5");
    EXPECT_EQ(ExtesionMethod::GetAddSignStr("1.5K"), "+1.5K");
    EXPECT_EQ(ExtesionMethod::AddNumToString(-2), "+-2");
    EXPECT_EQ(ExtesionMethod::GetMultiplySignStr(2), "X2");
}

// The numeric value of a SignT is its position in this string, for example 7 for '%'. Reordering
// the enumerators changes the characters that callers get.
TEST(ExtesionMethod, SignTable) {
    const char* expected = "+_;/:-#%X.";
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ExtesionMethod::signEnumToChar(static_cast<SignT>(i)), expected[i]);
        EXPECT_EQ(ExtesionMethod::signEnumToStr(static_cast<SignT>(i)), std::string(1, expected[i]));
    }
}

// GetMinSecStr never carries minutes into hours: 3725 seconds are 62 minutes and 5 seconds,
// "62:05". GetMinSecStr_H shows two neighbouring units chosen by size: 59 is minutes and seconds,
// 7500 is 2 hours 5 minutes, 90000 is 1 day 1 hour. Exactly 86400 still reads "24h 00m", so days
// start above one full day. Below an hour the units appear even when they are not asked for.
TEST(ExtesionMethod, CountdownTexts) {
    struct Case {
        bool zhCn;
        bool hours; // GetMinSecStr_H
        int seconds;
        bool withUnits;
        const char* text;
    } cases[] = {
        {false, false, 0, false, "00:00"},        {false, false, 65, false, "01:05"},
        {false, false, 65, true, "01m 05s"},      {false, false, 3600, false, "60:00"},
        {false, false, 3725, false, "62:05"},     {true, false, 65, true, "01分 05秒"},
        {false, true, 59, false, "00m 59s"},      {false, true, 7500, true, "02h 05m"},
        {false, true, 7500, false, "02:05"},      {false, true, 86400, true, "24h 00m"},
        {false, true, 90000, true, "01d 01h"},    {false, true, 90000, false, "01:01"},
        {true, true, 90000, true, "01天 01时"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + (c.hours ? " H" : "") + (c.zhCn ? " zh" : ""));
        LanguageScope language(c.zhCn);
        const auto text = c.hours ? ExtesionMethod::GetMinSecStr_H(c.seconds, c.withUnits) : ExtesionMethod::GetMinSecStr(c.seconds, c.withUnits);
        EXPECT_EQ(text, c.text);
    }
}

TEST(ExtesionMethod, FloatToInt) {
    struct Case {
        float value;
        int whole;
        int decimals;
    } cases[] = {{3.0f, 3, 0}, {1.5f, 15, 1}, {2.25f, 225, 2}, {-0.5f, -5, 1}, {0.0f, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Starts at -1 so the rows for 3.0 and 0.0 prove that a 0 is really written.
        int decimals = -1;
        EXPECT_EQ(ExtesionMethod::FloatToInt(c.value, decimals), c.whole);
        EXPECT_EQ(decimals, c.decimals);
    }
    int decimals = 0;
    // Never whole before the int range ends: stopped there, not looped for ever.
    ExtesionMethod::FloatToInt(0.1f, decimals);
    // Ten steps take 0.1 to about 1,000,000,000, which still fits an int; an eleventh would not.
    EXPECT_LE(decimals, 10);
    // NaN compares unequal even to itself, so no test for a whole number can succeed on it; the
    // answer is a plain 0.
    EXPECT_EQ(ExtesionMethod::FloatToInt(std::numeric_limits<float>::quiet_NaN(), decimals), 0);
}

// Takes the stack by value, so popping it empty leaves the caller's stack alone. Inserting each
// popped value at the front turns the top-first order around.
std::vector<int> BottomToTop(std::stack<int> stack) {
    std::vector<int> values;
    while (!stack.empty()) {
        values.insert(values.begin(), stack.top());
        stack.pop();
    }
    return values;
}

// The flag picks the end: true is the bottom, false the top. Peek has to leave the stack as it
// was, which the Pop after it shows by returning the same 9. The contents go from 1 2 3 to 9 1 2
// 3, then to 1 2 after both pops, and to 1 2 4.
TEST(ExtesionMethod, StackOperationsAtTheBottom) {
    std::stack<int> stack;
    for (int v : {1, 2, 3}) stack.push(v);
    ExtesionMethod::Push(stack, 9, true);
    EXPECT_EQ(BottomToTop(stack), (std::vector<int>{9, 1, 2, 3}));
    EXPECT_EQ(ExtesionMethod::Peek(stack, true), 9);
    EXPECT_EQ(ExtesionMethod::Pop(stack, true), 9);
    EXPECT_EQ(ExtesionMethod::Pop(stack, false), 3);
    ExtesionMethod::Push(stack, 4, false);
    EXPECT_EQ(BottomToTop(stack), (std::vector<int>{1, 2, 4}));
    std::stack<int> empty;
    // An empty stack throws here, where pop() on a std::stack would be undefined.
    EXPECT_THROW(ExtesionMethod::Pop(empty, true), std::out_of_range);
}

// The first size - keep entries rotate left by the offset, and the kept tail stays in place. An
// offset beyond the length wraps: 5 over four entries acts as 1. With all four kept the rotating
// part has length 0, so the offset must not be reduced modulo that length.
TEST(ExtesionMethod, AdjuestStrRezeRotatesAllButTheKeptTail) {
    struct Case {
        int offset;
        int keep;
        std::vector<std::string> result;
    } cases[] = {{1, 1, {"b", "c", "a", "d"}}, {0, 0, {"a", "b", "c", "d"}}, {5, 0, {"b", "c", "d", "a"}}, {2, 4, {"a", "b", "c", "d"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        std::vector<std::string> array{"a", "b", "c", "d"};
        ExtesionMethod::AdjuestStrReze(array, c.offset, c.keep);
        EXPECT_EQ(array, c.result);
    }
}

// The digits carry two extra places for hundredths: "12" becomes "1200", and "1.5K" is 1500, so
// "150000". A unit with magnitude 0 or without a row leaves the text as it is with "00" added, as
// in "3Z00". A number that cannot be read counts as 0 before the zeros of its unit, so "K" gives
// "0" plus the five zeros of GetZeroStr("K"), three for the unit and two for the hundredths.
TEST(BigNumExtension_M, LargeNumStr) {
    ConfigBundle bundle({{"LargeNumConfig", R"({"Datas":[{"mag":0,"magName":"Z"},{"mag":3,"magName":"K"},{"mag":6,"magName":"M"}]})"s}});
    // Constructing the bundle only installs it; Loaded makes the managers read the tables, so it
    // has to come before the lookups.
    bundle.Loaded();
    struct Case {
        const char* display;
        const char* digits;
    } cases[] = {{"", "0"}, {"12", "1200"}, {"1.5K", "150000"}, {"7M", "700000000"}, {"2.25K", "225000"},
                 {"3Z", "3Z00"}, {"5Q", "5Q00"}, {"K", "000000"}, {"1.2.3K", "000000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        EXPECT_EQ(BigNumExtension_M::GetLargeNumStr(c.display), c.digits);
    }
    EXPECT_EQ(BigNumExtension_M::GetMagByName("M"), 6);
    EXPECT_EQ(BigNumExtension_M::GetMagByName(""), 0);
    EXPECT_EQ(BigNumExtension_M::GetZeroStr("K"), "00000");
}

// An empty name answers 2 here, while BigNumExtension_M::GetMagByName answers 0 for it, so the two
// lookups are not interchangeable. The expected values come from the authored tables and change
// with them.
TEST(ConfigHelper, MagByMagName) {
    ConfigBundle bundle;
    bundle.Loaded();
    EXPECT_EQ(ConfigHelper::GetMagByMagName(""), 2);
    EXPECT_EQ(ConfigHelper::GetMagByMagName("K"), 3);
    EXPECT_EQ(ConfigHelper::GetMagByMagName("M"), 6);
    EXPECT_EQ(ConfigHelper::GetMagByMagName("nothing"), 30); // the last row's
}

TEST(ConfigHelper, RewardAnswers) {
    ConfigBundle bundle;
    bundle.Loaded();
    EXPECT_EQ(ConfigHelper::GetRewardNum(2001), 20);
    // The count of a package is 1 for the package itself; its contents come from GetRewardInfo,
    // one entry per item.
    EXPECT_EQ(ConfigHelper::GetRewardNum(3007), 1); // a package, whatever it holds
    EXPECT_TRUE(ConfigHelper::GetRewardIsPackage(3007));
    EXPECT_FALSE(ConfigHelper::GetRewardIsPackage(2001));
    EXPECT_EQ(ConfigHelper::GetRewardIconById(3007), "icon_chest_big");
    EXPECT_EQ(ConfigHelper::GetRewardIconById(3003), "icon_diamond");
    const auto info = ConfigHelper::GetRewardInfo(3007);
    // Asserted, not just expected, because the lines below index both entries.
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0].propid, 1000);
    EXPECT_EQ(info[0].propNum, 500);
    EXPECT_EQ(info[0].propicon, "icon_gold");
    EXPECT_EQ(info[1].propid, 1001);
    // An unknown id: an error and empty answers.
    EXPECT_EQ(ConfigHelper::GetRewardNum(42), 0);
    EXPECT_TRUE(ConfigHelper::GetRewardInfo(42).empty());
    // One line for each of the two lookups of 42 above. ErrorsWith matches part of the line, so
    // the wording of the log message belongs to the test.
    EXPECT_EQ(bundle.ErrorsWith("奖励表配置中不包含id"), 2);
}

// `areaValue` is the inclusive upper end of a step: rank 10 still draws from the first, 15 from
// the second. A rank beyond the last step, such as 500, uses the last one. Both ends of
// `randValue` can be drawn.
TEST(ConfigHelper, RankDownNumDrawsFromTheStepHoldingTheRank) {
    ConfigBundle bundle({{"RankSubConfig", R"({"Datas":[{"id":1,"areaValue":10,"randValue":[1,3],"randDownValue":[1,1]},{"id":2,"areaValue":20,"randValue":[2,5],"randDownValue":[1,1]}]})"s}});
    bundle.Loaded();
    struct Case {
        int rank;
        int low, high;
    } cases[] = {{15, 2, 5}, {5, 1, 3}, {10, 1, 3}, {500, 2, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        std::set<int> seen;
        // The draws are random, so enough are taken to meet both ends: with four equally likely
        // values, 200 draws miss a given one with a chance of about 1 in 10^25. The set is sorted,
        // so its first and last elements are the extremes.
        for (int k = 0; k < 200; ++k) seen.insert(ConfigHelper::GetRandomRankDownNum(c.rank));
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
    }
}

// The second argument caps each id, not the sum, and no count is lost. With 8 and 1 capped at 5,
// the first passes 3 on and the second becomes 4. With 8 and 5, 3 are still left after the last id
// and are handed out one at a time: first, second, first, giving 7 and 6.
TEST(ConfigHelper, SplitByCapPassesTheExcessOn) {
    using P = std::vector<ConfigHelper::IdCount>;
    struct Case {
        P counts;
        int total;
        P pairs;
    } cases[] = {
        {{{1, 8}, {2, 1}}, 5, {{1, 5}, {2, 4}}},
        {{{1, 2}, {2, 3}}, 5, {{1, 2}, {2, 3}}},
        {{{1, 8}, {2, 5}}, 5, {{1, 7}, {2, 6}}}, // carry left at the end is spread from the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(ConfigHelper::SplitByCap(c.counts, c.total), c.pairs);
    }
}

TEST(ConfigHelper, PickNameIdsAndDistribution) {
    // More picks than ids cycle in a fixed order that starts with the last id: pick k is k modulo
    // 3, with 3 in place of 0.
    EXPECT_EQ(ConfigHelper::PickNameIds(7, 3), (std::vector<int>{3, 1, 2, 3, 1, 2, 3}));
    const auto ids = ConfigHelper::PickNameIds(4, 5);
    // With enough ids to go round, the picks must be distinct; a repeated id would shrink the set
    // below 4.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 4u);
    for (int id : ids) EXPECT_TRUE(id >= 1 && id <= 5);

    const std::vector<RandomData> weights{{10, 1}, {20, 1}, {30, 1}};
    int sum = 0;
    const auto counts = ConfigHelper::DistributeByWeight(10, weights);
    for (const auto& [id, n] : counts) sum += n;
    EXPECT_EQ(sum, 10);
    ASSERT_EQ(counts.size(), 3u);
    // Equal weights share 10 as 3 each with one left over. Together with the sum of 10 this means
    // that exactly one id gets 4, without fixing which.
    for (const auto& [id, n] : counts) EXPECT_GE(n, 3);
    // No weights means no one to share between: an empty answer and no division by a zero total.
    EXPECT_TRUE(ConfigHelper::DistributeByWeight(3, {}).empty());
}

// A single row leaves the weighted draw one outcome, so every name must come from the English list
// whatever the random state.
TEST(ConfigHelper, RandAIInfoByLanguage) {
    ConfigBundle bundle({{"HeadAINameConfigConfig", R"({"Datas":[{"id":2,"randomWeigInA":1,"randomWeigInG":1}]})"s}});
    ConfigMgr& config = bundle.Loaded();
    const auto entries = ConfigHelper::RandAIInfo(10, false);
    ASSERT_EQ(entries.size(), 10u);
    const auto& english = config.aiNames.at(AINameLangeType::EN);
    std::set<std::string> names;
    for (const auto& entry : entries) {
        const auto separator = entry.find(';');
        ASSERT_EQ(separator, 7u) << entry; // "head_NN;"
        EXPECT_EQ(entry.rfind("head_", 0), 0u) << entry;
        const std::string name = entry.substr(separator + 1);
        EXPECT_NE(std::find(english.begin(), english.end(), name), english.end()) << entry;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 10u); // distinct name ids
}

// With one country in the table its flag and language are certain. The prefix "country_jp;" has 11
// characters, so substr(11) is the name, looked up in the Japanese list. Names repeat here, so
// unlike the test above this one does not ask for distinct ones.
TEST(ConfigHelper, RandAIInfoByCountryUsesTheFlagAndTheCountryLanguage) {
    ConfigBundle bundle({{"CountryConfigConfig", R"({"Datas":[{"id":4,"LangKey":3,"countryFlagName":"country_jp","countryCode":["JP"],"randomWeight":5}]})"s}});
    ConfigMgr& config = bundle.Loaded();
    const auto entries = ConfigHelper::RandAIInfo(50, true); // more than the 40 names: cycled
    ASSERT_EQ(entries.size(), 50u);
    const auto& japanese = config.aiNames.at(AINameLangeType::JA);
    for (const auto& entry : entries) {
        ASSERT_EQ(entry.rfind("country_jp;", 0), 0u) << entry;
        EXPECT_NE(std::find(japanese.begin(), japanese.end(), entry.substr(11)), japanese.end()) << entry;
    }
}

// The text source returns the key in angle brackets, so each expectation shows which key was
// looked up. GameSettleUI_Receive and SettleUI_Receive share one key, and GetPlayerInfo joins the
// head icon and the translated player name with a semicolon.
TEST(LangConfigHelper, KeysOfTheTexts) {
    LanguageScope language(false);
    const auto& texts = LangConfigHelper::Instance();
    EXPECT_EQ(texts.GameSettleUI_Receive(), "<SettleUI_Receive>");
    EXPECT_EQ(texts.SettleUI_Receive(), texts.GameSettleUI_Receive());
    EXPECT_EQ(texts.GameSettleUI_Get(), "<SettleUI_Get>");
    EXPECT_EQ(texts.SignInUI_Day(), "<SignInUI_Day>");
    EXPECT_EQ(ConfigHelper::GetPlayerInfo("head_03"), "head_03;<PlayerName>");
}

// The bundle is here to collect the error lines; its tables are never loaded. The missing
// translation must be logged once and still leave a usable name.
TEST(LangConfigHelper, PlayerInfoWithoutATranslationFallsBackToYou) {
    LanguageScope language(false, false);
    ConfigBundle bundle;
    EXPECT_EQ(ConfigHelper::GetPlayerInfo("head_01"), "head_01;You");
    EXPECT_EQ(bundle.ErrorsWith("当前语言下不存在玩家名字翻译"), 1);
}

} // namespace
