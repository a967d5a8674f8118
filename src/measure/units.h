#pragma once

#include "interfaces/dimension.h"

namespace vexal {

inline constexpr double kMillimetresPerInch = 25.4;

enum class Quantity
{
    Length,
    Area,
};

constexpr bool IsFeetAndInches(int unit)
{
    return unit == Unit_FeetAndDecimalInches || unit == Unit_FeetAndFractionalInches;
}

/// The factor from one `MeasurementUnit` to another; 1 to a unit that is not known. An area in feet and inches comes
/// out in square feet. `label` becomes the target's, and stays where that has none of its own.
double ConvertUnits(int from, int to, String& label, Quantity quantity);

/// The unit that a drawing scale of that name measures in, or `Unit_Unknown`.
MeasurementUnit UnitNamed(StringView name);

/// The name of a sheet's own unit; empty for a code that has none.
String LoadUnitName(int sheetUnitCode);

} // namespace vexal
