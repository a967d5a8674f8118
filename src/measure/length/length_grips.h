#pragma once

#include "platform/geometry/point.h"

#include <array>
#include <optional>

namespace vexal {

/// The points of a length: its two ends, then its label point. A grip's id is the index of its point.
using LengthPoints = std::array<Point, 3>;
inline constexpr int kLengthLabelIndex = 2;

/// Where the label goes when it is dragged to `pointer`: away from the segment or along it, whichever the drag does
/// more, and to the pointer's side. None when the pointer is beyond an end, or the length has no direction.
std::optional<Point> DraggedLabel(const LengthPoints& points, Point pointer);

/// Where the label of `points` goes when its ends go to `from` and `to` as drags of them take it: it keeps its
/// distance, its side and its place between the ends.
Point CarriedLabel(const LengthPoints& points, Point from, Point to);

/// The points after the end 0 or 1 is dragged to `pointer`. The label keeps its distance, its side and its place
/// between the ends. None when that would leave no length.
std::optional<LengthPoints> WithEndDragged(const LengthPoints& points, int end, Point pointer);

} // namespace vexal
