#pragma once

#include "platform/system/modules.h"

#include <vector>

/// The viewer's own libraries, which this one keeps in the process for as long as it is there itself. A viewer that
/// has them built in ships none of these files; what cannot be found is left out without a word.
namespace vexal {

/// The toolkit libraries, from the folder of the viewer's common components.
std::vector<Module> LoadToolkitDlls();

/// The notification library, from near `libraryPath` or else from the viewer's folder.
Module LoadNotificationsDll(StringView libraryPath);

} // namespace vexal
