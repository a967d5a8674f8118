#include "measure/length/length_view.h"

#include "framework/view/pen.h"
#include "interfaces/dimension.h"
#include "measure/length/dimension_layout.h"
#include "measure/length/length_grips.h"

namespace vexal {
namespace {

constexpr double kOutsideArrowLength = 0.2;

/// Whether the length saves its third point. One that it does not save is the view's own, and stands where the view
/// places it afresh after a reload, whatever has moved it since.
bool SavesLabelPoint(IPolyline2D& model)
{
    const auto state = Query<IDimensionState>(&model);
    LONG saves = 1;
    return !state || Failed(state->get_NewVersion(&saves)) || saves != 0;
}

DimensionLayout PlaceLabelPoint(IPolyline2D& model, const Baseline& measured, std::span<const Point> points)
{
    const bool hasLabel = points.size() == 3 && SavesLabelPoint(model);
    const auto layout = PlaceDimension(measured, hasLabel ? std::optional(points[kLengthLabelIndex]) : std::nullopt);
    const auto changing = Query<IPolyline2DModify>(&model);
    if (!changing || !IsFinite(layout.label))
        return layout;
    if (points.size() == 3)
        changing->PutPointAt(kLengthLabelIndex, layout.label.x, layout.label.y);
    else if (points.size() == 2)
        changing->AddPoint(layout.label.x, layout.label.y);
    return layout;
}

void DrawExtensionLine(VexalOverlay& overlay, Point measuredPoint, Point up, const DimensionLayout& layout)
{
    overlay.SetArrowStyles(Arrow_None, Arrow_None);
    // Held: a far point and a huge reach that a file holds may pass the largest double.
    overlay.AddInchLine(Held(measuredPoint + layout.extensionStart * up),
                        Held(measuredPoint + layout.extensionEnd * up));
}

void DrawDimensionLine(VexalOverlay& overlay, FormatProperties& format, const Baseline& measured, double height,
                       bool arrowsOutside)
{
    LONG startArrow = Arrow_None;
    LONG endArrow = Arrow_None;
    format.GetArrowStyles(&startArrow, &endArrow);
    const Point from = Held(measured.From() + height * measured.Up());
    const Point to = Held(measured.To() + height * measured.Up());
    if (!arrowsOutside) {
        overlay.SetArrowStyles(startArrow, endArrow);
        overlay.AddInchLine(from, to);
        return;
    }
    overlay.SetArrowStyles(startArrow, Arrow_None);
    overlay.AddInchLine(from, Held(from - kOutsideArrowLength * measured.Along()));
    overlay.SetArrowStyles(endArrow, Arrow_None);
    overlay.AddInchLine(to, Held(to + kOutsideArrowLength * measured.Along()));
}

} // namespace

Readout CLength2DView::DrawMeasurement(const Drawing& drawing)
{
    const auto& [overlay, model, format, points] = drawing;
    const Baseline measured(points[0], points[1]);
    // Laid out from the points alone, so that a length draws alike after an undo, a reload or as a copy. One of more
    // than three points has no label point: its readout stands above the middle of its first segment, wherever that
    // goes.
    const DimensionLayout layout = PlaceLabelPoint(model, measured, points);
    Readout readout = ReadLength(drawing, points.first(2));

    SetPen(drawing);
    DrawExtensionLine(overlay, measured.From(), measured.Up(), layout);
    DrawDimensionLine(overlay, format, measured, layout.lineHeight, IsTooWide(readout.text.size(), measured));
    DrawExtensionLine(overlay, measured.To(), measured.Up(), layout);

    const double halfWeight = 0.5 * LineWeightOf(format) / kPointsPerInch;
    DrawTurnedReadout(drawing, readout.text, layout.label + halfWeight * measured.Up(), measured.TextAngle());
    return readout;
}

} // namespace vexal
