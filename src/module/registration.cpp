/*
 * Writes and removes the registry entries through which COM finds the classes of this library, all
 * below the classes root. Both directions walk the same class table, so a class listed there is
 * registered and unregistered without further code here. Each class refers to one application id
 * and one type library, which are written once per registration.
 */
#include "module/registration.h"

#include "module/class_table.h"
#include "platform/com/server.h"
#include "platform/system/registry.h"

namespace vexal {
namespace {

constexpr StringView kLibraryId = u"{B83F9A17-84EB-4C6C-B314-C3C6C63A35A6}";
constexpr StringView kAppId = u"{B83F9A17-84EB-4c6c-B314-C3C6C63A35A6}"; // the same id, and registered in this spelling
constexpr StringView kAppIdAlias = u"VexalGeometry.DLL";

/// Makes the key `name` with a default value.
RegistryKey WriteKey(const RegistryKey& parent, StringView name, StringView value)
{
    RegistryKey key = parent.Create(name);
    key.SetString({}, value);
    return key;
}

void RegisterAppId(const RegistryKey& root)
{
    const RegistryKey appIds = root.Create(u"AppID");
    WriteKey(appIds, kAppId, u"VexalGeometry");
    appIds.Create(kAppIdAlias).SetString(u"AppID", kAppId);
}

void RegisterComponent(const RegistryKey& root, const ClassInfo& info, StringView path)
{
    const String friendlyName = String(info.name) + u" Object";
    const String clsid = ToString(info.clsid);
    const StringView anyVersion = VersionIndependentProgId(info.progId);

    for (const StringView progId : {info.progId, anyVersion})
        WriteKey(WriteKey(root, progId, friendlyName), u"CLSID", clsid);
    // `Open` relies on the loop above having made this key. CurVer leads a client that knows only
    // the name without a version to the versioned one.
    WriteKey(root.Open(anyVersion), u"CurVer", info.progId);

    const RegistryKey classIds = root.Create(u"CLSID");
    // An earlier registration of the class goes first, so that the key is built anew and not on
    // top of old values.
    classIds.Delete(clsid);
    const RegistryKey key = WriteKey(classIds, clsid, friendlyName);
    key.SetString(u"AppID", kAppId);
    WriteKey(key, u"ProgID", info.progId);
    WriteKey(key, u"VersionIndependentProgID", anyVersion);
    key.Create(u"Programmable");
    // COM creates these objects in a single-threaded apartment and marshals calls from other
    // apartments to it.
    WriteKey(key, u"InprocServer32", path).SetString(u"ThreadingModel", u"apartment");
    WriteKey(key, u"TypeLib", kLibraryId);
}

void RegisterTypeLibrary(const RegistryKey& root, StringView path)
{
    const RegistryKey versions = root.Create(u"TypeLib").Create(kLibraryId);
    // The inner call makes the version key, the outer one the path below it: language 0, which is
    // neutral, then the 32-bit platform.
    WriteKey(WriteKey(versions, u"1.0", u"VexalGeometry 1.0 Type Library"), u"0\\win32", path);
}

} // namespace

void RegisterServer(StringView path)
{
    const RegistryKey root = RegistryKey::ClassesRoot();
    RegisterAppId(root);
    for (const ClassEntry& entry : ClassTable())
        RegisterComponent(root, *entry.info, path);
    RegisterTypeLibrary(root, path);
}

void UnregisterServer()
{
    const RegistryKey root = RegistryKey::ClassesRoot();
    for (const ClassEntry& entry : ClassTable()) {
        root.Delete(entry.info->progId);
        root.Delete(VersionIndependentProgId(entry.info->progId));
        root.Open(u"CLSID").Delete(ToString(entry.info->clsid));
    }
    root.Open(u"TypeLib").Delete(kLibraryId);
    root.Open(u"AppID").Delete(kAppId);
    root.Open(u"AppID").Delete(kAppIdAlias);
}

} // namespace vexal
