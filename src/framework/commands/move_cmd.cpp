/*
 * Moves a markup by a stored distance and undoes that by moving it the opposite way. No position
 * is kept, so Undo works from wherever the markup then stands.
 */
#include "framework/commands/move_cmd.h"

namespace vexal {

bool CMoveCmd::ReadParams(const Params& params)
{
    return ReadAddress(params, MoveCmd_Param_ID, MoveCmd_Param_Page) && params.Require(MoveCmd_Param_DeltaX, delta_.x)
           && params.Require(MoveCmd_Param_DeltaY, delta_.y);
}

bool CMoveCmd::Apply(const CommandContext& context)
{
    return FindAddressed(context) && MoveBy(context, delta_, HiddenView::Then::ShowIt);
}

/// Moves back before the view is hidden, and redraws a callout's part through its callout.
void CMoveCmd::Revert(const CommandContext& context)
{
    const auto model = context.FindMarkup(address_);
    const auto movable = Query<IDrawObjectModify2D>(model);
    if (!movable)
        return;
    // A change of (5, -3) is taken back as (-5, 3).
    movable->Move(-delta_.x, -delta_.y);
    // Ends with the function, at once after it is made, so hiding and showing again is all that it
    // does here.
    const HiddenView redrawn(context, *model, HiddenView::Then::ShowItsCallout);
}

bool CMoveCmd::MoveBy(const CommandContext& context, Point delta, HiddenView::Then then) const
{
    const auto model = context.FindMarkup(address_);
    const auto movable = Query<IDrawObjectModify2D>(model);
    if (!movable)
        return false;
    // Lives until the result of `Move` is known, so the view stays hidden for the whole move.
    const HiddenView hidden(context, *model, then);
    return Succeeded(movable->Move(delta.x, delta.y));
}

ComPtr<IDataChangeCommand> MakeMoveCmd(MarkupId id, StringView page, Point delta)
{
    return MakeCommand(classes::MoveCmd, {{MoveCmd_Param_ID, id},
                                          {MoveCmd_Param_Page, page},
                                          {MoveCmd_Param_DeltaX, delta.x},
                                          {MoveCmd_Param_DeltaY, delta.y}});
}

} // namespace vexal
