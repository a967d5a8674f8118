/*
 * Fixes how numbers are written as text and how leniently numbers and truth values are read back.
 * Writing and reading are first checked apart, against tables, and then against one another.
 * Reading does not report a failure: text that is no number gives 0.
 */
#include "framework/format/value_text.h"

#include <gtest/gtest.h>
#include <limits>

namespace vexal {
namespace {

TEST(ValueText, WritesNumbersAsStoredFilesHaveThem)
{
    // Twelve significant digits are kept. The point stays even with nothing after it, and the
    // exponent has three digits. Infinity and NaN are written as zero.
    const std::pair<double, StringView> cases[] = {
        {0, u"0."},
        {90, u"90."},
        {-0.5, u"-0.5"},
        {0.05, u"5.e-002"},
        {0.0625, u"6.25e-002"},
        {1e12, u"1.e+012"},
        {1.0 / 3, u"0.333333333333"},
        {std::numeric_limits<double>::infinity(), u"0."},
        {std::numeric_limits<double>::quiet_NaN(), u"0."},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(DoubleToText(number), text) << number;
}

TEST(ValueText, ReadsTheNumberThatATextStartsWith)
{
    // A comma serves as the decimal point and reading stops at the first character that does not
    // fit. A leading space gives 0 here, though ParseIntText skips it, and an overflow gives 0 and
    // not infinity.
    const std::pair<StringView, double> cases[] = {
        {u"90.", 90},
        {u"1,5", 1.5},
        {u"-6.25e-002", -0.0625},
        {u"2.5in", 2.5},
        {u" 1", 0},
        {u"", 0},
        {u"x", 0},
        {u"1e999", 0},
        {u"0e999", 0},
        {u"0.33333333333333333333", 1.0 / 3},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ParseDoubleText(text), number) << ToUtf8(text);
}

TEST(ValueText, SeventeenDigitsComeBackExactly)
{
    // Seventeen significant digits tell any two doubles apart, so exact equality can be asked for.
    for (const double number : {0.1, 1e-300, -123456.789012345678, 2.0 / 3, 1.7e308})
        EXPECT_EQ(ParseDoubleText(DoubleToText(number, 17)), number);
}

TEST(ValueText, IntegersSaturateAndTruthIsLowerCase)
{
    EXPECT_EQ(ParseIntText(u" -12x"), -12);
    EXPECT_EQ(ParseIntText(u"99999999999999999999"), INT32_MAX);
    EXPECT_EQ(ParseIntText(u"-99999999999"), INT32_MIN);
    EXPECT_TRUE(ParseBoolText(u"yes"));
    EXPECT_FALSE(ParseBoolText(u"True"));
}

} // namespace

} // namespace vexal
