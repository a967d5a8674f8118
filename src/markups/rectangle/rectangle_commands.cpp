/*
 * Turns command parameters into a box and puts that box on a rectangle, for a new model as for an
 * existing one. Both commands read through ReadBox and write through GiveBox, so the two accept
 * the same forms of input. For a new rectangle, ReadParams fills the fields that Build and
 * OnPlaced use later. MakeModifyRectangleCmd is the sending side and must name every value that
 * ReadBox requires.
 */
#include "markups/rectangle/rectangle_commands.h"

#include "framework/commands/corner_params.h"

namespace vexal {
namespace {

bool ReadBox(const Params& params, Box& box)
{
    // Corners win when both forms are given.
    if (HasCornerParams(params))
        return ReadCornerParams(params, box);
    // The chain stops at the first missing value, so the box may be partly filled when
    // ReadCornersGivenAmiss gets its turn. Without Height, for example, Width has already been
    // read.
    return (params.Require(RectangleCmd_Param_Width, box.width) && params.Require(RectangleCmd_Param_Height, box.height)
            && params.Require(RectangleCmd_Param_CenterX, box.centre.x)
            && params.Require(RectangleCmd_Param_CenterY, box.centre.y)
            && params.Require(RectangleCmd_Param_Rotation, box.rotation))
           || ReadCornersGivenAmiss(params, box);
}

} // namespace

void GiveBox(IRectangle2DModify2& rectangle, const PivotedBox& state)
{
    rectangle.put_Width(state.box.width);
    rectangle.put_Height(state.box.height);
    state.Place(rectangle);
}

bool CCreateRectangleCmd::ReadParams(const Params& params)
{
    if (!ReadAddress(params) || !ReadLevel(params) || !ReadBox(params, box_))
        return false;

    ReadRecordParams(params);
    // From here on a missing value gets a default instead of failing: no cloud, visible, square
    // corners and an empty type.
    cloud_ = params.ShortInteger(RectangleCmd_Param_Cloud).value_or(0);
    visible_ = params.Flag(Cmd_Param_Visible).value_or(VARIANT_TRUE);
    rounded_ = params.Flag(RectangleCmd_Param_Rounded).value_or(VARIANT_FALSE);
    markupType_ = params.Text(Cmd_Param_MarkupType).value_or(u"");
    // Needs markupType_, so the type has to be read before it.
    isMarkup_ = ReadIsMarkup(params, Cmd_Param_IsMarkup, markupType_);
    if (!HasCornerParams(params)) {
        // The rectangle's own flag overrides the general one read above: a general false with an
        // own true gives a visible rectangle. With corners only the general flag counts.
        visible_ = params.Flag(RectangleCmd_Param_Visible).value_or(visible_);
        KeepParamsAsRead();
    }
    return true;
}

bool CCreateRectangleCmd::Build(const CommandContext&, IDrawObject2D3& model)
{
    const auto curve = Query<ICurve2D2>(&model);
    const auto rectangle = Query<IRectangle2DModify2>(&model);
    GiveBox(*rectangle, {box_});
    rectangle->put_Rounded(rounded_);
    curve->put_Cloud(cloud_);
    curve->put_Visible(visible_);
    model.put_MarkupType(Bstr(markupType_));
    model.put_IsMarkup(isMarkup_);
    return true;
}

void CCreateRectangleCmd::OnPlaced(const CommandContext& context, IDrawObject2D3& model)
{
    // The label is given inside this branch, so a rectangle without a record gets none here. The
    // type serves as the record's category and as the base of the label too.
    if (GetsARecord(isMarkup_))
        AddMarkupRecord(context, model,
                        {.type = markupType_, .category = markupType_, .label = GiveLabel(model, markupType_)});
}

bool CModifyRectangleCmd::ReadParams(const Params& params)
{
    // Fills only the box of wanted_; the parameters read here name no pivot.
    return ReadAddress(params) && ReadBox(params, wanted_.box);
}

void CModifyRectangleCmd::Assign(IRectangle2D& model, const PivotedBox& state) const
{
    // A model without the modifying interface is left unchanged.
    if (const auto rectangle = Query<IRectangle2DModify2>(&model))
        GiveBox(*rectangle, state);
}

ComPtr<IDataChangeCommand> MakeModifyRectangleCmd(const VARIANT& id, const VARIANT& page, const Box& box)
{
    // The rotation is sent even when it is 0, because ReadBox takes the size and centre form only
    // with all five values present.
    return MakeCommand(classes::ModifyRectangleCmd, {{Cmd_Param_ID, Variant(id)},
                                                     {Cmd_Param_Page, Variant(page)},
                                                     {RectangleCmd_Param_Width, box.width},
                                                     {RectangleCmd_Param_Height, box.height},
                                                     {RectangleCmd_Param_CenterX, box.centre.x},
                                                     {RectangleCmd_Param_CenterY, box.centre.y},
                                                     {RectangleCmd_Param_Rotation, box.rotation}});
}

} // namespace vexal
