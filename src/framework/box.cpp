#include "framework/box.h"

#include "framework/model/model_access.h"

#include <algorithm>
#include <limits>

namespace vexal {
namespace {

/// The side of the box that a grip is on, in each direction -1, 0 or 1.
Point SideOf(int grip)
{
    switch (grip) {
    case Grip_TopLeft: return {-1, 1};
    case Grip_Top: return {0, 1};
    case Grip_TopRight: return {1, 1};
    case Grip_Left: return {-1, 0};
    case Grip_Right: return {1, 0};
    case Grip_BottomLeft: return {-1, -1};
    case Grip_Bottom: return {0, -1};
    case Grip_BottomRight: return {1, -1};
    default: return {};
    }
}

/// From the centre to that side, before rotation.
Point ArmTo(const Box& box, Point side)
{
    return {side.x * box.width / 2, side.y * box.height / 2};
}

/// A size that a model doubled past the largest double stays the largest, so that grips and drags stay finite.
/// (NaN cannot come from a file: it is refused as it is read.)
double FiniteSize(double size)
{
    return std::isinf(size) ? std::copysign(std::numeric_limits<double>::max(), size) : size;
}

/// A place past the largest double, which a huge box on a far centre reaches, held at the largest.
Point Held(Point point)
{
    return {FiniteSize(point.x), FiniteSize(point.y)};
}

double FiniteOr(double wanted, double kept)
{
    return std::isfinite(wanted) ? wanted : kept;
}

} // namespace

std::array<Point, 4> Box::Corners() const
{
    return {GripPosition(*this, Grip_TopLeft), GripPosition(*this, Grip_TopRight), GripPosition(*this, Grip_BottomLeft),
            GripPosition(*this, Grip_BottomRight)};
}

Box BoxOf(ICurve2D2& model)
{
    return {CentreOf(model), FiniteSize(GetValue(model, &ICurve2D2::get_TextWidth)),
            FiniteSize(GetValue(model, &ICurve2D2::get_TextHeight)), AngleOf(model)};
}

PivotedBox PivotedBox::Of(ICurve2D2& model)
{
    Box box = BoxOf(model);
    Point pivot;
    model.get_RotationAround(&box.rotation, &pivot.x, &pivot.y);
    return {box, pivot};
}

void PivotedBox::Place(IDrawObjectModify2D& model) const
{
    const Point about = pivot.value_or(box.centre);
    model.put_Center(box.centre.x, box.centre.y);
    model.put_RotationAround(box.rotation, about.x, about.y);
}

Point NearestCorner(const Box& box, Point point)
{
    constexpr double kAsNear = 1e-6;
    const auto corners = box.Corners();
    const auto distanceTo = [&](Point corner) { return Distance(point, corner); };
    const double least = distanceTo(std::ranges::min(corners, {}, distanceTo));
    const auto* nearest = std::ranges::find_if(corners, [&](Point c) { return distanceTo(c) - least < kAsNear; });
    return nearest == corners.end() ? corners.front() : *nearest;
}

bool IsCornerGrip(int grip)
{
    const Point side = SideOf(grip);
    return side.x != 0 && side.y != 0;
}

bool IsEdgeGrip(int grip)
{
    return SideOf(grip) != Point() && !IsCornerGrip(grip);
}

Point GripPosition(const Box& box, int grip, double reach)
{
    if (grip == Grip_Rotation || grip == Grip_Stem)
        return GripPosition(box, Grip_Top) + Point{0, reach};
    return Held(box.centre + ArmTo(box, SideOf(grip)));
}

Box Resized(const Box& box, int grip, Point pointer, std::optional<double> lockedAspect)
{
    const Point side = SideOf(grip);
    const Point anchor = box.centre - ArmTo(box, side);
    const Point stretch = Rotated(pointer, -box.rotation, box.centre) - anchor;

    Box resized = box;
    if (side.x != 0)
        resized.width = side.x * stretch.x;
    if (side.y != 0)
        resized.height = side.y * stretch.y;

    if (lockedAspect && *lockedAspect != 0 && IsCornerGrip(grip) && resized.width != 0) {
        // A shape so thin that its other side would pass the largest double keeps the size as dragged.
        if (std::abs(*lockedAspect) > std::abs(resized.height / resized.width))
            resized.height = FiniteOr(*lockedAspect * resized.width, resized.height);
        else
            resized.width = FiniteOr(resized.height / *lockedAspect, resized.width);
    }
    resized.centre = Rotated(anchor + ArmTo(resized, side), box.rotation, box.centre);
    return resized;
}

std::optional<double> Bearing(Point centre, Point pointer)
{
    const Point arm = pointer - centre;
    if (arm == Point() || !IsFinite(arm))
        return std::nullopt;
    const double angle = std::atan2(arm.x, arm.y);
    return std::fmod(Degrees(angle < 0 ? angle + 2 * std::numbers::pi : angle), 360);
}

std::optional<double> RotationTowards(Point centre, Point pointer)
{
    constexpr double kPull = 2;
    const auto bearing = Bearing(centre, pointer);
    if (!bearing)
        return std::nullopt;
    for (const int rightAngle : {0, 90, 180, 270})
        if (std::abs(*bearing - rightAngle) < kPull)
            return -rightAngle;
    return -*bearing;
}

Point OnNearestDiagonal(Point centre, Point pointer, double radius)
{
    const int direction = static_cast<int>(Bearing(centre, pointer).value_or(0) + 22.5) / 45 * 45 % 360;
    return centre + Rotated({0, radius}, -direction);
}

} // namespace vexal
