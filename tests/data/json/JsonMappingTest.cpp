/*
 * Checks how records are mapped to JSON text and back through the field list that each record's
 * JsonFields returns. Records are written with ToJson, read with ToObject and compared as whole
 * values by their defaulted equality. Failure has two forms, which the tests keep apart: text that
 * is not JSON gives an empty optional, while JSON that does not fit the record throws
 * std::invalid_argument. Callers therefore have to handle both.
 */
#include "data/json/Json.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Framework::Tools {
namespace {

struct Simple {
    int a = 0;
    std::string s;
    std::vector<int> l;
    bool b = false;
    // The order of this list is the order of the members in the written text. A new field has to
    // be added here as well as to the struct, or the mapping does not know of it.
    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"a", &Simple::a}, JsonField{"s", &Simple::s}, JsonField{"l", &Simple::l},
                          JsonField{"b", &Simple::b}};
    }
    bool operator==(const Simple&) const = default;
};

enum class Tint : std::uint8_t { None, Red, Blue };

struct Inner {
    // An empty optional stands for null and must stay distinct from an empty text.
    std::optional<std::string> name;
    static constexpr auto JsonFields() { return std::tuple{JsonField{"name", &Inner::name}}; }
    bool operator==(const Inner&) const = default;
};

// One field of every type the saved records use.
struct Everything {
    std::int16_t i16 = 0;
    std::uint8_t u8 = 0;
    unsigned u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    Tint tint = Tint::None;
    std::optional<std::string> maybe;
    std::string text;
    std::vector<std::optional<std::string>> withNulls;
    std::vector<Inner> inners;
    std::array<int, 3> fixed{};
    std::map<std::string, int> byName;
    std::map<int, std::string> byId;
    std::map<std::int64_t, std::int64_t> wide;
    std::map<std::string, std::map<int, bool>> nested;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"i16", &Everything::i16},       JsonField{"u8", &Everything::u8},
                          JsonField{"u32", &Everything::u32},       JsonField{"i64", &Everything::i64},
                          JsonField{"u64", &Everything::u64},       JsonField{"f", &Everything::f},
                          JsonField{"d", &Everything::d},           JsonField{"tint", &Everything::tint},
                          JsonField{"maybe", &Everything::maybe},   JsonField{"text", &Everything::text},
                          JsonField{"withNulls", &Everything::withNulls}, JsonField{"inners", &Everything::inners},
                          JsonField{"fixed", &Everything::fixed},   JsonField{"byName", &Everything::byName},
                          JsonField{"byId", &Everything::byId},     JsonField{"wide", &Everything::wide},
                          JsonField{"nested", &Everything::nested}};
    }
    bool operator==(const Everything&) const = default;
};

TEST(JsonMapping, SimpleRecordText) {
    const Simple record{3, "x", {1, 2}, true};
    EXPECT_EQ(Json::ToJson(record), R"({"a":3,"s":"x","l":[1,2],"b":true})");
    EXPECT_EQ(Json::ToObject<Simple>(R"({"a":3,"s":"x","l":[1,2],"b":true})"), record);
}

TEST(JsonMapping, EveryFieldTypeRoundTrips) {
    Everything e;
    // The numbers sit at or near the limits of their types. 4'000'000'000 is above the signed
    // 32-bit maximum, the 64-bit values are beyond 2^53 and would lose digits if read through a
    // double, and the largest u64 does not fit a signed 64-bit integer.
    e.i16 = -32768;
    e.u8 = 255;
    e.u32 = 4'000'000'000u;
    e.i64 = -9'000'000'000'000'000'123;
    e.u64 = std::numeric_limits<std::uint64_t>::max();
    // Neither value has a short exact decimal form. 0.1 + 0.2 is 0.30000000000000004 and needs all
    // 17 digits to read back as the same double.
    e.f = 1.0f / 3.0f;
    e.d = 0.1 + 0.2;
    e.tint = Tint::Blue;
    e.maybe = std::nullopt;
    // The braces, colon and quotes here and in the keys of byName would mislead a reader that
    // looked for structure inside quoted text.
    e.text = "quote \" backslash \\ line\nbreak, colon: brace} 中文";
    // Nulls in the middle and at the end must keep their places, so the list still has four
    // entries after reading.
    e.withNulls = {"a", std::nullopt, "c", std::nullopt};
    e.inners = {Inner{"x"}, Inner{std::nullopt}};
    e.fixed = {7, 8, 9};
    e.byName = {{"a:b}", 1}, {"\"q\"", 2}};
    e.byId = {{1, "a"}, {-5, "b"}};
    e.wide = {{1'000'000'000'000'000, 5'000'000'000'000'000'000}};
    e.nested = {{"k", {{1, true}, {2, false}}}};
    const std::string text = Json::ToJson(e);
    SCOPED_TRACE(text);
    const auto back = Json::ToObject<Everything>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, e);
    // The text itself is what a second write gives.
    EXPECT_EQ(Json::ToJson(*back), text);
}

TEST(JsonMapping, FloatSpecialsRoundTrip) {
    struct Floats {
        float f = 0;
        double d = 0;
        static constexpr auto JsonFields() { return std::tuple{JsonField{"f", &Floats::f}, JsonField{"d", &Floats::d}}; }
    };
    // The values include the smallest positive double, 5e-324, and 123456789.125, which a double
    // holds exactly but a float rounds to 123456792. The float is therefore compared with the
    // converted input, not with v.
    for (double v : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     1e300, 5e-324, -0.0, 123456789.125}) {
        SCOPED_TRACE(v);
        const Floats in{static_cast<float>(v), v};
        const auto out = Json::ToObject<Floats>(Json::ToJson(in));
        ASSERT_TRUE(out.has_value());
        // NaN is unequal to itself, so an equality check could not confirm it.
        if (std::isnan(v)) {
            EXPECT_TRUE(std::isnan(out->f));
            EXPECT_TRUE(std::isnan(out->d));
        } else {
            EXPECT_EQ(out->f, in.f);
            EXPECT_EQ(out->d, in.d);
        }
    }
}

