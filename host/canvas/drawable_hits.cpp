/*
 * Tests drawables against a point or a box. Both tests run through IsHit, which rejects by
 * bounding box, then hands the outline to the caller's predicate piece by piece, and last looks at
 * the interior of solid shapes. IsNear's predicate measures distance, that of Touches looks for a
 * crossing.
 */
#include "host/canvas/drawable_hits.h"

#include "platform/geometry/curves.h"

#include <array>

namespace vexal::host {
namespace {

bool Overlap(const Extent& a, const Extent& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// The boxes overlap, and the line does not pass all four corners on one side.
bool Crosses(const Segment& piece, const Extent& area)
{
    const auto side = [&](Point corner) { return Cross(piece.end - piece.start, corner - piece.start); };
    const auto [least, most] =
        std::minmax({side(area.min), side(area.max), side({area.min.x, area.max.y}), side({area.max.x, area.min.y})});
    // The sides are those of the endless line, so the boxes must overlap too. A piece of no length
    // gives 0 for every corner, which leaves the boxes to decide.
    return least <= 0 && most >= 0 && Overlap(Extent::Of(std::array{piece.start, piece.end}), area);
}

/// By the even-odd rule.
bool Encloses(std::span<const Point> outline, Point point)
{
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point from = outline[i];
        const Point to = outline[(i + 1) % outline.size()];
        // An edge counts when just one end is above the point, so a corner where two edges meet is
        // not counted twice.
        if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0) == (to.y > from.y))
            inside = !inside;
    }
    return inside;
}

bool IsSolid(const DL::Drawable& drawable)
{
    return drawable.IsFilled() || drawable.Op() == DrawOp::Text;
}

double HalfStrokeOf(const DL::Drawable& drawable)
{
    // A pen of weight 0.1 reaches 0.05 to either side of its line.
    return IsSolid(drawable) ? 0 : drawable.GetPen().weight / 2;
}

/// Whether the drawable covers the middle of `area`, or a piece of its outline `reaches` into it.
template <class Predicate>
bool IsHit(const DL::Drawable& drawable, const Extent& area, Predicate reaches)
{
    if (drawable.Op() == DrawOp::SnapMarker || !Overlap(ExtentOf(drawable), area))
        return false;
    const auto outline = OutlineOf(drawable);
    if (!std::ranges::all_of(outline, IsFinite))
        return false;
    // The loop below needs two points, so a lone one becomes a piece of no length.
    if (outline.size() == 1)
        return reaches(Segment{outline[0], outline[0]});
    for (std::size_t i = 1; i < outline.size(); ++i)
        if (reaches(Segment{outline[i - 1], outline[i]}))
            return true;
    // Reached when no piece comes into the area, as when it lies deep inside a fill.
    return IsSolid(drawable) && Encloses(outline, area.Centre());
}

} // namespace

bool IsNear(const DL::Drawable& drawable, Point point, double reach)
{
    const double limit = reach + HalfStrokeOf(drawable);
    return IsHit(drawable, Grown({point, point}, reach),
                 [&](const Segment& piece) { return Distance(ClosestPoint(piece, point), point) <= limit; });
}

bool Touches(const DL::Drawable& drawable, const Extent& area)
{
    const Extent widened = Grown(area, HalfStrokeOf(drawable));
    return IsHit(drawable, area, [&](const Segment& piece) { return Crosses(piece, widened); });
}

Extent Grown(const Extent& area, double margin)
{
    return {area.min - Point{margin, margin}, area.max + Point{margin, margin}};
}

} // namespace vexal::host
