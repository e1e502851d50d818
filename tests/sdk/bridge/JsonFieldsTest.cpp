// The lenient member reader of answers, tables and stored records: each
// member as text, as a number, null, missing or of another shape, read as
// a text, an int and a boolean.
#include "sdk/bridge/JsonFields.h"

#include <gtest/gtest.h>

namespace ZelSDK {
namespace {

TEST(JsonFields, AMemberOfAnotherTypeGivesItsDefaultAndIsCounted) {
    const nlohmann::json record = {{"text", "7"}, {"number", 7}, {"big", 5000000000LL}, {"fraction", 7.5},
                                   {"flag", true}, {"none", nullptr}, {"object", {{"a", 1}}}};
    const struct {
        const char* key;
        std::string text;
        int number;
        bool flag;
        int wrong; // of the three reads
    } cases[] = {
        {"text", "7", -1, false, 2},      {"number", "-", 7, false, 2}, {"big", "-", -1, false, 3},
        {"fraction", "-", -1, false, 3},  {"flag", "-", -1, true, 2},   {"none", "-", -1, false, 0},
        {"missing", "-", -1, false, 0},   {"object", "-", -1, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const JsonFields fields(record, "Test");
        EXPECT_EQ(fields.Get<std::string>(c.key, "-"), c.text);
        EXPECT_EQ(fields.Get(c.key, -1), c.number);
        EXPECT_EQ(fields.Get(c.key, false), c.flag);
        EXPECT_EQ(fields.WrongTypes(), c.wrong);
    }
}

TEST(JsonFields, NestedObjectsAndListsKeepWhatReadsAndCountWhatDoesNot) {
    const nlohmann::json record = nlohmann::json::parse(R"({
        "user": {"name": "Ann", "days": "3"},
        "accounts": [{"type": 2}, 5, {"type": "2"}],
        "keys": ["a", 1, null, "b"],
        "notList": "x"
    })");
    const JsonFields fields(record, "Test");
    const JsonFields user = fields.Object("user");
    EXPECT_EQ(user.Get<std::string>("name"), "Ann");
    EXPECT_EQ(user.Get("days", 0), 0);
    const std::vector<JsonFields> accounts = fields.Objects("accounts");
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].Get("type", 0), 2);
    EXPECT_EQ(accounts[1].Get("type", 0), 0);
    EXPECT_EQ(fields.List<std::string>("keys"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(fields.List<std::string>("notList").empty());
    EXPECT_TRUE(fields.Object("notList").List<std::string>("keys").empty());
    // days, 5, "2", 1, null, notList twice.
    EXPECT_EQ(fields.WrongTypes(), 7);
    // Anything but an object has no members.
    EXPECT_EQ(JsonFields(nlohmann::json::array(), "Test").Get("a", 4), 4);
}

} // namespace
} // namespace ZelSDK
