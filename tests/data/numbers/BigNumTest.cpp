/*
 * Checks big whole numbers and the display and game arithmetic built on them, mostly by running
 * tables of inputs against expected text or values. Amounts shown to the player are held in
 * hundredths, so 150 stands for 1.50, and many expected values make sense with that scale in mind.
 * The symbol table and the log echo are shared static state: the fixture installs the table again
 * before each of its tests, and a test that silences the echo turns it back on itself.
 */
#include "data/numbers/BigInteger.h"
#include "data/numbers/BigNumExtension.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Framework {
namespace {

// Dereferences the parse result unchecked, so the text must be a valid number; inputs meant to be
// rejected call Parse directly.
BigInteger Big(const char* text) { return *BigInteger::Parse(text); }

TEST(BigInteger, ArithmeticOnLargeValues) {
    struct Case {
        const char *a, *b, *sum, *difference, *product, *quotient;
    };
    // Quotients are cut toward zero: -10^21 / 7 ends in ...142, where rounding down would give
    // ...143, and 5 / -10^12 is 0.
    const Case cases[] = {
        {"123456789012345678901234567890", "987654321", "123456789012345678902222222211",
         "123456789012345678900246913569", "121932631124828532112482853211126352690",
         "124999998873437499901"},
        {"-1000000000000000000000", "7", "-999999999999999999993", "-1000000000000000000007",
         "-7000000000000000000000", "-142857142857142857142"},
        {"5", "-1000000000000", "-999999999995", "1000000000005", "-5000000000000", "0"},
        {"0", "3", "3", "-3", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " , " + c.b);
        EXPECT_EQ((Big(c.a) + Big(c.b)).ToString(), c.sum);
        EXPECT_EQ((Big(c.a) - Big(c.b)).ToString(), c.difference);
        EXPECT_EQ((Big(c.a) * Big(c.b)).ToString(), c.product);
        EXPECT_EQ((Big(c.a) / Big(c.b)).ToString(), c.quotient);
    }
    // The magnitude of this value is one more than the largest int64, so it cannot be negated in
    // 64 bits.
    EXPECT_EQ(BigInteger(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_FALSE(BigInteger::Parse("12a").has_value());
    EXPECT_FALSE(BigInteger::Parse("").has_value());
    EXPECT_THROW(Big("1") / BigInteger(), std::domain_error);
    EXPECT_LT(Big("-5"), Big("3"));
    // Twelve digits against eleven: comparing the digits as text would put the 9 first.
    EXPECT_GT(Big("100000000000"), Big("99999999999"));
}

class BigNumTest : public ::testing::Test {
protected:
    void SetUp() override { BigNumExtension::SetBigNumSymbol({{3, "K"}, {6, "M"}, {9, "B"}}); }
};

TEST_F(BigNumTest, DisplayTexts) {
    struct Case {
        const char* big;
        const char* text;
    };
    // Extra digits are cut, not rounded: 12345 is 123.45 and shows as 123, and 99999999999 stays
    // 999M instead of becoming 1.00B.
    const Case cases[] = {
        {"0", "0"},           {"5", "0.05"},          {"100", "1"},          {"150", "1.50"},
        {"1234", "12.3"},     {"12345", "123"},       {"99900", "999"},      {"100000", "1.00K"},
        {"123456", "1.23K"},  {"10000000", "100K"},   {"123456700", "1.23M"}, {"99999999999", "999M"},
        {"123456789000", "1.23B"}, {"123456789000000", "1.23B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.big);
        EXPECT_EQ(BigNumExtension::BigToString(Big(c.big)), c.text);
    }
}

TEST_F(BigNumTest, WithoutATableTheTextIsEmpty) {
    BigNumExtension::SetBigNumSymbol({});
    Kelvo::Log::SetEcho(false);
    EXPECT_EQ(BigNumExtension::BigToString(Big("100")), "");
    Kelvo::Log::SetEcho(true);
}

TEST_F(BigNumTest, ParsingAndDigits) {
    // The fraction goes before the scaling to hundredths: 12.7 becomes 12, then 1200, not 1270.
    EXPECT_EQ(BigNumExtension::GetPowByString("12.7", true, true), BigInteger(1200));
    EXPECT_EQ(BigNumExtension::GetPowByString("abc", true), BigInteger(0));
    EXPECT_EQ(BigNumExtension::GetPowByString("", true, true), BigInteger(0));
    EXPECT_EQ(BigNumExtension::GetPowByString("42", false), BigInteger(42));
    EXPECT_EQ(BigNumExtension::GetDigit(BigInteger(99)), 0);
    // 100000 hundredths are 1000, which is 10 to the power 3.
    EXPECT_EQ(BigNumExtension::GetDigit(BigInteger(100000)), 3);
}

TEST_F(BigNumTest, ProductsAndQuotients) {
    struct Case {
        float factor;
        std::int64_t expected;
    };
    for (const Case& c : {Case{0.5f, 500}, Case{-1.25f, -1250}, Case{0.0f, 0}, Case{0.1f, 100}, Case{3.0f, 3000}}) {
        SCOPED_TRACE(c.factor);
        EXPECT_EQ(BigNumExtension::MulityWithFloat(BigInteger(1000), c.factor), BigInteger(c.expected));
    }
    EXPECT_EQ(BigNumExtension::MulityWithFloat(BigInteger(1000), 0.123456789012345), BigInteger(123));
    EXPECT_THROW(BigNumExtension::MulityWithFloat(BigInteger(1), std::nanf("")), std::invalid_argument);
    EXPECT_EQ(BigNumExtension::MulityWithTest(BigInteger(1000), 0.5f), BigInteger(500));
    EXPECT_EQ(BigNumExtension::MulityWithTest(BigInteger(1), 0.1f), BigInteger(1));
    EXPECT_EQ(BigNumExtension::Division(BigInteger(1000), 2.0f), BigInteger(500));
    EXPECT_THROW(BigNumExtension::Division(BigInteger(1000), 0.001f), std::domain_error);
    EXPECT_FLOAT_EQ(BigNumExtension::Division(BigInteger(200), BigInteger(100)), 2.0f);
    EXPECT_EQ(BigNumExtension::Division(BigInteger(0), BigInteger(100)), 0.0f);
    // 1000 squared is 1000000, kept to three leading digits.
    EXPECT_EQ(BigNumExtension::Pow(BigInteger(100000), 2.0f), BigInteger(100000000));
    // The base is cut to three digits before squaring: 1234 becomes 1230, whose square 1512900 is
    // 151290000 in hundredths.
    EXPECT_EQ(BigNumExtension::Pow(BigInteger(123400), 2.0f), BigInteger(151290000));
}

TEST_F(BigNumTest, OfflineGain) {
    // The whole span earns 100 * 10 = 1000. The boost overlaps it from 50 to 100, and a rate of
    // 10000 adds the full 50 * 10 = 500.
    EXPECT_EQ(BigNumExtension::OfflineGain(0, 100, BigInteger(10), {{50, 150, 10000}}), BigInteger(1500));
    // The first boost starts after the span and adds nothing; the second overlaps from 0 to 10 at
    // half rate, 10 * 10 * 0.5 = 50.
    EXPECT_EQ(BigNumExtension::OfflineGain(0, 100, BigInteger(10), {{200, 300, 10000}, {-50, 10, 5000}}),
              BigInteger(1000 + 50));
    Kelvo::Log::SetEcho(false);
    EXPECT_EQ(BigNumExtension::OfflineGain(0, 100, BigInteger(10), {{50, 50, 10000}}), BigInteger(1000));
    Kelvo::Log::SetEcho(true);
}

TEST_F(BigNumTest, DecimalArithmeticOfDoubles) {
    // Compared exactly on purpose: plain double arithmetic gives 0.30000000000000004 here and
    // 0.19999999999999998 on the next line.
    EXPECT_EQ(BigNumExtension::MultiplyFloat(0.1, 3), 0.3);
    EXPECT_EQ(BigNumExtension::ReductDouble(0.3, 0.1), 0.2);
    EXPECT_EQ(BigNumExtension::MultiplyFloat(1.5e20, 2), 3e20);
    EXPECT_EQ(BigNumExtension::ReductDouble(1, 1e-5), 0.99999);
}

} // namespace
} // namespace Framework
