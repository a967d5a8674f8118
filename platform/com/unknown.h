#pragma once

#include "platform/com/guid.h"
#include "platform/com/hresult.h"

namespace vexal {

/// The root of every interface: identity and lifetime.
struct IUnknown
{
    static constexpr IID kIid = Guid(u"{00000000-0000-0000-C000-000000000046}");

    /// Hands out the object's interface `iid` with a reference, or null and E_NOINTERFACE.
    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

/// How an interface names the one it extends, so that an object which answers it answers that one too.
template <class Interface>
struct Extends : Interface
{
    using Extended = Interface;
};

/// Makes the objects of one class.
struct IClassFactory : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{00000001-0000-0000-C000-000000000046}");

    /// With an `outer` object the new one is aggregated into it, and `iid` must be IUnknown's.
    virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
    /// Keeps the module loaded until the matching call with false.
    virtual HRESULT LockServer(bool lock) = 0;
};

/// The names under which a component class is registered.
struct ClassInfo
{
    StringView name;
    CLSID clsid;
    StringView progId; ///< with its version: "VexalGeometry.Rectangle2D.1"
};

struct IProvideClassInfo : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{B196B283-BAB4-101A-B69C-00AA00341D07}");

    /// The description of the object's class, valid while its module is loaded.
    virtual HRESULT GetClassInfo(const ClassInfo** info) = 0;
};

struct ISupportErrorInfo : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{DF0B3D60-548F-101B-8E65-08002B2BD119}");

    /// S_OK when failures of the interface `iid` may come with a description, else S_FALSE.
    virtual HRESULT InterfaceSupportsErrorInfo(const IID& iid) = 0;
};

} // namespace vexal
