/*
 * Draws the path with its arrowheads and pen, then sets the readout beside the last segment,
 * turned to that segment's angle.
 */
#include "measure/sum/sum_view.h"

#include "framework/view/pen.h"
#include "measure/baseline.h"

namespace vexal {

Readout CSumLength2DView::DrawMeasurement(const Drawing& drawing)
{
    const auto& [overlay, model, format, points] = drawing;
    LONG startArrow = Arrow_None;
    LONG endArrow = Arrow_None;
    format.GetArrowStyles(&startArrow, &endArrow);
    overlay.SetArrowStyles(startArrow, endArrow);
    SetPen(drawing);
    overlay.AddInchPolyline(points);

    Readout readout = ReadLength(drawing, points);
    // Reads the last two points, so the path must hold at least two.
    const Baseline last(points[points.size() - 2], points.back());
    // The line weight is divided by points per inch because the path is drawn in inches; a heavier
    // line thus pushes the text further out.
    const double height = LineWeightOf(format) / kPointsPerInch + kLabelOffset;
    DrawTurnedReadout(drawing, readout.text, last.Middle() + height * last.Up(), last.TextAngle());
    return readout;
}

} // namespace vexal
