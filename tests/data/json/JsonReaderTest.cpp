#include "data/json/Json.h"
#include "data/json/JsonHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Framework::Tools {
namespace {

std::string RoundTrip(const std::string& text) {
    const auto node = Json::ToObject(text);
    return node ? Json::ToJson(*node) : std::string("<null>");
}

TEST(JsonReader, ReadsKindsAndKeepsKeyOrder) {
    const auto node = Json::ToObject(R"({"a":1,"b":"x","c":true})");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->Type(), "object");
    EXPECT_EQ(node->GetKeys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(node->Get(JsonKey("a"))->Type(), "number");
    EXPECT_EQ(node->Get(JsonKey("a"))->ToDouble(), 1.0);
    EXPECT_EQ(node->Get(JsonKey("b"))->ToString(), "x");
    EXPECT_TRUE(node->Get(JsonKey("c"))->ToBool());
    // A quoted number stays a text, yet reads as a number when asked.
    EXPECT_EQ(Json::ToObject(R"({"n":"5"})")->Get(JsonKey("n"))->ToInt(), 5);
}

TEST(JsonReader, ToValueGivesThePlainValueOfEachKind) {
    const auto node = Json::ToObject(R"({"n":2.5,"b":"x","t":TRUE,"a":[1,null,"z"],"o":{"k":1}})");
    ASSERT_TRUE(node);
    auto value = [&](const char* key) { return node->Get(JsonKey(key))->ToValue(); };
    EXPECT_EQ(std::get<float>(value("n")), 2.5f);
    EXPECT_EQ(std::get<std::string>(value("b")), "x");
    EXPECT_EQ(std::get<std::string>(value("o")), ""); // an object has no scalar value
    const auto list = std::get<std::vector<const JsonData*>>(value("a"));
    ASSERT_EQ(list.size(), 2u); // the null is skipped
    EXPECT_EQ(list[1]->ToString(), "z");
    EXPECT_FALSE(node->GetList());
    JsonData unfilledNumber;
    unfilledNumber.SetType("number");
    EXPECT_EQ(std::get<float>(unfilledNumber.ToValue()), 0.0f);
    EXPECT_TRUE(std::get<bool>(value("t")));
}

TEST(JsonReader, TextsThatRoundTripExactly) {
    const char* texts[] = {
        "{}", "[]", R"({"a":null})", R"({"a":[1,null,2]})", R"({"s":"a\"b\\c"})", R"({"s":"l1\nl2\r\tx"})",
        R"({"big":9007199254740993,"neg":-12,"e":1e+20})", R"({"u":"中文"})", R"([[],{},[{}]])",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RoundTrip(text), text);
    }
}

TEST(JsonReader, LenientFormsOfOldFiles) {
    struct Case {
        const char *text, *written;
    };
    const Case cases[] = {
        // Pretty printing with blanks and line breaks.
        {"{\n  \"a\": 1,\n  \"b\": [\n    true,\n    false\n  ]\n}", R"({"a":1,"b":[true,false]})"},
        {"{\"a\": true }", R"({"a":true})"},
        {"{\"a\": false }", R"({"a":false})"},
        {"{\"a\":True}", R"({"a":true})"},
        {"{\"a\": 12 ,\"b\":3}", R"({"a":12,"b":3})"},
        {"[1,,2,]", "[1,2]"},
        {"{a:1}", R"({"a":1})"},
        {"{\"a\":1} \t\r\n", R"({"a":1})"},
        {R"({"a":null,"b":NULL,"c":-Infinity})", R"({"a":null,"b":null,"c":-Infinity})"},
        // Escaped unicode, a surrogate pair and a backslash that escapes nothing.
        {R"({"s":"\u4e2d\ud83d\ude00"})", "{\"s\":\"中\xF0\x9F\x98\x80\"}"},
        {R"({"p":"C:\game"})", R"({"p":"C:\\game"})"},
        // A \u without four hex digits stays as written; a lone surrogate reads as U+FFFD.
        {R"({"s":"\u12g4"})", R"({"s":"\\u12g4"})"},
        {R"({"s":"a\ud83db"})", "{\"s\":\"a\xEF\xBF\xBD" "b\"}"},
        {R"({"s":"\ude00"})", "{\"s\":\"\xEF\xBF\xBD\"}"},
        {"{\"a\":\"x\",\"n\":NaN}", R"({"a":"x","n":NaN})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RoundTrip(c.text), c.written);
    }
}

TEST(JsonReader, BrokenTextsFailCleanly) {
    const std::string deep(5000, '[');
    const std::string texts[] = {
        "", "   ", "abc", R"({"a":1.2.3})", R"({"a":1)", R"({"a":{"b":1})", "[1,2", R"({"s":"unclosed)", deep,
        deep + std::string(5000, ']'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_EQ(Json::ToObject(text), nullptr);
    }
}

TEST(JsonReader, WordsThatAreNotValuesFailTheRead) {
    // Each of these once read as a value: a bare word taken for false or
    // null, a key without a colon or a value, text after the document.
    const char* texts[] = {
        "[tru]", R"(["x", truth])", "[falsey]", "[nope]", "[nil]", R"({"a" b})", R"({"a" "b":1})", R"({"a":})",
        R"({"a":1,"b":})", "{a}", R"(["x"]])", R"({"k":1}trailing)", R"({"k":1}{"k":2})",
        // A line break splits a token as a blank does; it once joined the halves.
        "{\"level\":1\n0}", "[1\n2]", "{\"a\":tr\nue}", "[1\r\n2]",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RoundTrip(text), "<null>");
    }
}

TEST(JsonReader, AnEmptyKeyReadsBackAsWritten) {
    const std::map<std::string, int> written{{"", 1}, {"b", 2}};
    const std::string text = Json::ToJson(written);
    EXPECT_EQ(RoundTrip(text), text);
    EXPECT_EQ((Json::ToObject<std::map<std::string, int>>(text)), written);
}

TEST(JsonReader, StrayClosersInArraysFailTheRead) {
    // Each of these once made the scanner spin for ever.
    for (const char* text : {"[}]", "[1,}]", "[}}", "{\"a\":[}}", "{\"a\":[{\"b\":1}}],\"c\":2}"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Json::ToObject(text), nullptr);
    }
}

TEST(JsonReader, NestingUpToTheLimitIsRead) {
    const int depth = JsonHelper::kMaxDepth;
    const std::string text = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_EQ(RoundTrip(text), text);
}

TEST(JsonReader, MembersSetByCodeAreWritten) {
    JsonData root;
    root.SetType("object");
    auto name = std::make_unique<JsonData>();
    name->SetValue(std::string("say \"hi\""));
    root.SetValue(JsonKey("name"), std::move(name));
    auto count = std::make_unique<JsonData>();
    count->SetValue(std::int64_t{1'000'000'000'000'000'007});
    root.SetValue(JsonKey("count"), std::move(count));
    root.SetValue(JsonKey("none"), nullptr);
    EXPECT_EQ(Json::ToJson(root), R"({"name":"say \"hi\"","count":1000000000000000007,"none":null})");
}

} // namespace
} // namespace Framework::Tools
