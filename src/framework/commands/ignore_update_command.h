#pragma once

#include "framework/commands/command_impl.h"

namespace vexal {

/// Goes first in a group to spare the display its update after that step.
class IgnoreUpdateCommand : public IDataChangeCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::IgnoreUpdateCommand;

    IgnoreUpdateCommand() : IDataChangeCommandImpl(Chatter()) {}

private:
    bool ReadParams(const Params&) override { return true; }

    bool Apply(const CommandContext& context) override
    {
        if (const auto viewer = Query<IUpdateSuppression>(context.Get()))
            viewer->SuppressUpdate(VARIANT_TRUE);
        return false; // nothing to undo or redo
    }

    void Revert(const CommandContext&) override {}
};

} // namespace vexal
