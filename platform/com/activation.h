#pragma once

#include "platform/com/com_ptr.h"

namespace vexal {

/// The class that is registered under `progId`, whatever its case; CO_E_CLASSSTRING when none is.
HRESULT CLSIDFromProgID(StringView progId, CLSID* clsid);

/// Creates an object of a registered class, loading its module when needed.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** object);

/// Creates an object into `object`, which is null after a failure.
template <class I>
HRESULT CreateInstance(const CLSID& clsid, ComPtr<I>& object)
{
    void* made = nullptr;
    const HRESULT result = CoCreateInstance(clsid, nullptr, I::kIid, &made);
    *object.Out() = static_cast<I*>(made);
    return result;
}

template <class I>
HRESULT CreateInstance(const ClassInfo& info, ComPtr<I>& object)
{
    return CreateInstance(info.clsid, object);
}

template <class I>
HRESULT CreateInstance(StringView progId, ComPtr<I>& object)
{
    object = nullptr;
    CLSID clsid;
    RETURN_IF_FAILED(CLSIDFromProgID(progId, &clsid));
    return CreateInstance(clsid, object);
}

/// A new object of the class named by class id, `ClassInfo` or ProgID; null when it cannot be made.
template <class I, class ClassName>
ComPtr<I> Create(const ClassName& name)
{
    ComPtr<I> object;
    CreateInstance(name, object);
    return object;
}

} // namespace vexal
