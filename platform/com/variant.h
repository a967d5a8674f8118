#pragma once

#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"
#include "platform/com/unknown.h"

#include <optional>
#include <span>
#include <type_traits>

namespace vexal {

using VARTYPE = std::uint16_t;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_NULL = 1;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_VARIANT = 12;
inline constexpr VARTYPE VT_UNKNOWN = 13;
inline constexpr VARTYPE VT_I1 = 16;
inline constexpr VARTYPE VT_UI4 = 19;
inline constexpr VARTYPE VT_I8 = 20;
inline constexpr VARTYPE VT_UI8 = 21;
inline constexpr VARTYPE VT_SAFEARRAY = 27;
inline constexpr VARTYPE VT_ARRAY = 0x2000;
inline constexpr VARTYPE VT_BYREF = 0x4000;

using VARIANT_BOOL = std::int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

constexpr VARIANT_BOOL ToVariantBool(bool value)
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

struct SAFEARRAY;

/// A value of any type on an interface. Passed by value it is only lent; as a result it belongs to the caller.
struct VARIANT
{
    VARTYPE vt = VT_EMPTY;
    union
    {
        std::int64_t llVal = 0;
        std::uint64_t ullVal;
        std::int8_t cVal;
        std::int16_t iVal;
        LONG lVal;
        ULONG ulVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
        IUnknown* punkVal;
        SAFEARRAY* parray;
        void* byref;
    };
};

/// Frees what `value` owns, an array of type VT_SAFEARRAY included but never a VT_BYREF pointee, and empties it.
void VariantClear(VARIANT* value);

/// Replaces `*target` by a copy of `source`. Refuses a bare VT_BYREF, a bare VT_ARRAY and VT_SAFEARRAY.
HRESULT VariantCopy(VARIANT* target, const VARIANT& source);

/// Owns a VARIANT. Unlike `VariantCopy` it copies every type: arrays deeply, a VT_BYREF as its pointer.
class Variant : public VARIANT
{
public:
    Variant() = default;
    Variant(std::int16_t value);
    Variant(LONG value);
    Variant(ULONG value);
    Variant(double value);
    Variant(StringView text);
    Variant(const char16_t* text) : Variant(StringView(text)) {}
    Variant(const String& text) : Variant(StringView(text)) {}
    explicit Variant(const VARIANT& other);

    /// A VT_BOOL. It has a name because VARIANT_BOOL is the same C++ type as a VT_I2.
    static Variant Bool(VARIANT_BOOL value);
    static Variant Bool(bool value) { return Bool(ToVariantBool(value)); }
    Variant(bool) = delete;

    /// A VT_UNKNOWN with a reference of its own.
    static Variant Object(IUnknown* object);

    /// An array of doubles with lower bound 0.
    static Variant Doubles(std::span<const double> values, VARTYPE type = VT_SAFEARRAY);

    /// A borrowed pointer. `T` is spelt out because the receiver must name the same type in `PointerIn`.
    template <class T>
    static Variant ByRef(std::type_identity_t<T>* pointer)
    {
        Variant value;
        value.vt = VT_BYREF;
        value.byref = pointer;
        return value;
    }

    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    ~Variant() { VariantClear(this); }

    Variant& operator=(Variant other) noexcept
    {
        std::swap<VARIANT>(*this, other);
        return *this;
    }

    /// Empties the holder and gives the place for an operation to write its result to.
    VARIANT* Out()
    {
        VariantClear(this);
        return this;
    }

    VARIANT Detach() { return std::exchange<VARIANT>(*this, VARIANT()); }
};

/// The whole body of a VARIANT getter: gives `value` away through `out`, or answers E_POINTER.
inline HRESULT ReturnVariant(Variant value, VARIANT* out)
{
    return out ? Return(value.Detach(), out) : E_POINTER;
}

/// The pointer in a VARIANT of exactly the type VT_BYREF; null for any other.
template <class T>
T* PointerIn(const VARIANT& value)
{
    return value.vt == VT_BYREF ? static_cast<T*>(value.byref) : nullptr;
}

/// The interface `I` of the object in a VARIANT of exactly the type VT_BYREF, asked for by QueryInterface, so that
/// another object given there answers null instead of being called as an `I`.
template <class I>
ComPtr<I> InterfaceIn(const VARIANT& value)
{
    return Query<I>(PointerIn<IUnknown>(value));
}

/// The elements of an array of doubles with lower bound 0, of type VT_SAFEARRAY or VT_ARRAY | VT_R8.
std::optional<std::span<const double>> DoublesIn(const VARIANT& value);

/// The value of any numeric type, VT_BOOL included.
std::optional<double> NumberIn(const VARIANT& value);

} // namespace vexal
