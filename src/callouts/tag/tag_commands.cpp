/*
 * Reads a tag's figure from command parameters and writes it to the model, for creating a tag as
 * well as for changing one. Both commands share ReadFigure, which takes either two corners or a
 * width and a centre, and GiveFigure, which sets the result. MakeModifyTagCmd packs a figure in
 * the width and centre form.
 */
#include "callouts/tag/tag_commands.h"

#include "framework/commands/corner_params.h"

namespace vexal {
namespace {

/// A tag is square, so of two corners only the distance across counts.
bool ReadFigure(const Params& params, TagFigure& figure)
{
    // The type is needed in either form, since corners say nothing of it.
    if (!params.Require(TagCmd_Param_Type, figure.type))
        return false;
    if (!HasCornerParams(params)) {
        // The chain stops at the first parameter that is missing, and only then does
        // ReadCornersGivenAmiss decide the answer.
        Box frame;
        return (params.Require(TagCmd_Param_Width, figure.width)
                && params.Require(TagCmd_Param_CenterX, figure.centre.x)
                && params.Require(TagCmd_Param_CenterY, figure.centre.y))
               || ReadCornersGivenAmiss(params, frame);
    }

    Box frame;
    if (!ReadCornerParams(params, frame))
        return false;
    figure.centre = frame.centre;
    // A frame 3 wide and 2 high makes a tag of width 3 about the frame's centre.
    figure.width = frame.width;
    return true;
}

} // namespace

void GiveFigure(ITagModify& tag, const TagFigure& figure)
{
    tag.put_Width(figure.width);
    tag.put_Type(figure.type);
    tag.put_Center(figure.centre.x, figure.centre.y);
}

bool CCreateTagCmd::ReadParams(const Params& params)
{
    if (!ReadAddress(params) || !params.RequireText(Cmd_Param_Page) || !params.Require(Cmd_Param_OverlayLevel, level_)
        || !ReadFigure(params, figure_))
        return false;
    // A command that does not mention visibility makes a visible tag.
    visible_ = params.Flag(Cmd_Param_Visible).value_or(VARIANT_TRUE);
    if (!HasCornerParams(params))
        KeepParamsAsRead();
    return true;
}

bool CCreateTagCmd::Build(const CommandContext&, IDrawObject2D3& model)
{
    GiveFigure(*Query<ITagModify>(&model), figure_);
    return true;
}

bool CModifyTagCmd::ReadParams(const Params& params)
{
    return ReadAddress(params) && params.RequireText(Cmd_Param_Page) && ReadFigure(params, wanted_);
}

void CModifyTagCmd::Assign(ITag& model, const TagFigure& figure) const
{
    // The model arrives by its reading interface; the setters are on ITagModify.
    if (const auto tag = Query<ITagModify>(&model))
        GiveFigure(*tag, figure);
}

ComPtr<IDataChangeCommand> MakeModifyTagCmd(const VARIANT& id, const VARIANT& page, const TagFigure& figure)
{
    return MakeCommand(classes::ModifyTagCmd, {{Cmd_Param_ID, Variant(id)},
                                               {Cmd_Param_Page, Variant(page)},
                                               {TagCmd_Param_Width, figure.width},
                                               {TagCmd_Param_CenterX, figure.centre.x},
                                               {TagCmd_Param_CenterY, figure.centre.y},
                                               {TagCmd_Param_Type, figure.type}});
}

} // namespace vexal
