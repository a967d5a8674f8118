/*
 * Implements ownership for VARIANT: the type tag decides whether a value holds a string, a
 * reference, an array or nothing to free. Clearing and copying must agree on these cases, and both
 * ask ArrayIn whether an array is owned. The remaining functions build owning values or read
 * numbers out of them without changing them.
 */
#include "platform/com/variant.h"

#include "platform/com/safe_array.h"

namespace vexal {

void VariantClear(VARIANT* value)
{
    // The value is emptied before anything is released, so code run by Release no longer finds the
    // old content in it.
    const VARIANT old = std::exchange(*value, VARIANT());
    if (old.vt == VT_BSTR)
        SysFreeString(old.bstrVal);
    else if (old.vt == VT_UNKNOWN && old.punkVal)
        old.punkVal->Release();
    else
        delete ArrayIn(old);
}

HRESULT VariantCopy(VARIANT* target, const VARIANT& source)
{
    if (source.vt == VT_BYREF || source.vt == VT_ARRAY || source.vt == VT_SAFEARRAY)
        return DISP_E_BADVARTYPE;
    constexpr VARTYPE kLastValueType = 23;
    // The flags are masked off for the range test only, so an array of VT_VARIANT passes while a
    // bare VT_VARIANT is refused.
    if ((source.vt & ~(VT_ARRAY | VT_BYREF)) > kLastValueType || source.vt == VT_VARIANT)
        return DISP_E_BADVARTYPE;

    return Guarded([&] {
        // Copying before clearing leaves the target untouched if the copy throws, and lets source
        // and target be the same value.
        Variant copy(source);
        VariantClear(target);
        return ReturnVariant(std::move(copy), target);
    });
}

Variant::Variant(std::int16_t value)
{
    vt = VT_I2;
    iVal = value;
}

Variant::Variant(LONG value)
{
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(ULONG value)
{
    vt = VT_UI4;
    ulVal = value;
}

Variant::Variant(double value)
{
    vt = VT_R8;
    dblVal = value;
}

Variant::Variant(StringView text)
{
    bstrVal = SysAllocString(text);
    vt = VT_BSTR;
}

// The base copy is shallow; the body then replaces or counts whatever is owned. By-reference
// values keep the borrowed pointer.
Variant::Variant(const VARIANT& other) : VARIANT(other)
{
    if (vt == VT_BSTR && bstrVal)
        bstrVal = SysAllocString(TextOf(other.bstrVal));
    else if (vt == VT_UNKNOWN && punkVal)
        punkVal->AddRef();
    else if (const SAFEARRAY* array = ArrayIn(other))
        parray = new SAFEARRAY(*array);
}

Variant Variant::Bool(VARIANT_BOOL value)
{
    Variant flag;
    flag.vt = VT_BOOL;
    flag.boolVal = value;
    return flag;
}

Variant Variant::Object(IUnknown* object)
{
    VARIANT borrowed;
    borrowed.vt = VT_UNKNOWN;
    borrowed.punkVal = object;
    // The plain VARIANT only borrows; this copy takes the one reference that the result owns. A
    // null object stays a VT_UNKNOWN holding null.
    return Variant(borrowed);
}

Variant Variant::Doubles(std::span<const double> values, VARTYPE type)
{
    return ArrayVariant({std::vector<double>(values.begin(), values.end())}, type);
}

Variant ArrayVariant(SAFEARRAY array, VARTYPE type)
{
    Variant value;
    value.parray = new SAFEARRAY(std::move(array));
    // Set after the allocation, so that a throw there leaves no value claiming an array.
    value.vt = type;
    return value;
}

const SAFEARRAY* ArrayIn(const VARIANT& value)
{
    const bool ownsArray = value.vt == VT_SAFEARRAY || (value.vt & (VT_ARRAY | VT_BYREF)) == VT_ARRAY;
    return ownsArray ? value.parray : nullptr;
}

std::optional<std::span<const double>> DoublesIn(const VARIANT& value)
{
    const SAFEARRAY* array = ArrayIn(value);
    if (!array || array->lowerBound != 0 || array->ElementType() != VT_R8)
        return std::nullopt;
    // The span views the array inside `value` and is valid only while that array lives unchanged.
    // An empty array gives an empty span, not nullopt.
    return std::get<std::vector<double>>(array->elements);
}

std::optional<double> NumberIn(const VARIANT& value)
{
    switch (value.vt) {
    case VT_I1: return value.cVal;
    case VT_I2: return value.iVal;
    // The stored number is passed on as it is, so a flag of -1 reads as -1.0.
    case VT_BOOL: return value.boolVal;
    case VT_I4: return value.lVal;
    case VT_UI4: return value.ulVal;
    // 64-bit integers beyond 2^53 may be rounded.
    case VT_I8: return static_cast<double>(value.llVal);
    case VT_UI8: return static_cast<double>(value.ullVal);
    case VT_R4: return value.fltVal;
    case VT_R8: return value.dblVal;
    default: return std::nullopt;
    }
}

} // namespace vexal
