/*
 * Makes several commands act as one. Execute and Redo run the members in the order they were
 * appended and Undo runs them backwards, each through RunOnItsSheet, so members may belong to
 * different sheets. A member that fails does not stop the rest, and the group still returns S_OK.
 */
#include "host/commands/command_group.h"

#include "host/commands/context.h"

#include <algorithm>

namespace vexal::host {

HRESULT CommandGroup::Execute(IUnknown* context)
{
    for (const auto& command : commands_)
        RunOnItsSheet(*command, &IDataChangeCommand::Execute, context);
    return S_OK;
}

// The last change is taken back first, so each member finds the state that it left behind.
HRESULT CommandGroup::Undo(IUnknown* context)
{
    for (auto command = commands_.rbegin(); command != commands_.rend(); ++command)
        RunOnItsSheet(**command, &IDataChangeCommand::Undo, context);
    return S_OK;
}

HRESULT CommandGroup::Redo(IUnknown* context)
{
    for (const auto& command : commands_)
        RunOnItsSheet(*command, &IDataChangeCommand::Redo, context);
    return S_OK;
}

HRESULT CommandGroup::get_Chatter(VARIANT_BOOL* chatter)
{
    const auto isChatter = [](const auto& command) {
        return GetValue(*command, &IDataChangeCommand::get_Chatter) != 0;
    };
    return Return(ToVariantBool(std::ranges::all_of(commands_, isChatter)), chatter);
}

HRESULT CommandGroup::get_IsDirtying(VARIANT_BOOL* dirtying)
{
    const auto dirties = [](const auto& command) {
        return GetValue(*command, &IDataChangeCommand::get_IsDirtying) != 0;
    };
    // An empty group dirties nothing, and one dirtying member is enough.
    return Return(ToVariantBool(std::ranges::any_of(commands_, dirties)), dirtying);
}

// Flattens nested groups in order: a group of A and a group of B and C gives A, B, C. An empty
// group gives nothing.
std::vector<ComPtr<IDataChangeCommand>> CommandGroup::CommandsIn(const ComPtr<IDataChangeCommand>& command)
{
    // A group of the host's is one of its own objects, behind the group's interface.
    const auto* group = dynamic_cast<const CommandGroup*>(command.Get());
    if (!group)
        return {command};
    std::vector<ComPtr<IDataChangeCommand>> commands;
    for (const auto& each : group->commands_)
        std::ranges::move(CommandsIn(each), std::back_inserter(commands));
    return commands;
}

HRESULT CommandGroup::Append(IDataChangeCommand* command)
{
    // Null is refused here because the loops over commands_ dereference without a check.
    if (!command)
        return E_POINTER;
    commands_.emplace_back(command);
    return S_OK;
}

} // namespace vexal::host
