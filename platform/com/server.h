#pragma once

#include "platform/com/class_factory.h"

/// How classes become known to `CoCreateInstance`: a library exports the four entry points, a program registers its
/// factories directly.
namespace vexal {

extern "C" {
/// Hands out the factory of one of the library's classes.
HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object);
/// S_OK when no object of the library is alive and no factory is locked, else S_FALSE.
HRESULT DllCanUnloadNow();
/// Writes the library's classes into the registry, or removes them.
HRESULT DllRegisterServer();
HRESULT DllUnregisterServer();
}

/// Makes `progId` a name, or one more name, of the class `clsid`.
void RegisterProgId(StringView progId, const CLSID& clsid);

/// `progId` without its version: "VexalGeometry.Tag" for "VexalGeometry.Tag.1".
constexpr StringView VersionIndependentProgId(StringView progId)
{
    const std::size_t last = progId.find_last_not_of(u"0123456789");
    return last != StringView::npos && progId[last] == u'.' ? progId.substr(0, last) : progId;
}

/// Serves a class from `factory`, under its ProgID with and without the version, in place of any library.
void RegisterClassObject(const ClassInfo& info, ComPtr<IClassFactory> factory);
void RevokeClassObject(const ClassInfo& info);

/// Serves the program's own class `T`.
template <class T>
void RegisterClass(const ClassInfo& info = T::kClass)
{
    RegisterClassObject(info, &ClassFactory<T>::Instance());
}

/// Lets go of the libraries that were loaded to create objects and now say that they can be unloaded.
void CoFreeUnusedLibraries();

} // namespace vexal
