#pragma once

#include "interfaces/angle.h"
#include "platform/geometry/extent.h"

#include <optional>

namespace vexal {

/// From the vertex to where the arc meets the leg of that direction.
Point Arm(const AngleData& angle, double degrees);

/// The angle with its label at `label`, measuring that one of the four sectors between its legs that the label is in.
AngleData WithLabelAt(const AngleData& angle, Point label);

/// Counter-clockwise, in degrees.
struct ArcPiece
{
    double start = 0;
    double end = 0;
};

/// What is left of the arc on either side of the label's box.
struct SplitArc
{
    std::optional<ArcPiece> fromFirstLeg;
    std::optional<ArcPiece> toSecondLeg;
};

/// A piece whose leg ends in the box is left out, and both are when the arc does not cross the box.
SplitArc SplitArcAround(const AngleData& angle, const Extent& box);

} // namespace vexal
