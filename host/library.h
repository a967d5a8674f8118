#pragma once

#include "platform/com/guid.h"

#include <vector>

namespace vexal::host {

/// Loads the library from beside the platform layer, and registers it and the host's own classes. Harmless to repeat.
void RegisterLibrary();

/// Whether every object of the library has been released.
bool LibraryCanUnload();

struct RegisteredClass
{
    String progId;
    CLSID clsid;
};

/// The classes in the registry that a library serves and really creates.
std::vector<RegisteredClass> CreatableClasses();

} // namespace vexal::host
