#pragma once

#include "interfaces/format_property_type.h"
#include "platform/com/variant.h"

namespace vexal {

/// All of a format property but its kind.
struct PropertyState
{
    Variant value;
    FormatModifierType modifierType = FormatModifier_None;
    Variant modifier = 0;
    VARIANT_BOOL enabled = VARIANT_TRUE;
};

// The text in which a property travels as a command parameter; it is never saved. Six fields, each ended by "|":
// the value's VARIANT type, the value, the modifier type, the operand's VARIANT type, the operand, and the enabled
// flag. An enabled red reads "19|4278190335|0|3|0|True|".
//
// A string that holds a "|" has "%" after its type, and "%7C" and "%25" in place of "|" and "%".

/// None when a value is of a type that has no text.
std::optional<String> ToChangeText(const PropertyState& state);

/// None for a malformed text.
std::optional<PropertyState> FromChangeText(StringView text);

} // namespace vexal
