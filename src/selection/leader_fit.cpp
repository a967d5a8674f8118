/*
 * Works out the points of a leader from outlines alone: where it leaves the body, the knee beside
 * it and the tip on the target. The steps build on each other, as the side fixes the start, the
 * start the knee, and the knee the tip. Left and right share their formulas through a sign of -1
 * or 1.
 */
#include "selection/leader_fit.h"

namespace vexal {
namespace {

constexpr double kKneeStep = 0.25;

/// The direction in x that leads away from the body.
double Outwards(LeaderSide side)
{
    return side == LeaderSide::Left ? -1 : 1;
}

/// Of the arcs that are `wanted`, the one whose centre is nearest; of several as near, the last.
template <class Predicate>
const EllipticArc* NearestArc(std::span<const Curve> curves, Point to, Predicate wanted)
{
    const EllipticArc* nearest = nullptr;
    for (const Curve& curve : curves) {
        const auto* arc = std::get_if<EllipticArc>(&curve);
        if (arc && wanted(*arc) && (!nearest || Distance(arc->centre, to) <= Distance(nearest->centre, to)))
            nearest = arc;
    }
    return nearest;
}

} // namespace

LeaderSide SideFacing(const LeaderAnchor& body, double x)
{
    // With bounds from 0 to 4, an x of 3 is 3 from the left edge and 1 from the right, so the
    // right side is taken.
    return std::abs(body.bounds.min.x - x) > std::abs(body.bounds.max.x - x) ? LeaderSide::Right : LeaderSide::Left;
}

Point LeaderStart(const LeaderAnchor& body, LeaderSide side)
{
    // With centre (10, 5), width 4 and height 2, the right side starts at (12, 5.5). The sizes are
    // made positive so that a negative one cannot swap the sides.
    if (const auto& box = body.rectangle)
        return box->centre + Point{Outwards(side) * std::abs(box->width) / 2, std::abs(box->height) / 4};

    const double y = body.bounds.Centre().y;
    const Segment across{{body.bounds.min.x, y}, {body.bounds.max.x, y}};
    std::vector<Point> crossings;
    for (const Curve& curve : body.outline)
        std::ranges::copy(Intersections(across, curve), std::back_inserter(crossings));
    // An outline that is empty or open at this height may not be crossed. The edges of the bounds
    // then stand in, which also keeps `max` below from an empty range.
    if (crossings.empty())
        crossings = {across.start, across.end};
    // The outermost crossing wins, however often the outline is crossed. For crossings at x 1 and
    // 5 the left side compares -1 with -5 and takes 1.
    return std::ranges::max(crossings, {}, [&](Point crossing) { return crossing.x * Outwards(side); });
}

Point LeaderKnee(Point start, LeaderSide side)
{
    return start + Point{Outwards(side) * kKneeStep, 0};
}

Point LeaderTip(std::span<const Curve> target, Point knee, LeaderSide side)
{
    // For the left side, a knee at x 2 and a centre at x 0 give (0 - 2) * -1 = 2, so that arc is
    // ahead.
    const auto isAhead = [&](const EllipticArc& arc) { return (arc.centre.x - knee.x) * Outwards(side) >= 0; };
    const EllipticArc* nearest = NearestArc(target, knee, [](const EllipticArc&) { return true; });
    if (!nearest)
        return knee;

    std::vector<Point> crossings;
    // The nearest arc of all is tried only if the one ahead is missing or not met by the line.
    for (const EllipticArc* arc : {NearestArc(target, knee, isAhead), nearest})
        if (arc && crossings.empty())
            crossings = Intersections(Segment{knee, arc->centre}, *arc);
    // Only a single crossing is unambiguous. With none or several, the nearest point of the whole
    // target is used.
    return crossings.size() == 1 ? crossings.front() : NearestOn(target, knee).value_or(knee);
}

std::optional<Point> NearestOn(std::span<const Curve> curves, Point to)
{
    std::optional<Point> nearest;
    // The strict comparison keeps the first of several equally near points, whereas `NearestArc`
    // keeps the last.
    for (const Curve& curve : curves)
        if (const Point point = ClosestPoint(curve, to); !nearest || Distance(point, to) < Distance(*nearest, to))
            nearest = point;
    return nearest;
}

} // namespace vexal
