#pragma once

#include "platform/geometry/point.h"

#include <span>

namespace vexal {

class VexalOverlay;

/// Draws a point list as a revision cloud: scallops along its sides, bulging to the right of travel, and rounded
/// corners. A list that ends where it starts is a ring. The line is solid and has no arrowheads whatever was set.
void StrokePointList(VexalOverlay& overlay, std::span<const Point> points);

/// Whether the stroker takes the list for a ring.
bool IsCloudRing(std::span<const Point> points);

} // namespace vexal
