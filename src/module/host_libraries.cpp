#include "module/host_libraries.h"

#include "platform/viewer/environment.h"

namespace vexal {
namespace {

struct ToolkitLibrary
{
    StringView fileName;
    bool needed;
};

constexpr ToolkitLibrary kToolkit[] = {
    {u"qmxcore_wt.1.7.0.dll", true}, {u"korvtk_wt.7.13.601.dll", true}, {u"z3dtk_wt.1.7.1555.dll", false},
    {u"xaml_wt.7.7.0.dll", true},    {u"qmxtk_wt.7.7.0.dll", true},     {u"qmxapp_wt.1.7.0.dll", false},
};

constexpr StringView kNotifications = u"Notifications.dll";

/// Loads `fileName` from the folder of the file `neighbour`, else from the system's folders.
Module LoadBeside(StringView neighbour, StringView fileName)
{
    const Module loaded = Module::Load(String(FolderOf(neighbour)).append(fileName));
    return loaded ? loaded : Module::Load(fileName);
}

/// The path of one of the viewer's modules. Creating the object `progId` brings it into the process if need be.
std::optional<String> PathOfViewerModule(StringView fileName, StringView progId)
{
    if (auto path = PathOfLoadedModule(fileName))
        return path;
    const auto keepsModuleLoaded = Create<IUnknown>(progId);
    return PathOfLoadedModule(fileName);
}

/// A file in the folder in which the notification library should lie.
std::optional<String> LocateNotifications(StringView libraryPath)
{
    // Inside the composite viewer this library lies in or below a folder of that viewer's, the other beside it.
    const std::size_t compositeFolder = FoldCase(libraryPath).find(u"zentrel/");
    if (compositeFolder != String::npos) {
        if (auto path = FindFile(String(libraryPath.substr(0, compositeFolder)).append(kNotifications)))
            return path;
    }
    if (auto path = FindFile(String(FolderOf(libraryPath)).append(kNotifications)))
        return path;
    return PathOfViewerModule(u"CorvaneDll.dll", u"QmxMarlex.QzAboutBox.1");
}

} // namespace

std::vector<Module> LoadToolkitDlls()
{
    std::vector<Module> loaded;
    if (const auto common = PathOfViewerModule(u"QzCommon.dll", IQzToggle::kProgId)) {
        for (const ToolkitLibrary& library : kToolkit) {
            if (library.needed)
                loaded.push_back(LoadBeside(*common, library.fileName));
        }
    }
    return loaded;
}

Module LoadNotificationsDll(StringView libraryPath)
{
    const auto neighbour = LocateNotifications(libraryPath);
    return neighbour ? LoadBeside(*neighbour, kNotifications) : Module();
}

} // namespace vexal
