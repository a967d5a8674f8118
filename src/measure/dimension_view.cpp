/*
 * Draws measurements that are lists of points and keeps each record's name in step with the
 * readout. A draw turns the overlay as the model is turned, lets the derived view draw and
 * measure, then hands the readout over for naming. Measuring applies the sheet's scale and settles
 * the units before the text is formatted. The display unit and scale unit name of the last draw
 * stay in the view, because noticing a change of units and recognising an earlier readout depend
 * on them.
 */
#include "measure/dimension_view.h"

#include "framework/control/pending_label.h"
#include "framework/editor_access.h"
#include "framework/model/model_access.h"
#include "framework/model/point_list.h"
#include "framework/view/pen.h"
#include "interfaces/dimension.h"
#include "markups/polyline/polyline_view.h"
#include "measure/readout_font.h"
#include "measure/readout_form.h"
#include "measure/record_name.h"
#include "platform/renderer/scene.h"

namespace vexal {

SheetSettings* CDimension2DView::Settings() const
{
    QzVexalSection* sheet = CurrentSheet(editor_);
    return sheet ? sheet->GetSheetSettings() : nullptr;
}

ComPtr<IMarkupRecord> CDimension2DView::Record() const
{
    return page_.empty() ? nullptr : FindRecord(editor_, page_, IdOf(Model<IDrawObject2D>().Get()));
}

ComPtr<IMarkupRecord> CDimension2DView::RecordToRename(const String& readout, int prefix)
{
    // Cleared before the record is looked up, so a request that NoteUnitsChanged raised during
    // this draw ends here for a drag clone too.
    updateLabel_ = VARIANT_FALSE;
    const auto record = Record();
    if (!record)
        return nullptr;
    ReadoutNaming naming = Naming(prefix);
    const bool outdated = naming.Outdates(*record, readout);
    // Stored even when the name is up to date, since every call builds a new ReadoutNaming from
    // the owners that the model holds.
    Keep(naming);
    return outdated ? record : nullptr;
}

void CDimension2DView::Rename(IMarkupRecord& record, int prefix, StringView readout)
{
    ReadoutNaming naming = Naming(prefix);
    naming.Renew(record, readout);
    Keep(naming);
}

ReadoutNaming CDimension2DView::Naming(int prefix) const
{
    TextOwners owners;
    if (const auto state = Model<IDimensionState>())
        state->get_TextOwners(&owners);
    // The callback captures this view, so the naming must not outlive it; the callers keep it as a
    // local.
    return ReadoutNaming(owners, prefix, [this](StringView text) { return ReadsAsReadout(text); });
}

void CDimension2DView::Keep(const ReadoutNaming& naming) const
{
    if (const auto state = Model<IDimensionState>())
        state->put_TextOwners(naming.Owners());
}

HRESULT PointListDimensionView::Draw(VexalOverlay& overlay)
{
    const auto model = Model<IPolyline2D>();
    const auto points = model ? PointsOf(*model) : std::vector<Point>();
    // Guarantees the two points that Drawing promises; the readers below take the first one
    // without checking.
    if (points.size() < 2)
        return E_FAIL;
    if (const DrawnTurn turn = DrawnTurn::Of(*model); turn.degrees != 0)
        overlay.SetMatrixInchRotateAround(turn.degrees, turn.centre);

    const Drawing drawing{overlay, *model, FormatOf(*model), points};
    const Readout readout = DrawMeasurement(drawing);
    if (!readout.text.empty()) {
        HandOver(drawing, readout);
        return S_OK;
    }
    // A drag clone that reads nothing here must not leave what it read at an earlier position pending: the end of
    // the drag would name the markup after a shape that it no longer has.
    if (page_.empty())
        GetPendingLabelInfo().readout.clear();
    // An empty readout still goes through the comparison, so a name made from an earlier readout
    // does not stay behind.
    if (const auto record = RecordToRename(readout.text, kMeasurementNameString))
        Rename(*record, kMeasurementNameString, readout.text);
    return S_OK;
}

Readout PointListDimensionView::ReadLength(const Drawing& drawing, std::span<const Point> path)
{
    SheetSettings* settings = Settings();
    if (!settings)
        return {};
    const PageScale scale(*settings, drawing.overlay, drawing.points.front());
    return Express({scale.LengthOf(path), scale.Tolerance(), Quantity::Length}, *settings, scale.UnitName());
}

Readout PointListDimensionView::ReadArea(const Drawing& drawing, double squareInches)
{
    SheetSettings* settings = Settings();
    if (!settings)
        return {};
    const PageScale scale(*settings, drawing.overlay, drawing.points.front());
    return Express({scale.AreaOf(squareInches), scale.Tolerance(), Quantity::Area}, *settings, scale.UnitName());
}

Readout PointListDimensionView::Express(const Measured& measured, SheetSettings& settings, const String& scaleUnitName)
{
    scaleUnitName_ = scaleUnitName;
    // The sheet is not null here: both callers have already obtained its settings. This branch
    // leaves displayUnit_ as it was.
    if (CurrentSheet(editor_)->GetSheetUnitFlag()) {
        Viewer* viewer = editor_->GetViewer();
        return FormatApproximateValue(measured, viewer ? viewer->GetSheetUnitCode() : -1, UserNumberStyle());
    }

    // DrawingUnit has to run first, because it may store a display unit in the settings that
    // ChooseUnits then reads.
    UnitChoice units = ChooseUnits(settings, DrawingUnit(settings, scaleUnitName, measured.quantity));
    units.scaleUnitName = scaleUnitName;
    // Updated only after ChooseUnits, which compares with the unit of the previous draw.
    displayUnit_ = units.displayUnit;
    // A precision leaves a length's label where it was: only the reviewer places it, and then a command says so.
    return FormatMeasurementText(measured, units, UserNumberStyle());
}

/// The sheet's, else the viewer's, else the one that the drawing's scale names.
int PointListDimensionView::DrawingUnit(SheetSettings& settings, const String& scaleUnitName, Quantity quantity)
{
    if (const int own = settings.GetDrawingUnit(); own > 0)
        return own;
    if (const int viewers = editor_->QueryDrawingUnit().value_or(Unit_Unknown); viewers > 0) {
        NoteUnitsChanged(settings);
        return viewers;
    }
    const int named = UnitNamed(scaleUnitName);
    // Only a length writes the scale's unit into the sheet's settings; an area uses it for this
    // draw and leaves them alone.
    if (named != Unit_Unknown && quantity == Quantity::Length) {
        settings.PutDisplayUnit(named);
        settings.PutDrawingUnit(named);
    }
    return named;
}

bool PointListDimensionView::ReadsAsReadout(StringView text) const
{
    return vexal::ReadsAsReadout(text, Measures(), scaleUnitName_);
}

UnitChoice PointListDimensionView::ChooseUnits(SheetSettings& settings, int drawingUnit)
{
    UnitChoice units{drawingUnit, Unit_Unknown, settings.GetDecimalPrecision(), settings.GetFractionPrecision()};
    if (drawingUnit == Unit_Unknown) {
        // Reports the loss of a known unit once: Express then stores Unit_Unknown, so the next
        // draw finds no change.
        if (displayUnit_ != Unit_Unknown)
            NoteUnitsChanged(settings);
        return units;
    }

    units.displayUnit = settings.GetDisplayUnit();
    // The viewer is asked only when the sheet has no display unit of its own. Without an answer
    // the unit stays as the sheet gave it, and so do both precisions.
    const auto viewers = units.displayUnit > 0 ? std::nullopt : editor_->QueryDisplayUnit();
    if (!viewers)
        return units;
    // An answer of zero or less stands for the drawing unit. Only the precision that suits the
    // resulting unit is then replaced, and the sheet's value remains where the viewer has none.
    units.displayUnit = *viewers > 0 ? *viewers : drawingUnit;
    if (units.displayUnit == Unit_FeetAndFractionalInches)
        units.fractionPrecision = editor_->QueryFractionPrecision().value_or(units.fractionPrecision);
    else
        units.decimalPrecision = editor_->QueryDecimalPrecision().value_or(units.decimalPrecision);
    NoteUnitsChanged(settings);
    return units;
}

void PointListDimensionView::NoteUnitsChanged(SheetSettings& settings)
{
    settings.NotifyUnitsChanged();
    if (!IsHighlighted())
        updateLabel_ = VARIANT_TRUE;
}

void PointListDimensionView::SetPen(const Drawing& drawing)
{
    drawing.overlay.SetColor(LineColourOf(drawing.format));
    TakeAsHighlightTarget(drawing.overlay);
    SetLineWeightAndPattern(drawing.overlay, drawing.format);
}

void PointListDimensionView::DrawTurnedReadout(const Drawing& drawing, const String& readout, Point anchor,
                                               double degrees)
{
    if (readout.empty())
        return;
    // The overlay holds one rotation at a time, so the model's has to be worked into the text's.
    const DrawnTurn turn = DrawnTurn::Of(drawing.model);
    // With the model turned by 180 degrees about (0, 0), an anchor at (1, 0) moves to (-1, 0), and
    // a text at 30 degrees is written at 210 about that point. The text's rotation replaces the
    // model's, so lines that need the model's turn must be drawn before this call.
    anchor = Rotated(anchor, turn.degrees, turn.centre);

    VexalOverlay& overlay = drawing.overlay;
    overlay.SetMatrixInchRotateAround(degrees + turn.degrees, anchor);
    // The font comes first because CentredStart reads the face from the overlay.
    SetReadoutFont(overlay, drawing.format);
    overlay.AddInchText(CentredStart(anchor, readout, overlay.GetFont().face, drawing.format), readout);
}

void PointListDimensionView::HandOver(const Drawing& drawing, const Readout& readout)
{
    // Set before the record is looked up: Rename takes the text from here, while a drag clone,
    // which has no record, leaves it pending for the end of the drag.
    GetPendingLabelInfo().readout = readout.text;
    // As the model's ModifyLabel would, but leaving the names that the reviewer gave.
    if (const auto record = RecordToRename(readout.text, kMeasurementNameString))
        Rename(*record, kMeasurementNameString, TakePendingReadout());

    if (const auto dimension = Model<IDimension2D2>(); dimension && level_ == kMarkupOverlay)
        dimension->put_FontName(Bstr(drawing.overlay.GetFont().face));
}

} // namespace vexal
