/*
 * Works out which sector an angle measures and which parts of its arc stay visible beside the
 * label. Directions are in degrees, counter-clockwise, and a sector that passes 0 is stored with
 * an end above 360. Box crossings are found relative to the vertex, limited to the sector and then
 * ordered by the sign of cross products.
 */
#include "measure/angle/angle_geometry.h"

#include <array>
#include <utility>
#include <vector>

namespace vexal {
namespace {

/// From 0 to 360.
double DirectionOf(Point vector)
{
    const double degrees = Degrees(std::atan2(vector.y, vector.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

/// The directions of two legs and of their opposites, in ascending order.
std::array<double, 4> LegDirections(double first, double second)
{
    const auto opposite = [](double degrees) { return degrees < 180 ? degrees + 180 : degrees - 180; };
    std::array directions{first, second, opposite(first), opposite(second)};
    std::ranges::sort(directions);
    return directions;
}

// Keeps the present sector while the direction is still in it, otherwise picks among the four
// between the legs and their opposites. Legs at 30 and 100 give 30, 100, 210 and 280: direction
// 200 yields 100 to 210, and direction 10 yields 280 to 390. An end of 360 or more is first
// brought back into range by swapping, so 280 to 390 becomes 30 to 280.
ArcPiece SectorAround(double direction, double start, double end)
{
    if (end >= 360)
        start = std::exchange(end, start) - 360;
    if (start <= direction && direction <= end && end < start + 180)
        return {start, end};

    const auto [a, b, c, d] = LegDirections(start, end);
    if (direction < a || direction > d)
        return {d, a + 360};
    return direction < b ? ArcPiece{a, b} : direction < c ? ArcPiece{b, c} : ArcPiece{c, d};
}

/// Where a circle about the origin crosses the sides of a box; passing through a corner is no crossing.
std::vector<Point> Crossings(double radius, const Extent& box)
{
    std::vector<Point> crossings;
    const auto cross = [&](double side, double Point::*across, double Point::*along) {
        const double reach = std::sqrt(radius * radius - side * side); // not a number for a side out of reach
        for (const double place : {reach, -reach}) {
            if (place > box.min.*along && place < box.max.*along) {
                Point& crossing = crossings.emplace_back();
                crossing.*across = side;
                crossing.*along = place;
            }
        }
    };
    cross(box.min.y, &Point::y, &Point::x);
    cross(box.max.y, &Point::y, &Point::x);
    cross(box.min.x, &Point::x, &Point::y);
    cross(box.max.x, &Point::x, &Point::y);
    return crossings;
}

bool IsIn(Point point, const Extent& box)
{
    return box.min.x <= point.x && point.x <= box.max.x && box.min.y <= point.y && point.y <= box.max.y;
}

} // namespace

Point Arm(const AngleData& angle, double degrees)
{
    // Held: a vertex and a label far apart, as a file may have them, are farther than a double holds.
    return Rotated({Held(Distance(angle.vertex, angle.label)), 0}, degrees);
}

AngleData WithLabelAt(const AngleData& angle, Point label)
{
    const auto [start, end] = SectorAround(DirectionOf(label - angle.vertex), angle.startAngle, angle.endAngle);
    return {angle.vertex, label, start, end};
}

SplitArc SplitArcAround(const AngleData& angle, const Extent& box)
{
    const Extent around{box.min - angle.vertex, box.max - angle.vertex};
    const Point firstArm = Arm(angle, angle.startAngle);
    const Point secondArm = Arm(angle, angle.endAngle);

    auto crossings = Crossings(Distance(angle.vertex, angle.label), around);
    // Keeps what lies counter-clockwise of the first arm and not beyond the second: with arms at 0
    // and 90, a crossing at 45 stays, while 135 and 270 go.
    std::erase_if(crossings, [&](Point at) { return !(Cross(firstArm, at) > 0 && Cross(secondArm, at) <= 0); });
    if (crossings.empty())
        return {};
    // This is a valid order only because the crossings left lie within half a turn of each other.
    const auto comesBefore = [](Point a, Point b) { return Cross(a, b) > 0; };
    const double entry = DirectionOf(std::ranges::min(crossings, comesBefore));
    const double exit = DirectionOf(std::ranges::max(crossings, comesBefore));

    SplitArc arc;
    if (!IsIn(firstArm, around))
        arc.fromFirstLeg = {angle.startAngle, angle.startAngle > entry ? entry + 360 : entry};
    // Both ends must lie on the same turn: for a sector from 350 to 370 and an exit at 5, the
    // piece runs from 5 to 10.
    if (!IsIn(secondArm, around))
        arc.toSecondLeg = {exit, angle.startAngle > exit ? angle.endAngle - 360 : angle.endAngle};
    return arc;
}

} // namespace vexal
