#pragma once

#include "platform/com/variant.h"

namespace vexal {

/// `value` as the reviewer would write it: "True" or "False", an unsigned VT_UI4, a double with 15 digits and the
/// user's decimal separator. None for a type that has no text.
std::optional<String> VariantToText(const VARIANT& value);

/// The way back, for VT_EMPTY, VT_BSTR, VT_BOOL, VT_I2, VT_I4, VT_UI4 and VT_R8. None when `text` is not wholly a
/// value of that type. A point and a comma are both read as the decimal separator, beside the user's own.
std::optional<Variant> VariantFromText(StringView text, VARTYPE type);

} // namespace vexal
