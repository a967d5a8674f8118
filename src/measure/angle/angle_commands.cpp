/*
 * Creates and changes angle measurements as commands that can be undone. MakeAngleCmd hands the
 * operator record to a new command, whose ReadParams later refuses to go on without that geometry.
 * Creation builds the model and adds a record on a named page; modification reads and assigns the
 * whole geometry as its state.
 */
#include "measure/angle/angle_commands.h"

#include "framework/environment/resource_strings.h"
#include "framework/model/model_access.h"
#include "interfaces/dimension.h"
#include "interfaces/markup_types.h"
#include "measure/record_name.h"

namespace vexal {

bool CreateMeasureAngleCmd2D::ReadParams(const Params& params)
{
    ReadRecordParams(params);
    return angle_ && ReadAddress(params) && params.Require(Cmd_Param_OverlayLevel, level_);
}

HRESULT CreateMeasureAngleCmd2D::get_AffectedPages(VARIANT* pages)
{
    // With no page read, this succeeds and leaves the output untouched.
    return address_.page.empty() ? S_OK : Guarded([&] { return ReturnVariant(address_.page, pages); });
}

bool CreateMeasureAngleCmd2D::Build(const CommandContext&, IDrawObject2D3& model)
{
    Query<IMeasureAngleData2D>(&model)->SetAngleData(*angle_);
    // Empty on the first build; set once OnRemoving has run, so only a rebuild after that restores
    // the owners.
    if (textOwners_)
        GiveTextOwners(model, *textOwners_);
    return true;
}

void CreateMeasureAngleCmd2D::OnRemoving(const CommandContext&, IDrawObject2D3& model)
{
    textOwners_ = TextOwnersOf(model);
}

/// The record starts with an empty readout name, which the first draw completes.
void CreateMeasureAngleCmd2D::OnPlaced(const CommandContext& context, IDrawObject2D3& model)
{
    if (!IsOnNamedPage())
        return;
    const String name = LoadResourceString(kAngleNameString);
    AddMarkupRecord(context, model,
                    {.type = markup_type::kAngle, .category = u"Dimension", .label = name, .name = name});
    ViewOf(model)->put_UpdateLabel(VARIANT_TRUE);
}

bool ModifyMeasureAngleCmd2D::ReadParams(const Params& params)
{
    // Falls back to a default angle merely to have a value; the return below still refuses a
    // command without geometry.
    wanted_ = angle_.value_or(AngleData());
    return angle_ && ReadAddress(params);
}

AngleData ModifyMeasureAngleCmd2D::StateOf(IDrawObject2D& model) const
{
    const auto geometry = Query<IMeasureAngleData2D>(&model);
    return geometry ? geometry->GetAngleData() : AngleData();
}

void ModifyMeasureAngleCmd2D::Assign(IDrawObject2D& model, const AngleData& angle) const
{
    if (const auto geometry = Query<IMeasureAngleData2D>(&model))
        geometry->SetAngleData(angle);
}

ComPtr<IDataChangeCommand> MakeAngleCmd(const ClassInfo& commandClass, const MeasureAngleOperatorData& data)
{
    // Starts without parameters, as SetOperatorData supplies them.
    auto command = MakeCommand(commandClass, {});
    const auto taker = Query<IMeasureAngleOperator2D>(command);
    return taker && Succeeded(taker->SetOperatorData(data)) ? command : nullptr;
}

} // namespace vexal
