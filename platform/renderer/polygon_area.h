#pragma once

#include "platform/geometry/point.h"

#include <optional>
#include <span>

namespace vexal {

struct PolygonArea
{
    double area = 0;  ///< never negative, whichever way the ring runs
    Point labelPoint; ///< inside the ring, if it has an inside
};

/// None for a ring that crosses itself or goes round twice, which has no one area. It may touch itself, as it does
/// where it is led round a hole and back.
std::optional<PolygonArea> MeasureDoublePolygonArea(std::span<const Point> ring);

} // namespace vexal
