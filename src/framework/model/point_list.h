#pragma once

#include "interfaces/polyline.h"
#include "platform/geometry/point.h"

#include <span>
#include <vector>

namespace vexal {

std::vector<Point> PointsOf(IPolyline2D& model);
/// Replaces all the model's points.
void GivePoints(IPolyline2D& model, std::span<const Point> points);

/// From x and y in turn; a last x without its y is left out.
std::vector<Point> PointsFrom(std::span<const double> coordinates);
/// The form of `PolylineCmd_Param_Points`.
Variant PointsParam(std::span<const Point> points);

/// Whether there are at least three points and the last is within `tolerance` of the first in both directions.
bool IsClosed(std::span<const Point> points, double tolerance);

/// Whether the polyline is its callout's main leader, with three points, or one of its additional leaders.
bool IsCalloutLeader(IPolyline2D& model);

/// The command that gives the polyline `id` (VT_I4) on `page` (VT_BSTR) those points; null when it cannot be made.
ComPtr<IDataChangeCommand> MakeModifyPolylineCmd(const VARIANT& id, const VARIANT& page, std::span<const Point> points,
                                                 double rotation = 0);

} // namespace vexal
