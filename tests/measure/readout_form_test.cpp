/*
 * Checks the recognisers that tell a generated measurement text from words a person typed. The
 * first test formats many values and feeds each result back, so that a builder cannot write a form
 * that its recogniser refuses. The second goes the other way with fixed texts, pairing an accepted
 * form with near misses. A change to the wording of a readout therefore has to be made in both the
 * builder and the recogniser.
 */
#include "measure/readout.h"
#include "measure/readout_form.h"
#include "module/geometry_module.h"
#include "platform/viewer/sheet_settings.h"

#include <gtest/gtest.h>

namespace vexal {
namespace {

// The components linked into this test have their texts once their module has started, as the library has at load.
const CVexalGeometryModule& started = CVexalGeometryModule::Instance();

/// Whatever the units, precision, decimal point and size that a readout was made with, it reads as one of its
/// quantity.
TEST(ReadoutForm, EveryReadoutReadsAsOne)
{
    NumberStyle manyDecimals{u","};
    manyDecimals.decimals = kMostDecimals;
    // Units are walked as integers, so one added after Unit_FeetAndFractionalInches is not tried
    // until the bound moves. The values include one small enough to round to 0 and one of 201
    // digits, which must come out without an exponent.
    for (const Quantity quantity : {Quantity::Length, Quantity::Area})
        for (int unit = Unit_AsMeasured; unit <= Unit_FeetAndFractionalInches; ++unit)
            for (const int precision : {0, 1, 4})
                for (const NumberStyle& style : {NumberStyle{}, NumberStyle{u","}, manyDecimals})
                    for (const double value : {63.53, 0.004, 1.5e20, 1e200}) {
                        const Measured measured{value, 0.01, quantity};
                        const String text =
                            FormatMeasurementText(measured, {Unit_Inch, unit, precision, precision}, style).text;
                        // The last argument is a unit word of the sheet's own. It is empty here,
                        // so the text has to pass on the built-in forms alone.
                        EXPECT_TRUE(ReadsAsReadout(text, quantity, u"")) << ToUtf8(text);
                    }
    for (const double degrees : {45.0, 0.25})
        for (const int angleUnit : {kAngleUnitDegrees, 0})
            EXPECT_TRUE(ReadsAsAngleReadout(FormatAngleText(degrees, angleUnit, 0, 0.001, {})));
}

/// Only what a builder could have written is a readout: "~ " and a number that is written as the builders write it,
/// in the forms of the quantity. Each edge is tried both ways.
TEST(ReadoutForm, WordsAndOtherQuantitiesDoNot)
{
    struct Case
    {
        std::u16string text;
        Quantity quantity;
        bool reads;
    };
    // As many decimals as a builder may write; the table accepts this many and refuses one more.
    const std::u16string zeros(kMostDecimals, u'0');
    // Near 1e20 neighbouring doubles are 16384 apart, so no value could have been written as a
    // number ending in 1. Fractions must be in lowest terms over a power of two up to 512: 2/4,
    // 1/3 and 1/1024 fail. Inches stay below 12, since 12 would be another foot, and two blanks
    // stand before a fraction without whole inches.
    const Case cases[] = {
        {u"~ 3.0 in", Quantity::Length, true},
        {u"~ 3,00 in", Quantity::Length, true},
        {u"3,00 in", Quantity::Length, false},
        {u"~ 2", Quantity::Length, true},
        {u"2", Quantity::Length, false},
        {u"2024", Quantity::Length, false},
        {u"~ 0 in", Quantity::Length, true},
        {u"~ 007 in", Quantity::Length, false},
        {u"~ 7 in", Quantity::Length, true},
        {u"-7 in", Quantity::Length, false},
        {u"~ -7 in", Quantity::Length, false},
        {u"~ +7 in", Quantity::Length, false},
        {u"~ .5 in", Quantity::Length, false},
        {u"~ 5. in", Quantity::Length, false},
        {u"~ 1e5 in", Quantity::Length, false},
        {u"~3.0 in", Quantity::Length, false},
        {u"~ 3.0  in", Quantity::Length, false},
        {u"~ 3.0 in ", Quantity::Length, false},
        // A double holds the first exactly, not the second.
        {u"~ 100000000000000000000 in", Quantity::Length, true},
        {u"~ 100000000000000000001 in", Quantity::Length, false},
        {u"~ 0." + zeros + u" in", Quantity::Length, true},
        {u"~ 0." + zeros + u"0 in", Quantity::Length, false},
        {u"~ 12 furlong", Quantity::Length, true},
        {u"~ 3.0 in to the door", Quantity::Length, false},
        {u"~ 3.0 sq in", Quantity::Length, false},
        {u"~ in", Quantity::Length, false},
        {u"Door", Quantity::Length, false},
        {u"~ 2' -  3/16''", Quantity::Length, true},
        {u"~ 5' - 3 1/2''", Quantity::Length, true},
        {u"~ 5' - 3 2/4''", Quantity::Length, false},
        {u"~ 5' - 3 1/3''", Quantity::Length, false},
        {u"~ 5' - 3 1/512''", Quantity::Length, true},
        {u"~ 5' - 3 1/1024''", Quantity::Length, false},
        {u"~ 5' - 3 1/0''", Quantity::Length, false},
        {u"~ 5' - 3.50''", Quantity::Length, true},
        {u"~ 5' - 11.5''", Quantity::Length, true},
        {u"~ 5' - 12''", Quantity::Length, false},
        {u"~ 5' - 03''", Quantity::Length, false},
        {u"~ 05' - 3''", Quantity::Length, false},
        {u"~ -5' - 3''", Quantity::Length, false},
        {u"~ 5' - ''", Quantity::Length, false},
        {u"~ 1234567890123' - 0''", Quantity::Length, true},
        {u"~ 7700 mm2", Quantity::Area, true},
        {u"~ 4.0 sq feet", Quantity::Area, true},
        {u"~ 3.0 in", Quantity::Area, false},
        {u"~ 5' - 3''", Quantity::Area, false},
        {u"Invalid area", Quantity::Area, true},
        {u"~ Invalid area", Quantity::Area, false},
        {u"Invalid area", Quantity::Length, false},
    };
    // "furlong" is passed as the sheet's own unit for every case, which is why "~ 12 furlong"
    // reads as a length although it is no built-in unit.
    for (const auto& [text, quantity, reads] : cases)
        EXPECT_EQ(ReadsAsReadout(text, quantity, u"furlong"), reads) << ToUtf8(text);

    // Angles have a recogniser of their own that takes no quantity or unit. The "~ " is required,
    // and a sign, trailing words or a unit of length rule a text out.
    const std::pair<std::u16string_view, bool> angles[] = {
        {u"~ 45.0 \u00B0", true},
        {u"~ 45 \u00B0", true},
        {u"45.0 \u00B0", false},
        {u"~ -45.0 \u00B0", false},
        {u"~ 45.0 \u00B0 at the corner", false},
        {u"~ 45.0 in", false},
    };
    for (const auto& [text, reads] : angles)
        EXPECT_EQ(ReadsAsAngleReadout(text), reads) << ToUtf8(text);
}

} // namespace
} // namespace vexal
