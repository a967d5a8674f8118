/*
 * Draws the polygon, measures it and writes its area at the label point that the measurement
 * supplies. The base class calls in with the overlay already turned and at least two points, and
 * takes the returned readout to name the record.
 */
#include "measure/area/area_view.h"

#include "framework/environment/resource_strings.h"
#include "framework/view/pen.h"
#include "measure/baseline.h"
#include "measure/readout_font.h"
#include "platform/renderer/polygon_area.h"

namespace vexal {

Readout CArea2DView::DrawMeasurement(const Drawing& drawing)
{
    const auto& [overlay, model, format, points] = drawing;
    DrawPolygon(drawing);
    if (points.size() < 3)
        return {};

    const auto polygon = MeasureDoublePolygonArea(points);
    Readout readout = polygon ? ReadArea(drawing, polygon->area) : Readout{LoadResourceString(kInvalidAreaString)};
    if (readout.text.empty())
        return readout;

    // A polygon that cannot be measured has no label point, so its message goes just above the
    // edge between the last two points. For an edge from (0, 0) to (2, 0) that is (1, 0.05).
    const Baseline last(points[points.size() - 2], points.back());
    const Point start = polygon ? CentredStart(polygon->labelPoint, readout.text, overlay.GetFont().face, format)
                                : last.Middle() + kLabelOffset * last.Up();
    SetReadoutFont(overlay, format);
    overlay.SetFontName(kReadoutFace);
    overlay.AddInchText(start, readout.text);
    return readout;
}

void CArea2DView::DrawPolygon(const Drawing& drawing)
{
    const auto& [overlay, model, format, points] = drawing;
    overlay.setFillColor(FillColourOf(format));
    TakeAsHighlightTarget(overlay);
    overlay.SetLineInchWeight(LineWeightOf(format) / kPointsPerInch);
    if (const int pattern = GetValue(format, &FormatProperties::GetLinePattern); pattern > 0)
        overlay.SetLinePatternType(pattern);
    overlay.AddInchPolygon(points);
}

} // namespace vexal
