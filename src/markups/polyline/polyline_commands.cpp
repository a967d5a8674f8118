#include "markups/polyline/polyline_commands.h"

#include "framework/control/pending_label.h"
#include "framework/environment/resource_strings.h"
#include "interfaces/dimension.h"
#include "interfaces/markup_types.h"
#include "markups/polyline/polyline_template.h"

namespace vexal {
namespace {

struct Measurement
{
    PolylineKind kind;
    const ClassInfo& model;
    StringView markupType;
};

constexpr Measurement kMeasurements[] = {
    {PolylineKind_Length, classes::Length2D, markup_type::kLength},
    {PolylineKind_SumOfLengths, classes::SumLength2D, markup_type::kSumOfLengths},
    {PolylineKind_Area, classes::Area2D, markup_type::kArea},
};

const Measurement* MeasurementOf(int kind)
{
    const auto* found = std::ranges::find(kMeasurements, kind, &Measurement::kind);
    return found == std::end(kMeasurements) ? nullptr : found;
}

bool ReadPageAndPoints(const Params& params, std::vector<Point>& points)
{
    std::span<const double> coordinates;
    if (!params.Require(PolylineCmd_Param_Points, coordinates))
        return false;
    points = PointsFrom(coordinates);
    return params.RequireText(PolylineCmd_Param_Page);
}

constexpr std::size_t kLengthPoints = 3;

/// A length's third point is where the reviewer has put its label when it is given three points, whether or not a
/// lone number follows them.
bool PlacesLabel(std::span<const double> coordinates)
{
    return coordinates.size() / 2 == kLengthPoints;
}

/// Whether a length has a label that the reviewer placed once it is given `points`: when it had one, and when they
/// put its label elsewhere than a drag of its ends would carry it.
bool KeepsPlacedLabel(IPolyline2D& model, std::span<const Point> points)
{
    const auto state = Query<IDimensionState>(&model);
    LONG placed = 0;
    if (!state || Failed(state->get_NewVersion(&placed)))
        return false;
    VARIANT_BOOL moved = VARIANT_FALSE;
    if (placed == 0 && points.size() == kLengthPoints)
        state->IsLabelPlacedBy(points[0].x, points[0].y, points[1].x, points[1].y, points[2].x, points[2].y, &moved);
    return placed != 0 || moved == VARIANT_TRUE;
}

} // namespace

bool CCreatePolyline2DCmd::ReadParams(const Params& params)
{
    if (!ReadAddress(params, PolylineCmd_Param_ID, PolylineCmd_Param_Page) || !ReadPageAndPoints(params, points_)
        || !ReadLevel(params, PolylineCmd_Param_OverlayLevel))
        return false;

    ReadRecordParams(params);
    params.ReadShort(PolylineCmd_Param_Cloud, cloud_);
    params.ReadShort(PolylineCmd_Param_Kind, kind_);
    params.ReadShort(PolylineCmd_Param_Role, role_);
    params.Read(PolylineCmd_Param_Rotation, rotation_);
    params.Read(Cmd_Param_MarkupType, markupType_);
    visible_ = params.Flag(PolylineCmd_Param_Visible).value_or(VARIANT_TRUE);
    isSketch_ = params.Flag(PolylineCmd_Param_IsSketch).value_or(VARIANT_FALSE);
    doAddLabel_ = params.Flag(PolylineCmd_Param_DoAddLabel).value_or(VARIANT_TRUE);
    isMarkup_ = ReadIsMarkup(params, Cmd_Param_IsMarkup, markupType_);
    placesLabel_ = PlacesLabel(*params.Numbers(PolylineCmd_Param_Points));
    KeepParamsAsRead();
    return true;
}

const ClassInfo& CCreatePolyline2DCmd::ModelClass() const
{
    const Measurement* measurement = MeasurementOf(kind_);
    return measurement ? measurement->model : classes::Polyline2D;
}

bool CCreatePolyline2DCmd::Build(const CommandContext&, IDrawObject2D3& model)
{
    const auto polyline = Query<IPolyline2D>(&model);
    const auto changing = Query<IPolyline2DModify>(&model);
    GivePoints(*polyline, points_);
    if (kind_ == PolylineKind_Length && placesLabel_)
        Query<IDimension2D2>(&model)->put_NewVersion(1);

    const Point centre = MiddleOf(points_);
    changing->put_Center(centre.x, centre.y);
    TurnAbout(*polyline, rotation_, centre);
    changing->put_IsSketch(isSketch_);
    polyline->put_Cloud(cloud_);
    polyline->put_Visible(visible_);
    model.put_DoAddLabel(doAddLabel_);
    model.put_MarkupType(Bstr(markupType_));
    if (const auto part = Query<IPolyline2DRole>(&model))
        part->put_Polyline2DRole(static_cast<Polyline2DRole>(role_));
    if (textOwners_)
        GiveTextOwners(model, *textOwners_);
    return true;
}

void CCreatePolyline2DCmd::OnPlaced(const CommandContext& context, IDrawObject2D3& model)
{
    if (!GetsARecord(isMarkup_) || doAddLabel_ != VARIANT_TRUE)
        return;

    const String label =
        markupType_.empty() ? LoadResourceString(kMeasurementNameString) : GiveLabel(model, markupType_);
    if (const Measurement* measurement = MeasurementOf(kind_)) {
        model.put_MarkupType(Bstr(measurement->markupType));
        // Its first draw names it after its readout, and labels it so too unless it was given a label.
        const String name = LoadResourceString(kMeasurementNameString);
        AddMarkupRecord(context, model, {measurement->markupType, u"Dimension", label_.empty() ? name : label, name});
    } else {
        AddMarkupRecord(context, model, {markupType_, markupType_, label});
    }
    model.put_IsMarkup(isMarkup_);
    ViewOf(model)->put_UpdateLabel(VARIANT_TRUE);
}

/// A redo makes the measurement anew, and its views have to know who wrote the record's texts that it brings back.
void CCreatePolyline2DCmd::OnRemoving(const CommandContext&, IDrawObject2D3& model)
{
    textOwners_ = TextOwnersOf(model);
}

bool CModifyPolylineCmd::ReadParams(const Params& params)
{
    wanted_.rotation = params.Number(PolylineCmd_Param_Rotation).value_or(0);
    wanted_.format = CreateObjectFormatProperties();
    wanted_.format->ReadChangeParams(this);
    if (GetValue(*wanted_.format, &FormatProperties::GetCount) == 0)
        wanted_.format = nullptr;
    return ReadAddress(params, PolylineCmd_Param_ID, PolylineCmd_Param_Page)
           && ReadPageAndPoints(params, wanted_.points);
}

PolylineState CModifyPolylineCmd::StateOf(IPolyline2D& model) const
{
    std::optional<bool> labelPlaced;
    LONG placed = 0;
    if (const auto state = Query<IDimensionState>(&model); state && Succeeded(state->get_NewVersion(&placed)))
        labelPlaced = placed != 0;
    return {PointsOf(model), AngleOf(model), CentreOf(model), wanted_.format ? FormatOf(model).Clone() : nullptr,
            labelPlaced};
}

void CModifyPolylineCmd::Assign(IPolyline2D& model, const PolylineState& state) const
{
    // The reviewer has placed a length's label when it moves, or is given, while both measured points stay; a drag
    // of an end carries the label along and leaves it as placed, or unplaced, as it was. That is settled once, when
    // the command first acts, so that a redo gives back the very same state whatever the model holds by then.
    const auto dimension = Query<IDimension2D2>(&model);
    std::optional<bool> labelPlaced = state.labelPlaced;
    if (dimension && !labelPlaced && &state == &wanted_) {
        if (!settledLabelPlaced_)
            settledLabelPlaced_ = KeepsPlacedLabel(model, state.points);
        labelPlaced = settledLabelPlaced_;
    }
    if (dimension && labelPlaced)
        dimension->put_NewVersion(*labelPlaced ? 1 : 0);

    const auto changing = Query<IDrawObjectModify2D>(&model);
    const Point centre = state.centre.value_or(CentreOf(model));
    changing->put_Center(centre.x, centre.y);
    TurnAbout(model, state.rotation, centre);
    GivePoints(model, state.points);

    if (state.format) {
        FormatOf(model).Adopt(*state.format->Clone());
        if (const auto callout = CalloutOf(model))
            FormatOf(model).SetBase(&FormatOf(*callout));
    }
}

} // namespace vexal
