/*
 * Holds the entry points through which COM obtains factories, asks about unloading and has the
 * library registered. The reference theModule makes start-up happen at load, and serving a class
 * or registering depends on its success.
 */
#include "module/class_table.h"
#include "module/geometry_module.h"
#include "module/registration.h"
#include "platform/com/server.h"

#include <algorithm>

namespace vexal {
namespace {

/// Starts the library up while it is being loaded.
const CVexalGeometryModule& theModule = CVexalGeometryModule::Instance();

} // namespace

HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object)
{
    RETURN_IF_FAILED(Return(nullptr, object));
    if (!theModule.IsInitialised())
        return E_UNEXPECTED;

    const auto table = ClassTable();
    const auto entry = std::ranges::find(table, clsid, [](const ClassEntry& each) { return each.info->clsid; });
    return entry == table.end() ? CLASS_E_CLASSNOTAVAILABLE : entry->factory().QueryInterface(iid, object);
}

HRESULT DllCanUnloadNow()
{
    // S_FALSE keeps the library in the process while any module lock is held.
    return moduleLockCount > 0 ? S_FALSE : S_OK;
}

HRESULT DllRegisterServer()
{
    if (!theModule.IsInitialised())
        return E_UNEXPECTED;
    return Guarded([] {
        RegisterServer(theModule.Path());
        return S_OK;
    });
}

HRESULT DllUnregisterServer()
{
    // Needs neither the module's path nor its resources, so it also runs after a failed start-up.
    return Guarded([] {
        UnregisterServer();
        return S_OK;
    });
}

} // namespace vexal
