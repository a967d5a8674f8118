#pragma once

#include "framework/commands/command_impl.h"
#include "platform/geometry/point.h"

namespace vexal {

/// Moves any markup by a distance.
class CMoveCmd : public GeomCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::MoveCmd;

    CMoveCmd() : GeomCommandImpl(MoveCmd_Param_Page) {}

private:
    bool ReadParams(const Params& params) override;
    bool Apply(const CommandContext& context) override;
    void Revert(const CommandContext& context) override;

    bool MoveBy(const CommandContext& context, Point delta, HiddenView::Then then) const;

    Point delta_;
};

/// Null when the command cannot be made.
ComPtr<IDataChangeCommand> MakeMoveCmd(MarkupId id, StringView page, Point delta);

} // namespace vexal
