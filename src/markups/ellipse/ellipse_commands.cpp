/*
 * Turns command parameters into an ellipse, and a box into command parameters. Both commands read
 * their shape through ReadShape, from corners or from radii, centre and rotation. Creating then
 * fills the new model in Build and adds its record in OnPlaced; modifying reads a state with
 * StateOf and writes one with Assign. MakeEllipseCmd packs a box in the radius form that ReadShape
 * takes.
 */
#include "markups/ellipse/ellipse_commands.h"

#include "framework/commands/corner_params.h"
#include "interfaces/markup_types.h"

namespace vexal {
namespace {

/// The radii as given, with the box that they fill; the box's sizes pass the largest double where twice a radius does.
bool ReadShape(const Params& params, Box& box, double& major, double& minor)
{
    // Corners outrank radii when both are given, and bad corners fail without a look at the radii.
    // A box of 6 by 4 gives radii of 3 and 2.
    if (HasCornerParams(params)) {
        if (!ReadCornerParams(params, box))
            return false;
        major = box.width / 2;
        minor = box.height / 2;
        return true;
    }
    const auto givenMajor = params.Number(EllipseCmd_Param_MajorRadius);
    const auto givenMinor = params.Number(EllipseCmd_Param_MinorRadius);
    major = givenMajor.value_or(0);
    minor = givenMinor.value_or(0);
    box.width = 2 * major;
    box.height = 2 * minor;
    return (givenMajor && givenMinor && IsFinite({major, minor})
            && params.Require(EllipseCmd_Param_CenterX, box.centre.x)
            && params.Require(EllipseCmd_Param_CenterY, box.centre.y)
            && params.Require(Cmd_Param_Rotation, box.rotation))
           || ReadCornersGivenAmiss(params, box);
}

/// A new ellipse needs a box that holds twice its radii.
bool ReadBox(const Params& params, Box& box)
{
    double major = 0;
    double minor = 0;
    // A radius of 1e308 is finite but its double is not, so creating stops here, while modifying
    // calls ReadShape directly and accepts it.
    return ReadShape(params, box, major, minor) && IsFinite({box.width, box.height});
}

// In the radius form the ellipse's own flag outranks the common one; with corners only the common
// flag counts. With neither given, the answer is visible.
VARIANT_BOOL ReadVisible(const Params& params)
{
    const VARIANT_BOOL visible = params.Flag(Cmd_Param_Visible).value_or(VARIANT_TRUE);
    return HasCornerParams(params) ? visible : params.Flag(EllipseCmd_Param_Visible).value_or(visible);
}

void GiveBox(IUnknown& model, const PivotedBox& state)
{
    const auto ellipse = Query<IEllipse2DModify>(&model);
    ellipse->put_MajorRadius(state.box.width / 2);
    ellipse->put_MinorRadius(state.box.height / 2);
    state.Place(*ellipse);
}

} // namespace

bool CCreateEllipse2DCmd::ReadParams(const Params& params)
{
    if (!ReadAddress(params) || !ReadLevel(params) || !ReadBox(params, box_))
        return false;
    ReadRecordParams(params);
    visible_ = ReadVisible(params);
    if (!HasCornerParams(params))
        KeepParamsAsRead();
    return true;
}

bool CCreateEllipse2DCmd::Build(const CommandContext&, IDrawObject2D3& model)
{
    GiveBox(model, {box_});
    // What a new markup is. The attributes of a copy, handed over next, may say otherwise, as a stamp's do.
    if (IsOnNamedPage()) {
        model.put_MarkupType(Bstr(markup_type::kEllipse));
        model.put_IsMarkup(VARIANT_TRUE);
    }
    return Succeeded(Query<ICurve2D2>(&model)->put_Visible(visible_));
}

// IsMarkup is read back from the model because a copy's attributes may have replaced the value
// that Build set.
void CCreateEllipse2DCmd::OnPlaced(const CommandContext& context, IDrawObject2D3& model)
{
    using markup_type::kEllipse;
    // A copy of an ellipse that is no markup gets a record only when it had one.
    if (!IsOnNamedPage() || (GetValue(model, &IDrawObject2D::get_IsMarkup) != VARIANT_TRUE && !NamesARecord()))
        return;
    AddMarkupRecord(context, model, {kEllipse, kEllipse, GiveLabel(model, kEllipse)});
}

bool CModifyEllipse2DCmd::ReadParams(const Params& params)
{
    // Without a visibility flag this is ShowIt, so a hidden ellipse stays hidden only when the
    // parameters say so.
    afterChange_ = ReadVisible(params) == VARIANT_TRUE ? HiddenView::Then::ShowIt : HiddenView::Then::LeaveItHidden;
    return ReadAddress(params) && ReadShape(params, wanted_.placed.box, wanted_.major, wanted_.minor);
}

EllipseState CModifyEllipse2DCmd::StateOf(IEllipse2D& model) const
{
    return {PivotedBox::Of(model), GetValue(model, &IEllipse2D::get_MajorRadius),
            GetValue(model, &IEllipse2D::get_MinorRadius)};
}

// The radii come from the state's own fields, not from half its box: a radius of 1e308 whose box
// width was cut to about 1.8e308 would come back as 0.9e308.
void CModifyEllipse2DCmd::Assign(IEllipse2D& model, const EllipseState& state) const
{
    const auto ellipse = Query<IEllipse2DModify>(&model);
    ellipse->put_MajorRadius(state.major);
    ellipse->put_MinorRadius(state.minor);
    state.placed.Place(*ellipse);
}

// The box holds full sizes, hence the halving. A caller that knows the exact radii sets these two
// parameters again afterwards, as CreateCommandFor and CreateModifyCmd do.
ComPtr<IDataChangeCommand> MakeEllipseCmd(const ClassInfo& commandClass, const VARIANT& id, const VARIANT& page,
                                          const Box& box)
{
    return MakeCommand(commandClass, {{Cmd_Param_ID, Variant(id)},
                                      {Cmd_Param_Page, Variant(page)},
                                      {EllipseCmd_Param_MajorRadius, box.width / 2},
                                      {EllipseCmd_Param_MinorRadius, box.height / 2},
                                      {EllipseCmd_Param_CenterX, box.centre.x},
                                      {EllipseCmd_Param_CenterY, box.centre.y},
                                      {Cmd_Param_Rotation, box.rotation}});
}

} // namespace vexal
