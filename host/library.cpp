/*
 * Registers the host's own classes and those of the geometry library, and asks that library and
 * the registry about them. Requests to the library go through `Call`, which loads it on first use
 * and throws if the entry point cannot be had.
 */
#include "host/library.h"

#include "host/canvas/select_canvas.h"
#include "host/commands/command_group.h"
#include "host/commands/receiver.h"
#include "host/document/collection.h"
#include "host/error.h"
#include "host/text/text_wrapper.h"
#include "host/viewer/environment.h"
#include "interfaces/classes.h"
#include "interfaces/selection_id.h"
#include "platform/com/server.h"
#include "platform/system/modules.h"
#include "platform/system/registry.h"
#include "platform/system/services.h"

namespace vexal::host {
namespace {

HRESULT Call(const char* entryPoint)
{
    // Both statics are set once, so later calls use the same loaded module, and a failed load is
    // not tried again.
    static const String path = String(FolderOf(PathOfModuleHolding(&Services()))) + u"libVexalGeometry.so";
    static const Module library = Module::Load(path);
    auto* function = library ? library.Find<HRESULT()>(entryPoint) : nullptr;
    if (!function)
        throw Error("cannot load " + Quoted(path));
    return function();
}

template <class... Classes>
void RegisterClasses()
{
    (RegisterClass<Classes>(), ...);
}

} // namespace

void RegisterLibrary()
{
    RegisterClasses<Collection, CommandGroup, Environment, Receiver, RedoCommand, SelectCanvas, TextPhrase, TextWrapper,
                    Toggle, Transmitter, UndoCommand>();
    if (Failed(Call("DllRegisterServer")))
        throw Error("cannot register the library");
    RegisterProgId(kEditorSelectionIdProgId, classes::SelectionID.clsid);
}

bool LibraryCanUnload()
{
    // By COM's convention S_OK means that nothing is in use any more, and S_FALSE that something
    // still is.
    return Call("DllCanUnloadNow") == S_OK;
}

std::vector<RegisteredClass> CreatableClasses()
{
    std::vector<RegisteredClass> found;
    const RegistryKey all = RegistryKey::ClassesRoot().Open(u"CLSID");
    for (const String& name : all.SubKeyNames()) {
        const RegistryKey key = all.Open(name);
        const auto clsid = ParseGuid(name);
        // The object is made only as a test and released at once. A class without a ProgID is
        // listed with an empty one.
        if (clsid && key.Open(u"InprocServer32") && Create<IUnknown>(*clsid))
            found.push_back({key.Open(u"ProgID").GetString().value_or(u""), *clsid});
    }
    return found;
}

} // namespace vexal::host
