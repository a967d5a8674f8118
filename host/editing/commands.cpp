/*
 * Makes a library command from its program id and fills in its parameters in the order given.
 */
#include "host/editing/commands.h"

#include "host/error.h"
#include "platform/com/activation.h"

namespace vexal::host {

ComPtr<IDataChangeCommand> NewCommand(StringView progId, std::span<const std::pair<ParamId, Variant>> params)
{
    auto command = Create<IDataChangeCommand>(progId);
    if (!command)
        throw Error(Quoted(progId) + " is not a command");
    for (const auto& [id, value] : params)
        if (Failed(command->put_Param(id, value)))
            throw Error(Quoted(progId) + " refuses parameter " + std::to_string(id));
    return command;
}

} // namespace vexal::host
