/*
 * Finds where the label point of a length goes when the label or an end is dragged. A position is
 * taken apart into a foot on the Baseline and a signed height along its Up(), then put together
 * again. WithEndDragged leaves the label to CarriedLabel, which measures on the old ends and
 * rebuilds on the new.
 */
#include "measure/length/length_grips.h"

#include "measure/baseline.h"

namespace vexal {
namespace {

bool IsAt(Point a, Point b)
{
    constexpr double kSamePlace = 1e-5;
    return std::abs(a.x - b.x) < kSamePlace && std::abs(a.y - b.y) < kSamePlace;
}

/// A label that stands over an end stays exactly over it.
Point FootAfterDrag(const Baseline& before, const Baseline& after, Point label)
{
    const Point foot = before.FootOf(label);
    const bool overStart = IsAt(foot, before.From());
    // Exactly one end must match. If the old ends coincide, the foot can be over both, and then
    // its place decides.
    if (overStart != IsAt(foot, before.To()))
        return overStart ? after.From() : after.To();
    return after.At(before.PlaceOf(label));
}

} // namespace

std::optional<Point> DraggedLabel(const LengthPoints& points, Point pointer)
{
    const auto [from, to, label] = points;
    const Baseline measured(from, to);
    // The negated range also refuses a place that is NaN.
    if (const double place = measured.PlaceOf(pointer); measured.IsPoint() || !(place >= 0 && place <= 1))
        return std::nullopt;

    const double height = measured.HeightOf(pointer);
    // With ends (0,0) and (4,0) and the label at (1,1), a pointer at (2,3) gives 8 across against
    // 4 along, so the foot stays at x = 1 and only the height changes. A tie counts as across.
    const bool isSteep = std::abs(Cross(to - from, pointer - label)) >= std::abs(Dot(to - from, pointer - label));
    return isSteep ? measured.FootOf(label) + height * measured.Up()
                   : measured.FootOf(pointer) + std::copysign(measured.HeightOf(label), height) * measured.Up();
}

Point CarriedLabel(const LengthPoints& points, Point from, Point to)
{
    const Baseline before(points[0], points[1]);
    const Baseline after(from, to);
    const Point label = points[kLengthLabelIndex];
    return FootAfterDrag(before, after, label) + before.HeightOf(label) * after.Up();
}

std::optional<LengthPoints> WithEndDragged(const LengthPoints& points, int end, Point pointer)
{
    const auto [from, to, label] = points;
    const Baseline after(end == 0 ? pointer : from, end == 0 ? to : pointer);
    if (after.IsPoint())
        return std::nullopt;
    return LengthPoints{after.From(), after.To(), CarriedLabel(points, after.From(), after.To())};
}

} // namespace vexal
