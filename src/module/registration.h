#pragma once

#include "platform/com/strings.h"

namespace vexal {

/// Writes the keys of the application id, of every class and of the type library, for the library at `path`.
void RegisterServer(StringView path);

/// Removes those keys, but not the shared keys that hold them.
void UnregisterServer();

} // namespace vexal
