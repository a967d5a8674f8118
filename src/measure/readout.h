#pragma once

#include "measure/number_text.h"
#include "measure/units.h"

namespace vexal {

/// A value in drawing units, or their square.
struct Measured
{
    double value = 0;
    double tolerance = 0; ///< the diagonal of one screen pixel; a length even for an area
    Quantity quantity = Quantity::Length;
};

/// The units and precisions that a readout goes by. A precision of 0 or less is not set.
struct UnitChoice
{
    int drawingUnit = Unit_Unknown;
    int displayUnit = Unit_Unknown;
    int decimalPrecision = 0;
    int fractionPrecision = 0;
    String scaleUnitName{}; ///< the label of a display unit that the library does not know
};

/// The resource string that an area reads in place of a number when its outline cannot be measured.
constexpr int kInvalidAreaString = 1226;
/// What an angle's readout ends with in radians; in degrees it ends with `kDegreesSuffix`.
constexpr int kRadiansString = 646;
constexpr StringView kDegreesSuffix = u" \u00B0";
/// Every readout begins so.
constexpr StringView kReadoutStart = u"~ ";

/// The text of a measurement; empty when there is no finite number to show.
struct Readout
{
    String text{};
    /// Whether it has just the digits that one pixel allows, so that they change with the zoom.
    bool followsZoom = true;
};

/// The value in the display unit: "~ 6.3 m", "~ 12.50 sq ft", "~ 5' - 3 1/2''".
Readout FormatMeasurementText(const Measured& measured, const UnitChoice& units, const NumberStyle& style);

/// The value as it was measured, with the name of the sheet's own unit. A value of 0 has no text.
Readout FormatApproximateValue(const Measured& measured, int sheetUnitCode, const NumberStyle& style);

/// "~ 45.0 °" for `kAngleUnitDegrees`, else in radians. `tolerance` is as in `Measured`.
String FormatAngleText(double degrees, int angleUnit, int precision, double tolerance, const NumberStyle& style);

} // namespace vexal
