#include "markups/polyline/polyline_view.h"

#include "framework/view/pen.h"
#include "interfaces/markup_types.h"
#include "markups/polyline/polyline_template.h"
#include "markups/stroker.h"
#include "platform/geometry/extent.h"

#include <cmath>

namespace vexal {
namespace {

constexpr double kClosed = 1e-6;
/// Of the square of its size, the area below which a cloud counts as flat.
constexpr double kFlat = 1e-6;

/// Counter-clockwise, so that the scallops bulge outwards. A cloud whose points lie on one line has no inside: it keeps
/// its order, however rounding leans, so that it is drawn the same before and after its numbers are saved.
void DrawCloud(VexalOverlay& overlay, std::vector<Point> points)
{
    double doubleArea = 0;
    Extent extent;
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        doubleArea += Cross(points[i] - points.front(), points[i + 1] - points.front());
    for (const Point point : points)
        extent.Add(point);
    const double size = extent.IsEmpty() ? 0 : Distance(extent.min, extent.max);
    const double flat = std::isfinite(size * size) ? kFlat * size * size : 0;
    if (doubleArea < -flat)
        std::ranges::reverse(points);
    StrokePointList(overlay, points);
}

/// A leader starts at its body, but its callout's start arrow is the one that points.
void SetArrowheads(VexalOverlay& overlay, IPolyline2D& model)
{
    LONG start = 0;
    LONG end = 0;
    FormatOf(model).GetArrowStyles(&start, &end);
    const auto part = Query<IPolyline2DRole>(&model);
    if (part && GetValue(*part, &IPolyline2DRole::get_Polyline2DRole) == Polyline2DRole_Leader)
        std::swap(start, end);
    overlay.SetArrowStyles(start, end);
}

bool IsCloud(IPolyline2D& model)
{
    return GetValue(model, &ICurve2D2::get_Cloud) > 0;
}

} // namespace

DrawnTurn DrawnTurn::Of(IPolyline2D& model)
{
    DrawnTurn turn;
    model.get_RotationAround(&turn.degrees, &turn.centre.x, &turn.centre.y);
    // The library's own models always have a centre, which may lie at (-1, -1).
    const bool hasCentre = dynamic_cast<const CPolyline2DTemplate*>(&model) || turn.centre != kNoRotationCentre;
    return hasCentre ? turn : DrawnTurn();
}

double HalfStrokeOf(IPolyline2D& model)
{
    constexpr double kLeastDotPoints = 0.25;
    const double weight = LineWeightOf(FormatOf(model));
    const bool isBareDot = weight == 0 && GetValue(model, &IPolyline2D::get_PointsCount) == 1;
    return (isBareDot ? kLeastDotPoints : weight) / kPointsPerInch / 2;
}

HRESULT CPolyline2DView::Draw(VexalOverlay& overlay)
{
    const auto model = Model<IPolyline2D>();
    if (!model)
        return E_FAIL;
    const String type = MarkupTypeOf(*model);
    const bool isHighlighter = type == markup_type::kFreehandHighlighter;
    if (IsPolylineType(type) && !isHighlighter)
        ShowStatusHighlight();
    if (const DrawnTurn turn = DrawnTurn::Of(*model); turn.degrees != 0)
        overlay.SetMatrixInchRotateAround(turn.degrees, turn.centre);

    std::vector<Point> points = PointsOf(*model);
    if (points.size() <= 1) {
        if (!points.empty())
            DrawDot(overlay, *model, points.front());
        return S_OK;
    }

    FormatProperties& format = FormatOf(*model);
    const bool isClosed = IsClosed(points, kClosed);
    const bool isFilled = isClosed && DrawFill(overlay, *model, points);
    const Colour ink = LineColourOf(format);
    overlay.SetColor(isHighlighter ? MakeTranslucent(format, FormatProperty_LineColor, ink) : ink);
    if (HasBorder(format) || !isFilled)
        TakeAsHighlightTarget(overlay);
    SetLineWeightAndPattern(overlay, format);
    if (!isClosed)
        SetArrowheads(overlay, *model);

    if (IsCloud(*model))
        DrawCloud(overlay, std::move(points));
    else if (HasBorder(format) || !isClosed)
        overlay.AddInchPolyline(points);
    return S_OK;
}

void CPolyline2DView::DrawDot(VexalOverlay& overlay, IPolyline2D& model, Point at)
{
    overlay.SetColor(LineColourOf(FormatOf(model)));
    TakeAsHighlightTarget(overlay);
    overlay.AddInchFilledCircle(at, HalfStrokeOf(model));
}

bool CPolyline2DView::DrawFill(VexalOverlay& overlay, IPolyline2D& model, std::span<const Point> ring)
{
    const auto fill = VisibleFillOf(FormatOf(model));
    if (!fill || IsCloud(model) || GetValue(model, &IPolyline2D::get_IsSketch) != VARIANT_FALSE)
        return false;
    overlay.setFillColor(*fill);
    TakeAsHighlightTarget(overlay);
    overlay.AddInchPolygon(ring.first(ring.size() - 1));
    return true;
}

} // namespace vexal
