#pragma once

#include "platform/viewer/commands.h"

#include <initializer_list>

namespace vexal::host {

/// A command of the library with those parameters. Throws when there is no such class, or it refuses one.
ComPtr<IDataChangeCommand> NewCommand(StringView progId, std::span<const std::pair<ParamId, Variant>> params);

inline ComPtr<IDataChangeCommand> NewCommand(const ClassInfo& info,
                                             std::initializer_list<std::pair<ParamId, Variant>> params)
{
    return NewCommand(info.progId, params);
}

} // namespace vexal::host
