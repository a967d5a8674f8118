#pragma once

#include "interfaces/control.h"
#include "interfaces/draw_object.h"
#include "platform/geometry/point.h"

#include <array>
#include <optional>

namespace vexal {

/// A rectangle turned counter-clockwise about its centre. A size is negative while a grip is dragged past the
/// opposite side.
struct Box
{
    Point centre;
    double width = 0;
    double height = 0;
    double rotation = 0;

    /// Before rotation: top left, top right, bottom left, bottom right.
    std::array<Point, 4> Corners() const;
    /// The same box with sizes that are not negative.
    Box Unflipped() const { return {centre, std::abs(width), std::abs(height), rotation}; }
};

/// The box of any model that has a size.
Box BoxOf(ICurve2D2& model);

/// A box with its model's rotation centre, which a caller may have put apart from the centre.
struct PivotedBox
{
    Box box;
    std::optional<Point> pivot{}; ///< none for the box's centre

    static PivotedBox Of(ICurve2D2& model);
    /// Gives a model the centre, the rotation and the rotation centre.
    void Place(IDrawObjectModify2D& model) const;
};

/// The corner, before rotation, that lies nearest to `point`; of several as near, the first.
Point NearestCorner(const Box& box, Point point);

bool IsCornerGrip(int grip);
bool IsEdgeGrip(int grip);

/// Where a grip stands before rotation; the rotation grip and its stem stand `reach` above the top edge.
Point GripPosition(const Box& box, int grip, double reach = 0);

/// The box that results when a corner or edge grip is dragged to `pointer` and the opposite side stays put.
/// With `lockedAspect`, height over width, a corner gives the larger of the two boxes of that shape.
Box Resized(const Box& box, int grip, Point pointer, std::optional<double> lockedAspect = std::nullopt);

/// The direction from `centre` to `pointer` in degrees clockwise from straight up, from 0 to below 360.
/// A pointer on the centre has none.
std::optional<double> Bearing(Point centre, Point pointer);

/// The rotation, from 0 down to -360, that turns a markup's top towards `pointer`. Within two degrees of the first
/// four right angles it is that angle.
std::optional<double> RotationTowards(Point centre, Point pointer);

/// The point at `radius` from `centre` in the nearest to `pointer` of the eight main directions.
Point OnNearestDiagonal(Point centre, Point pointer, double radius);

} // namespace vexal
