#pragma once

#include "platform/geometry/extent.h"

#include <variant>
#include <vector>

namespace vexal {

/// Points nearer to each other than this are one point.
inline constexpr double kTolerance = 1e-10;

inline bool IsSamePoint(Point a, Point b)
{
    return Distance(a, b) <= kTolerance;
}

struct Segment
{
    Point start;
    Point end;
};

/// Counter-clockwise from `start` to `end`, at most once round. The angles are in degrees, and are those of the
/// circle that is stretched to the two radii and then turned by `rotation`.
struct EllipticArc
{
    Point centre;
    double majorRadius = 0;
    double minorRadius = 0;
    double start = 0;
    double end = 360;
    double rotation = 0;

    Point At(double angle) const;
    bool Covers(double angle) const;
};

/// Segments that follow one another.
struct Composite
{
    std::vector<Segment> segments;
};

using Curve = std::variant<Segment, EllipticArc, Composite>;

Point ClosestPoint(const Curve& curve, Point to);
Extent BoundsOf(const Curve& curve);

/// Where two curves cross or touch, each point once and shared ends included. Curves that run along each other for
/// a stretch have no such points.
std::vector<Point> Intersections(const Curve& a, const Curve& b);

} // namespace vexal
