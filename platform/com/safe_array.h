#pragma once

#include "platform/com/variant.h"

#include <variant>
#include <vector>

namespace vexal {

/// An array on an interface. It has one dimension, which is all that the library knows.
struct SAFEARRAY
{
    std::variant<std::vector<double>, std::vector<float>, std::vector<std::int8_t>, std::vector<std::int16_t>,
                 std::vector<LONG>, std::vector<Bstr>, std::vector<Variant>>
        elements;
    LONG lowerBound = 0;

    VARTYPE ElementType() const
    {
        constexpr VARTYPE kTypes[] = {VT_R8, VT_R4, VT_I1, VT_I2, VT_I4, VT_BSTR, VT_VARIANT};
        return kTypes[elements.index()];
    }
};

/// A VARIANT of the given array type that owns `array`.
Variant ArrayVariant(SAFEARRAY array, VARTYPE type = VT_SAFEARRAY);

/// The array that `value` owns; null when it holds none.
const SAFEARRAY* ArrayIn(const VARIANT& value);

} // namespace vexal
