#include "measure/page_scale.h"

#include "measure/units.h"
#include "platform/renderer/scene.h"

#include <cmath>
#include <limits>

namespace vexal {

namespace {

/// Nothing can be measured by a ratio that a double does not hold as a normal number above 0: it would show every
/// length as 0, or as none.
double RatioOf(SheetSettings& settings)
{
    const double ratio = settings.GetScaleDrawingLength() / settings.GetScalePaperLength();
    return std::isnormal(ratio) && ratio > 0 ? ratio : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

PageScale::PageScale(SheetSettings& settings, const VexalOverlay& overlay, Point place)
    : ratio_(RatioOf(settings)), paperFactor_(overlay.GetPaperUnitInches() ? 1 : kMillimetresPerInch),
      pixel_(1 / settings.GetScreenPixelsPerInch())
{
    const bool drawingDecides = !settings.UseSheetScale();
    const DrawingScale* scale = overlay.Scene().GetUnitsFromScreen(overlay.InchToScreenSpace(place));
    if (!scale && drawingDecides)
        scale = overlay.Scene().GetUnitsFromScreen();
    if (!scale)
        return;
    unitName_ = scale->unitName;
    if (drawingDecides)
        matrix_ = scale->matrix;
}

Point PageScale::ToDrawing(Point point) const
{
    return matrix_ ? TransformPointByMatrix(point * VexalOverlay::inchToSheetFactor, *matrix_)
                   : point * ratio_ * paperFactor_;
}

double PageScale::LengthOf(std::span<const Point> path) const
{
    double total = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        total += Distance(ToDrawing(path[i - 1]), ToDrawing(path[i]));
    return total;
}

/// A drawing's own scale is taken to be the same along y as along x.
double PageScale::AreaOf(double squareInches) const
{
    if (!matrix_)
        return squareInches * (ratio_ * ratio_) * (paperFactor_ * paperFactor_);
    const Matrix4& m = *matrix_;
    const double perInch = Length({m[0], m[1]}) / (m[15] != 0 ? m[15] : 1) * VexalOverlay::inchToSheetFactor;
    return squareInches * (perInch * perInch);
}

double PageScale::Tolerance() const
{
    return Distance(ToDrawing({0, 0}), ToDrawing({pixel_, pixel_}));
}

} // namespace vexal
