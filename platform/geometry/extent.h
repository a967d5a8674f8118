#pragma once

#include "platform/geometry/point.h"

#include <algorithm>
#include <limits>
#include <span>

namespace vexal {

/// The smallest axis-aligned box around some points; empty until it has one.
struct Extent
{
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    Point min{kFar, kFar};
    Point max{-kFar, -kFar};

    static Extent Of(std::span<const Point> points)
    {
        Extent extent;
        for (const Point point : points)
            extent.Add(point);
        return extent;
    }

    bool IsEmpty() const { return min.x > max.x; }
    // Held: the corners of a huge box may be farther apart than a double holds.
    double Width() const { return Held(max.x - min.x); }
    double Height() const { return Held(max.y - min.y); }
    Point Centre() const { return Held(Midpoint(min, max)); }

    void Add(Point point) { Add(Extent{point, point}); }

    void Add(const Extent& other)
    {
        min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y)};
        max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y)};
    }
};

} // namespace vexal
