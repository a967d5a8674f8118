#pragma once

#include <cstdint>
#include <new>

namespace vexal {

/// The answer of an interface operation: negative for a failure.
using HRESULT = std::int32_t;

/// An interface's `long` and `unsigned long`: 32 bits on every system.
using LONG = std::int32_t;
using ULONG = std::uint32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr auto E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr auto E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr auto E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr auto E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr auto E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr auto E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr auto E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr auto DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
inline constexpr auto DISP_E_BADVARTYPE = static_cast<HRESULT>(0x80020008);
inline constexpr auto DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000A);
inline constexpr auto CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110);
inline constexpr auto CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111);
inline constexpr auto REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
inline constexpr auto CO_E_CLASSSTRING = static_cast<HRESULT>(0x800401F3);
inline constexpr auto CO_E_DLLNOTFOUND = static_cast<HRESULT>(0x800401F8);

constexpr bool Succeeded(HRESULT result)
{
    return result >= 0;
}

constexpr bool Failed(HRESULT result)
{
    return result < 0;
}

/// The whole body of a plain getter: stores `value` through `out`, or answers E_POINTER.
template <class T, class Value>
HRESULT Return(const Value& value, T* out)
{
    if (!out)
        return E_POINTER;
    *out = value;
    return S_OK;
}

/// The whole body of a plain setter.
template <class T, class Value>
HRESULT Store(const Value& value, T& field)
{
    field = value;
    return S_OK;
}

/// Runs `work` and turns whatever it throws into a failure code, so that no exception crosses an interface.
template <class Work>
HRESULT Guarded(Work&& work) noexcept
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

} // namespace vexal

/// Leaves the calling function with the failure of `call`.
#define RETURN_IF_FAILED(call)                                                                                         \
    do {                                                                                                               \
        if (const ::vexal::HRESULT failure_ = (call); ::vexal::Failed(failure_))                                       \
            return failure_;                                                                                           \
    } while (false)
