#pragma once

#include "measure/units.h"

namespace vexal {

/// Whether `text` is written as a readout of a length (or of an area): in any unit that a readout names, in feet and
/// inches too for a length, with any number of digits, either decimal point, and with or without the "~ " that
/// readouts begin with. `scaleUnitName` is the unit that the sheet's drawing scale names, if any. A name that a file
/// brought was made at a zoom, scale and in units that the file does not hold; this is all that tells it from words.
bool ReadsAsReadout(StringView text, Quantity quantity, StringView scaleUnitName);

/// The same for an angle, in degrees or radians.
bool ReadsAsAngleReadout(StringView text);

} // namespace vexal