TEST(JsonMapping, ReadingRules) {
    // A quoted number maps onto a number field; missing members keep defaults.
    EXPECT_EQ(Json::ToObject<Simple>(R"({"a":"7"})")->a, 7);
    // Null for a plain text field gives an empty text, not a failure.
    EXPECT_EQ(Json::ToObject<Simple>(R"({"s":null})")->s, "");
    // A field dropped since still reads when every known field is there.
    EXPECT_EQ(Json::ToObject<Simple>(R"({"a":1,"s":"x","l":[],"b":true,"gone":2})")->a, 1);
    // Old files wrote number keys bare; they still read.
    struct ById {
        // The preset entry shows whether reading merges into the dictionary or replaces it.
        std::map<int, std::string> m{{9, "kept"}};
        static constexpr auto JsonFields() { return std::tuple{JsonField{"m", &ById::m}}; }
    };
    // Entries in the text replace the preset ones: 9 is gone and only 1 remains.
    EXPECT_EQ(Json::ToObject<ById>(R"({"m":{1:"a"}})")->m, (std::map<int, std::string>{{1, "a"}}));
    // An empty object leaves the dictionary as the record made it.
    EXPECT_EQ(Json::ToObject<ById>(R"({"m":{}})")->m, (std::map<int, std::string>{{9, "kept"}}));
    // Text that cannot be parsed at all is reported by an empty optional, without an exception.
    EXPECT_FALSE(Json::ToObject<Simple>("not json").has_value());
}

TEST(JsonMapping, MappingFailuresReachTheCaller) {
    // A fraction is refused for an int field; cutting it to 2 would change the data silently.
    EXPECT_THROW(Json::ToObject<Simple>(R"({"a":2.5})"), std::invalid_argument);
    struct Small {
        std::uint8_t v = 0;
        static constexpr auto JsonFields() { return std::tuple{JsonField{"v", &Small::v}}; }
    };
    // 300 is above the uint8_t maximum of 255 and would wrap to 44 if it were simply converted.
    EXPECT_THROW(Json::ToObject<Small>(R"({"v":300})"), std::invalid_argument);
    struct Dict {
        std::map<int, int> m;
        static constexpr auto JsonFields() { return std::tuple{JsonField{"m", &Dict::m}}; }
    };
    // The keys "1" and "01" are different texts but the same int, so one entry would be lost; the
    // read fails instead.
    EXPECT_THROW(Json::ToObject<Dict>(R"({"m":{"1":1,"01":2}})"), std::invalid_argument);
}

TEST(JsonMapping, AMisnamedKeyIsAFailureNotADefault) {
    // An unknown key where a known one is missing is a damaged name, in the
    // record or in one nested in it.
    const char* texts[] = {
        R"({"A":7,"s":"x","l":[],"b":true})",
        R"({"other":1})",
        R"({"a":7,"s":"x","l":[],"B":true})",
    };
    // Each text has an unknown key and also lacks a known one. Either alone is accepted: {"a":"7"}
    // only lacks members, and the text with "gone" has every known one.
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Json::ToObject<Simple>(text), std::invalid_argument);
    }
    struct Outer {
        std::vector<Inner> inners;
        static constexpr auto JsonFields() { return std::tuple{JsonField{"inners", &Outer::inners}}; }
    };
    EXPECT_THROW(Json::ToObject<Outer>(R"({"inners":[{"Name":"x"}]})"), std::invalid_argument);
    // An empty object has no unknown key, so it reads as one Inner with its default name.
    EXPECT_EQ(Json::ToObject<Outer>(R"({"inners":[{}]})")->inners.size(), 1u);
}

} // namespace
} // namespace Framework::Tools
