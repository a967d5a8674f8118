#pragma once

#include "platform/com/variant.h"

namespace vexal {

// The text forms of numbers and booleans in the markup XML. No reader fails, and none depends on a locale.

/// The number that `text` starts with, "." or "," as its point; 0 when there is none or it is not finite.
double ParseDoubleText(StringView text);

/// The integer that `text` starts with after any white space; 0 when there is none. It saturates.
LONG ParseIntText(StringView text);

/// True for "true", "1", "-1" and "yes" only.
bool ParseBoolText(StringView text);

/// "90.", "0.5", "5.e-002", "1.e+012". A number that is not finite is written as 0.
String DoubleToText(double value, int significantDigits = 12);

/// "true" for VARIANT_TRUE only.
StringView BoolToText(VARIANT_BOOL value);

} // namespace vexal
