/*
 * Turns measured values into the text of a readout. A length or area is first converted to the
 * display unit together with its tolerance, then gets a resolution from the chosen precision or
 * else from the tolerance, and is rounded and written with its suffix. Angles and approximate
 * values skip the conversion. Input that is not finite ends in an empty text.
 */
#include "measure/readout.h"

#include "framework/environment/resource_strings.h"
#include "platform/geometry/point.h"
#include "platform/viewer/sheet_settings.h"

#include <algorithm>

namespace vexal {
namespace {

/// None leaves the digits to the zoom.
std::optional<Resolution> ChosenResolution(const UnitChoice& units, double tolerance, Quantity quantity)
{
    // Square feet have no fractions to show, so an area is rounded once, to whole units.
    if (units.displayUnit == Unit_FeetAndFractionalInches)
        return quantity == Quantity::Area ? Resolution{} : Resolution::OfFractionPrecision(units.fractionPrecision);
    // A value shown as measured passes this by, so its digits come from the tolerance even when a
    // decimal precision is set.
    if (units.displayUnit != Unit_AsMeasured && units.decimalPrecision > 0)
        return Resolution::OfPrecision(units.decimalPrecision);
    // Finer than the usual rule: a tolerance of 0.3 gives steps of 0.1 here, where ExponentAbove
    // would give 1.
    if (units.displayUnit == Unit_FeetAndDecimalInches)
        return Resolution::OfExponent(ExponentBelow(tolerance));
    return std::nullopt;
}

/// Empty when there is no finite number to show.
String PlainText(double value, const Resolution& resolution, const NumberStyle& style, const String& suffix)
{
    // Checked after rounding, so that a value which overflows on the way gives no text either.
    const double rounded = resolution.Round(value);
    return std::isfinite(rounded) ? String(kReadoutStart) + DecimalText(rounded, resolution.decimals, style) + suffix
                                  : String();
}

String FeetAndInchesText(double inches, const Resolution& resolution, const NumberStyle& style, bool inFractions)
{
    const double rounded = resolution.Round(inches);
    if (!std::isfinite(rounded))
        return {};
    return String(kReadoutStart)
           + (inFractions ? FeetAndFractionalInchesText(rounded, resolution.step)
                          : FeetAndDecimalInchesText(rounded, resolution.decimals, style));
}

} // namespace

Readout FormatMeasurementText(const Measured& measured, const UnitChoice& units, const NumberStyle& style)
{
    const int unit = units.displayUnit == Unit_AsMeasured ? units.drawingUnit : units.displayUnit;
    // ConvertUnits takes the label by reference, so the suffix may be read only after that call.
    String label = units.scaleUnitName;
    const double ratio = ConvertUnits(units.drawingUnit, unit, label, measured.quantity);
    const double value = measured.value * ratio;
    const double tolerance = measured.tolerance * ratio;
    if (!std::isfinite(tolerance))
        return {};

    const auto chosen = ChosenResolution(units, tolerance, measured.quantity);
    // A value of 6.283 with a tolerance of 0.03 is rounded in steps of 0.1 and reads 6.3.
    const Resolution resolution = chosen.value_or(Resolution::OfExponent(ExponentAbove(tolerance)));
    if (measured.quantity == Quantity::Length && IsFeetAndInches(unit)) {
        // Goes by the display unit and not by `unit`: only that choice brings a step that is a
        // binary fraction. A drawing in feet and inches that is shown as measured has a step of a
        // power of ten, so its inches are written in decimals.
        const bool inFractions = units.displayUnit == Unit_FeetAndFractionalInches;
        return {FeetAndInchesText(value, resolution, style, inFractions), !chosen};
    }
    return {PlainText(value, resolution, style, label.empty() ? label : u" " + label), !chosen};
}

Readout FormatApproximateValue(const Measured& measured, int sheetUnitCode, const NumberStyle& style)
{
    if (measured.value == 0 || !std::isfinite(measured.tolerance))
        return {};
    const String name = LoadUnitName(sheetUnitCode);
    // The blank belongs to the suffix, so a unit without a name leaves none at the end.
    const String suffix = name.empty() ? name : (measured.quantity == Quantity::Area ? u" sq " : u" ") + name;
    const Resolution resolution = Resolution::OfExponent(ExponentAbove(measured.tolerance));
    return {PlainText(measured.value, resolution, style, suffix)};
}

String FormatAngleText(double degrees, int angleUnit, int precision, double tolerance, const NumberStyle& style)
{
    // Holds even when a precision is set and the tolerance would not be used.
    if (!std::isfinite(tolerance))
        return {};
    // The tolerance is a length, so on a sheet of a large scale it would round every angle away.
    const bool inDegrees = angleUnit == kAngleUnitDegrees;
    // The coarsest exponents allowed: whole degrees, or hundredths of a radian. A tolerance of 30
    // asks for steps of 100, which would turn 45 degrees into 0; held to these it reads 45, or
    // 0.79 in radians.
    const int coarsest = inDegrees ? 0 : -2;
    const Resolution resolution = precision > 0 ? Resolution::OfPrecision(precision)
                                                : Resolution::OfExponent(std::min(ExponentAbove(tolerance), coarsest));
    return inDegrees ? PlainText(degrees, resolution, style, String(kDegreesSuffix))
                     : PlainText(Radians(degrees), resolution, style, LoadResourceString(kRadiansString));
}

} // namespace vexal
