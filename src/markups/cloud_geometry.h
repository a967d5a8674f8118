#pragma once

#include "platform/geometry/point.h"

#include <span>
#include <vector>

namespace vexal {

/// A side shorter than this, one centimetre, gets a single arc instead of scallops.
inline constexpr double kShortSide = 0.3937;
inline constexpr double kCloudCornerRadius = 0.168143;

/// Counter-clockwise from `rotation + start` to `rotation + end`, in degrees.
struct Arc
{
    Point centre;
    double radius = 0;
    double start = 0;
    double end = 0;
    double rotation = 0;
};

/// An arc in place of a corner or a short side, and how far it reaches along the sides before and after it.
struct Bridge
{
    Arc arc;
    double trimBefore = 0;
    double trimAfter = 0;
};

/// From 0 to below 2 pi.
double DirectionOf(Point vector);

/// The points that a cloud is drawn through: runs of close points are thinned to about `kShortSide` apart.
/// A ring ends exactly on its first point.
std::vector<Point> Thinned(std::span<const Point> points, bool isRing);

/// The number of scallops that a straight run takes; 0 when it is too short for one.
double ScallopCount(Point from, Point to);

/// The arcs that replace one straight run of a cloud outline; they bulge to the right of travel.
std::vector<Arc> Scallops(Point from, Point to);

/// The arc around the corner at `vertex` between sides of those directions, in radians.
Bridge CornerBridge(Point vertex, double incoming, double outgoing);

/// The single arc over a short side between neighbours of those directions, in radians.
Bridge ShortSideBridge(double previous, Point from, Point to, double next);

} // namespace vexal
