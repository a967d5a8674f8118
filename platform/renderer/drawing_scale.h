#pragma once

#include "platform/com/strings.h"
#include "platform/geometry/extent.h"

#include <array>
#include <optional>

namespace vexal {

/// Row by row, for a point (x, y, 0, 1) that stands to its left.
using Matrix4 = std::array<double, 16>;

/// A scale that a sheet's publisher has put into the drawing, for the whole sheet or for one detail on it.
struct DrawingScale
{
    String unitName;
    Matrix4 matrix{};               ///< from scene units to drawing units
    std::optional<Extent> region{}; ///< in page inches; none for the whole sheet
};

/// A last column of zeros is taken for (0, 0, 0, 1).
constexpr Point TransformPointByMatrix(Point point, const Matrix4& m)
{
    const double weight = point.x * m[3] + point.y * m[7] + m[15];
    return Point{point.x * m[0] + point.y * m[4] + m[12], point.x * m[1] + point.y * m[5] + m[13]}
           / (weight != 0 ? weight : 1);
}

} // namespace vexal
