#pragma once

#include "host/viewer/workspace.h"

namespace vexal::host {

/// Why `command`, which `name` a script line gave, changed nothing, as far as the host can tell by its sheets, their
/// markups and the parameters that the line set; the check list of a wrong line where it cannot tell.
std::string WhyUnchanged(Workspace& workspace, IDataChangeCommand& command, const std::string& name);

} // namespace vexal::host
