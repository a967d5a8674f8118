/*
 * Checks the texts that readouts show for lengths, areas and angles. Tables of cases go through
 * one helper, which formats a value with its units and number style and compares the UTF-8 text.
 * They cover conversion, the number of digits, feet and inches, the reviewer's separator and
 * decimals, and numbers that are not finite. The sheet's own units and angles have separate
 * formatting functions, with loops of their own.
 */
#include "measure/readout.h"
#include "module/geometry_module.h"

#include "platform/viewer/sheet_settings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexal {
namespace {

constexpr Quantity kArea = Quantity::Area;

// The components linked into this test have their texts once their module has started, as the library has at load.
const CVexalGeometryModule& started = CVexalGeometryModule::Instance();

struct Case
{
    Measured measured;
    UnitChoice units; ///< drawing unit, display unit, decimal precision, fraction precision
    const char* expected;
    NumberStyle style{};
};

void ExpectReadouts(std::initializer_list<Case> cases)
{
    for (const auto& [measured, units, expected, style] : cases)
        EXPECT_EQ(ToUtf8(FormatMeasurementText(measured, units, style).text), expected) << measured.value;
}

TEST(Readout, ConvertsLengthsAndAreasToEveryUnit)
{
    // 100 yards, and 100 square yards.
    const std::tuple<int, const char*, const char*> units[] = {
        {Unit_Inch, "~ 3600.0000 in", "~ 129600.0000 sq in"},
        {Unit_Foot, "~ 300.0000 ft", "~ 900.0000 sq ft"},
        {Unit_FeetAndDecimalInches, "~ 300' - 0.0000''", "~ 900.0000 sq ft"},
        {Unit_Yard, "~ 100.0000 yd", "~ 100.0000 sq yd"},
        {Unit_Mile, "~ 0.0568 mi", "~ 0.0000 sq mi"},
        {Unit_Millimetre, "~ 91440.0000 mm", "~ 83612736.0000 mm2"},
        {Unit_Centimetre, "~ 9144.0000 cm", "~ 836127.3600 cm2"},
        {Unit_Metre, "~ 91.4400 m", "~ 83.6127 m2"},
        {Unit_Kilometre, "~ 0.0914 km", "~ 0.0001 km2"},
        {Unit_Point, "~ 259200.0000 pt", "~ 671846400.0000 sq pt"},
        {Unit_FeetAndFractionalInches, "~ 300' - 0''", "~ 900 sq ft"},
        {Unit_Unknown, "~ 100.0000", "~ 100.0000 sq units"},
    };
    // Each unit is tried with a length and an area, so the factor is seen plain and squared: 100
    // yd is 3600 in, and 100 sq yd is 100 * 36 * 36 = 129600 sq in. Precision 5 means four
    // decimals.
    for (const auto& [unit, length, area] : units)
        ExpectReadouts({{{100, 1}, {Unit_Yard, unit, 5}, length}, {{100, 1, kArea}, {Unit_Yard, unit, 5}, area}});

    // With Unit_AsMeasured the precision does not count: 12.34 m at precision 5 gives 12.3, as the
    // pixel of 0.01 allows one decimal. Drawing unit 12 holds inches, so an area of 288 is 288 /
    // 144 = 2 sq ft.
    ExpectReadouts({
        {{2, 1}, {1, Unit_Twip, 1}, "~ 2880 twips"},
        {{2, 1, kArea}, {1, Unit_Twip, 1}, "~ 4147200 sq twips"},
        {{1, 1, kArea}, {Unit_Mile, Unit_Kilometre, 5}, "~ 2.5900 km2"},
        {{10, 1}, {12, Unit_Millimetre, 1}, "~ 254 mm"},
        {{288, 0.1, kArea}, {12, Unit_AsMeasured}, "~ 2.00 sq ft"},
        {{63.5, 0.01}, {12, Unit_AsMeasured}, "~ 5' - 3.5''"},
        {{12.34, 0.01}, {Unit_Metre, Unit_AsMeasured, 5}, "~ 12.3 m"},
    });
}

// A positive precision n gives n - 1 decimals, up to 99; zero or less leaves the choice to the
// pixel. The last digit is then worth the smallest power of ten that is at least twice the pixel:
// 0.005 gives 0.01 and so 12.35, 0.0051 gives 0.1 and so 12.3, 0.6 gives 10 and so 130.
TEST(Readout, TakesItsDigitsFromThePrecisionOrElseThePixel)
{
    // The pixel is converted with the value: 0.05 mm is about 0.002 in, hence 10.00. The exact tie
    // 0.25 rounds up, while 0.15 is stored slightly below its tie and gives 0.1.
    ExpectReadouts({
        {{12.346, 0.003}, {1, 1}, "~ 12.35 in"},
        {{12.346, 0.005}, {1, 1}, "~ 12.35 in"},
        {{12.346, 0.0051}, {1, 1}, "~ 12.3 in"},
        {{126, 0.6}, {1, 1}, "~ 130 in"},
        {{254, 0.05}, {6, 1}, "~ 10.00 in"},
        {{12.3, 0.01}, {1, 1, -1}, "~ 12.3 in"},
        {{0.15, 1}, {1, 1, 2}, "~ 0.1 in"},
        {{0.25, 1}, {1, 1, 2}, "~ 0.3 in"},
        {{0.1, 1}, {1, 1, 7}, "~ 0.100000 in"},
        {{9.996, 1}, {1, 1, 3}, "~ 10.00 in"},
        {{0, 0.01}, {1, 1}, "~ 0.0 in"},
        {{0, 0}, {1, 1}, "~ 0.000000000000000 in"},
        {{0.1, 1}, {1, 1, 17}, "~ 0.1000000000000000 in"},
        {{99.7 * 144, 1, kArea}, {1, 12}, "~ 100 sq ft"},
        {{9.6 * 144, 1, kArea}, {1, 12}, "~ 10 sq ft"},
        {{2.51 * 144, 1, kArea}, {1, 12}, "~ 3 sq ft"},
        {{2.49 * 144, 1, kArea}, {1, 12}, "~ 2 sq ft"},
        {{2.49 * 144, 1, kArea}, {1, 12, 0, 2}, "~ 2 sq ft"},
    });
    // The most decimals that the reviewer can ask for.
    EXPECT_EQ(FormatMeasurementText({0, 1}, {1, 1, 2000000000}, {}).text, u"~ 0." + String(99, u'0') + u" in");
}

TEST(Readout, WritesFeetAndInches)
{
    // A fraction precision n rounds to 1/2^(n-1) inch, as 1, 5 and 10 show, and the fraction is
    // reduced; 11 gives whole inches. Rounding carries into the feet: 71.99 becomes 6' - 0'' and
    // not 5' - 12''.
    ExpectReadouts({
        {{63.5, 1}, {1, 12}, "~ 5' - 3 1/2''"},
        {{65.4375, 1}, {1, 12, 0, 5}, "~ 5' - 5 7/16''"},
        {{71.99, 1}, {1, 12, 0, 5}, "~ 6' - 0''"},
        {{24.19, 1}, {1, 12, 0, 5}, "~ 2' -  3/16''"},
        {{11.0 / 32, 1}, {1, 12, 0, -1}, "~ 0' -  11/32''"},
        {{1.002, 1}, {1, 12, 0, 10}, "~ 0' - 1 1/512''"},
        {{62.4, 1}, {1, 12, 0, 11}, "~ 5' - 2''"},
        {{59.5, 1}, {1, 12, 0, 1}, "~ 5' - 0''"},
        {{120000000001.5, 1}, {1, 12}, "~ 10000000000' - 1 1/2''"},
        {{63.5, 1}, {1, 3, 3}, "~ 5' - 3.50''"},
        {{0.25, 1}, {1, 3, 3}, "~ 0' - 0.25''"},
        {{23.999, 1}, {1, 3, 3}, "~ 2' - 0.00''"},
        {{63.456, 0.014}, {1, 3}, "~ 5' - 3.46''"},
        {{120000000001.5, 1}, {1, 3, 2}, "~ 10000000000' - 1.5''"},
    });
}

TEST(Readout, FollowsTheReviewersSeparatorAndDecimals)
{
    // The reviewer's decimals apply after the rounding by precision or pixel: 12.344 at a pixel of
    // 0.003 is first 12.34 and then 12.3400. Fractional inches keep their fraction.
    ExpectReadouts({
        {{12.344, 0.003}, {1, 1}, "~ 12,34 in", {u","}},
        {{63.5, 1}, {1, 3, 3}, "~ 5' - 3,50''", {u","}},
        {{12.344, 0.003}, {1, 1}, "~ 12.3400 in", {u".", 4}},
        {{99.7, 0.003}, {1, 1}, "~ 100 in", {u".", 0}},
        {{0.04, 0.003}, {1, 1}, "~ 0 in", {u".", 0}},
        {{23.7, 1}, {1, 3, 3}, "~ 2' - 0''", {u".", 0}},
        {{11.75, 1}, {1, 12}, "~ 0' - 11 3/4''", {u".", 0}},
    });
    // The sum is the mark with its space, 309 digits, the point, 99 decimals and the unit with its
    // space.
    EXPECT_EQ(FormatMeasurementText({1e308, 1}, {1, 1, 1}, {u".", 99}).text.size(), 2 + 309 + 1 + 99 + 3U);
}

TEST(Readout, IsEmptyWithoutAFiniteNumber)
{
    // Naming the type on the first element lets the braced rest be deduced. The last pair is
    // finite and still has no text: its pixel asks for eight decimals, and 1e308 * 1e8 overflows a
    // double.
    for (const Measured measured : {Measured{HUGE_VAL, 1}, {NAN, 1}, {1, HUGE_VAL}, {1, NAN}, {1e308, 1e-9}}) {
        for (const int unit : {1, 3, 12})
            ExpectReadouts({{measured, {1, unit}, ""}});
        EXPECT_EQ(FormatApproximateValue(measured, 1, {}).text, u"");
    }
    EXPECT_EQ(FormatAngleText(HUGE_VAL, kAngleUnitDegrees, 2, 1, {}), u"");
    EXPECT_EQ(FormatAngleText(45, kAngleUnitDegrees, 2, NAN, {}), u"");
}

TEST(Readout, NamesTheSheetsOwnUnitWithoutConverting)
{
    // A zero has no text here, whereas a readout shows it as 0.0 in.
    const std::tuple<Measured, int, const char*> cases[] = {
        {{12.34, 0.01}, 1, "~ 12.3 inches"},      {{12.34, 0.01, kArea}, 7, "~ 12.3 sq kilometers"},
        {{12.34, 0.01, kArea}, 8, "~ 12.3"},      {{12.34, 0.01}, 9, "~ 12.3 mils"},
        {{12.34, 0.01}, 14, "~ 12.3 decimeters"}, {{0, 0.01}, 1, ""},
    };
    for (const auto& [measured, code, expected] : cases)
        EXPECT_EQ(ToUtf8(FormatApproximateValue(measured, code, {}).text), expected);
}

TEST(Readout, NeverRoundsAnAngleAway)
{
    // A tolerance of 37 would round 45 degrees away, so a floor holds: whole degrees, or two
    // decimals in radians. A positive precision wins over the tolerance.
    const std::tuple<int, int, double, const char*> cases[] = {
        {kAngleUnitDegrees, 3, 5, "~ 45.00 °"},
        {kAngleUnitDegrees, 0, 0.014, "~ 45.0 °"},
        {kAngleUnitDegrees, 0, 37, "~ 45 °"},
        {kAngleUnitDegrees, -1, 0.7, "~ 45 °"},
        {15, 5, 5, "~ 0.7854 rad"},
        {15, 0, 37, "~ 0.79 rad"},
    };
    for (const auto& [unit, precision, tolerance, expected] : cases)
        EXPECT_EQ(ToUtf8(FormatAngleText(45, unit, precision, tolerance, {})), expected);
}

} // namespace
} // namespace vexal
