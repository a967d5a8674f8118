#pragma once

#include "measure/units.h"

namespace vexal {

/// Whether `text` is what a readout builder could have written for a length (or an area): "~ " and a number that,
/// read and written again by the builders, comes out the same, in any unit that a readout names, in feet and inches
/// too for a length, with any number of digits and either decimal point or the reader's own; or, for an area, the text
/// of one that cannot be measured. No builder writes a sign. `scaleUnitName` is the unit that the sheet's drawing
/// scale names, if any. A name that a file brought was made at a zoom, scale and in units that the file does not hold;
/// this is all that tells it from words.
bool ReadsAsReadout(StringView text, Quantity quantity, StringView scaleUnitName);

/// The same for an angle, in degrees or radians, as the angle view writes it.
bool ReadsAsAngleReadout(StringView text);

} // namespace vexal
