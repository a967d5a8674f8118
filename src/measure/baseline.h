#pragma once

#include "platform/geometry/point.h"

namespace vexal {

/// A segment that a readout is written along. Its upper side is the one towards the top of the page, and for a
/// vertical segment the one to its left. One without a length runs to the right.
class Baseline
{
public:
    Baseline(Point start, Point end);

    Point From() const { return from_; }
    Point To() const { return to_; }
    Point Middle() const { return Midpoint(from_, to_); }
    bool IsPoint() const { return length_ == 0; }

    /// Unit vectors: along the segment, and square to it towards its upper side.
    Point Along() const { return along_; }
    Point Up() const;
    /// The turn in degrees of a text that runs along the segment and is not upside down.
    double TextAngle() const;

    /// Where the foot of the perpendicular from `point` lies: 0 at the start, 1 at the end.
    double PlaceOf(Point point) const;
    Point At(double place) const;
    Point FootOf(Point point) const { return At(PlaceOf(point)); }
    /// The distance from the foot; negative below the segment.
    double HeightOf(Point point) const;

private:
    bool PointsLeft() const { return std::abs(degrees_) > 90; }

    Point from_;
    Point to_;
    double length_;
    Point along_;
    double degrees_;
};

} // namespace vexal
