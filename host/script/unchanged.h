#pragma once

#include "platform/viewer/commands.h"

#include <optional>
#include <string>

namespace vexal::host {

/// A command of the library that could have acted and did not; chatter need not act, and the host's own always do.
bool MadeNothing(IDataChangeCommand& command);

/// Why `command`, which `name` a script line gave, changed nothing: the cause that the library noted, in words, or
/// else what the host saw that may be wrong and the check list of a wrong line.
std::string WhyUnchanged(IDataChangeCommand& command, const std::string& name);
/// The cause that the library noted for a command that changed nothing, in words; none where it noted none.
std::optional<std::string> CauseOfNothing(IDataChangeCommand& command);

class Workspace;

/// Why a markup that `command`, of that ProgID, made is listed on no sheet, and so is neither seen in a list nor
/// saved; empty where every markup that it made is listed, or is a part of one that is.
std::string WhyUnlisted(Workspace& workspace, IDataChangeCommand& command, StringView progId);

} // namespace vexal::host
