#pragma once

#include "platform/com/com_object.h"

namespace vexal {

/// The factory of the class `T`. There is one for the life of its module, so references to it count for nothing.
template <class T>
class ClassFactory final : public IClassFactory
{
public:
    static IClassFactory& Instance()
    {
        static ClassFactory factory;
        return factory;
    }

    HRESULT QueryInterface(const IID& iid, void** object) override
    {
        const bool answers = iid == IClassFactory::kIid || iid == IUnknown::kIid;
        RETURN_IF_FAILED(Return(answers ? static_cast<IClassFactory*>(this) : nullptr, object));
        return answers ? S_OK : E_NOINTERFACE;
    }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }

    HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override
    {
        return ComObject<T>::Create(outer, iid, object);
    }

    HRESULT LockServer(bool lock) override
    {
        moduleLockCount += lock ? 1 : -1;
        return S_OK;
    }
};

} // namespace vexal
