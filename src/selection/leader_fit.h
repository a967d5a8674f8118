#pragma once

#include "framework/box.h"
#include "platform/geometry/curves.h"

#include <optional>

namespace vexal {

enum class LeaderSide
{
    Left,
    Right,
};

/// A callout's body or target, as a leader is fitted to it.
struct LeaderAnchor
{
    std::vector<Curve> outline;
    Extent bounds;
    std::optional<Box> rectangle; ///< of a rectangular body
};

/// The side of `body` that is nearer to `x`; the left when they are as near.
LeaderSide SideFacing(const LeaderAnchor& body, double x);

/// On a rectangle a quarter of its height above the middle, on any other body at half height.
Point LeaderStart(const LeaderAnchor& body, LeaderSide side);

Point LeaderKnee(Point start, LeaderSide side);

/// Where a line from `knee` towards the centre of the nearest scallop ahead meets that scallop, else the nearest point
/// of the target. The knee itself when the target has no scallops.
Point LeaderTip(std::span<const Curve> target, Point knee, LeaderSide side);

/// None when there are no curves.
std::optional<Point> NearestOn(std::span<const Curve> curves, Point to);

} // namespace vexal
