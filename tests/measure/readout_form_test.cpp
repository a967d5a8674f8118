#include "measure/readout.h"
#include "measure/readout_form.h"
#include "module/geometry_module.h"
#include "platform/viewer/sheet_settings.h"

#include <gtest/gtest.h>

namespace vexal {
namespace {

// The components linked into this test have their texts once their module has started, as the library has at load.
const CVexalGeometryModule& started = CVexalGeometryModule::Instance();

/// Whatever the units, precision and decimal point that a readout was made with, it reads as one of its quantity.
TEST(ReadoutForm, EveryReadoutReadsAsOne)
{
    const NumberStyle comma{u","};
    for (const Quantity quantity : {Quantity::Length, Quantity::Area})
        for (int unit = Unit_AsMeasured; unit <= Unit_FeetAndFractionalInches; ++unit)
            for (const int precision : {0, 1, 4})
                for (const NumberStyle& style : {NumberStyle{}, comma}) {
                    const Measured measured{63.53, 0.01, quantity};
                    const String text =
                        FormatMeasurementText(measured, {Unit_Inch, unit, precision, precision}, style).text;
                    EXPECT_TRUE(ReadsAsReadout(text, quantity, u"")) << ToUtf8(text);
                }
    for (const double degrees : {45.0, 0.25})
        for (const int angleUnit : {kAngleUnitDegrees, 0})
            EXPECT_TRUE(ReadsAsAngleReadout(FormatAngleText(degrees, angleUnit, 0, 0.001, {})));
}

TEST(ReadoutForm, WordsAndOtherQuantitiesDoNot)
{
    struct Case
    {
        std::u16string_view text;
        Quantity quantity;
        bool reads;
    };
    const Case cases[] = {
        {u"~ 3.0 in", Quantity::Length, true},       {u"3,00 in", Quantity::Length, true},
        {u"~ 2' -  3/16''", Quantity::Length, true}, {u"~ 12 furlong", Quantity::Length, true},
        {u"~ 7700 mm2", Quantity::Area, true},       {u"~ 4.0 sq feet", Quantity::Area, true},
        {u"Invalid area", Quantity::Area, true},     {u"~ 3.0 in to the door", Quantity::Length, false},
        {u"~ 3.0 sq in", Quantity::Length, false},   {u"~ 3.0 in", Quantity::Area, false},
        {u"~ 5' - ''", Quantity::Length, false},     {u"~ in", Quantity::Length, false},
        {u"Door", Quantity::Length, false},
    };
    for (const auto& [text, quantity, reads] : cases)
        EXPECT_EQ(ReadsAsReadout(text, quantity, u"furlong"), reads) << ToUtf8(text);
    EXPECT_FALSE(ReadsAsAngleReadout(u"~ 45.0 \u00B0 at the corner"));
    EXPECT_FALSE(ReadsAsAngleReadout(u"~ 45.0 in"));
}

} // namespace
} // namespace vexal
