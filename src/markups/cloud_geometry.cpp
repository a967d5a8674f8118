#include "markups/cloud_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vexal {
namespace {

using std::numbers::pi;

constexpr double kScallopLength = 0.4;
/// A scallop sweeps twice this.
constexpr double kScallopHalfAngle = Radians(72);
/// How far inside an outer corner the centre of its arc lies.
constexpr double kCornerInset = 0.094324;
/// How many degrees rounding may add to or take from the turn of an outline: where its points lie on one line, the
/// drags that placed them and the digits that a file keeps leave it that far from straight on or turned back.
constexpr double kRoundingOfATurn = 1e-4;
/// How far the arc over a short side reaches beyond its ends: 2.5 mm.
constexpr double kShortSideOverhang = 0.09842519675;

double Within360(double degrees)
{
    const double reduced = std::fmod(degrees, 360);
    return reduced < 0 ? reduced + 360 : reduced;
}

Point Heading(double radians)
{
    return {std::cos(radians), std::sin(radians)};
}

/// How far a ray runs until it leaves a circle whose centre lies `offset` from its start, at `angle` to it.
double ReachInCircle(double offset, double angle, double radius)
{
    const double along = offset * std::cos(angle);
    return along + std::sqrt(along * along - (offset * offset - radius * radius));
}

} // namespace

double DirectionOf(Point vector)
{
    const double direction = std::atan2(vector.y, vector.x);
    return direction < 0 ? direction + 2 * pi : direction;
}

std::vector<Point> Thinned(std::span<const Point> points, bool isRing)
{
    std::vector<Point> kept;
    std::optional<Point> held; // too close to the last kept point, but perhaps the start of a long side
    bool heldAtStart = false;
    for (const Point point : points) {
        if (!kept.empty() && point == kept.back())
            continue;
        if (held && Distance(*held, point) >= kShortSide) {
            kept.push_back(*held);
        } else if (!kept.empty() && Distance(kept.back(), point) < kShortSide) {
            heldAtStart |= kept.size() == 1;
            held = point;
            continue;
        }
        kept.push_back(point);
        held.reset();
    }
    if (held && !(isRing && heldAtStart && kept.size() > 1))
        kept.push_back(*held);

    if (isRing && kept.size() > 1) {
        kept.back() = kept.front();
        if (kept.size() > 2 && kept[kept.size() - 2] == kept.back())
            kept.pop_back();
    }
    return kept;
}

double ScallopCount(Point from, Point to)
{
    return std::trunc(Distance(from, to) / kScallopLength + 0.5);
}

std::vector<Arc> Scallops(Point from, Point to)
{
    const auto count = static_cast<std::size_t>(ScallopCount(from, to));
    const double direction = std::atan2(to.y - from.y, to.x - from.x);
    const double chord = Distance(from, to) / static_cast<double>(std::max<std::size_t>(count, 1));
    const double radius = chord / 2 / std::sin(kScallopHalfAngle);
    const Point ahead = Heading(direction);
    const Point toCentre = Point{-ahead.y, ahead.x} * (radius * std::cos(kScallopHalfAngle));

    std::vector<Arc> arcs;
    arcs.reserve(count);
    for (Point centre = from + ahead * (chord / 2) + toCentre; arcs.size() < count; centre += ahead * chord)
        arcs.push_back({centre, radius, 18, 162, Degrees(direction) + 180});
    return arcs;
}

Bridge CornerBridge(Point vertex, double incoming, double outgoing)
{
    // The angle that the outline has to go round: 180 on a straight run, more where it turns left. Rounding may leave
    // a hair over a straight run, or a hair short of a whole turn where the outline turns back on itself: taken as
    // they are worked out exactly, such corners are drawn alike before and after their numbers are saved.
    double around = Within360(Degrees(outgoing - incoming + pi));
    if (std::abs(around - 180) < kRoundingOfATurn)
        around = 180;
    else if (around > 360 - kRoundingOfATurn)
        around = 0;
    const double back = Within360(Degrees(incoming) + 180);
    if (around <= 180)
        return {{vertex, kCloudCornerRadius, back, back + around}, kCloudCornerRadius, kCloudCornerRadius};

    const double halfInner = Radians((360 - around) / 2);
    const double cut = Degrees(std::asin(kCornerInset * std::sin(halfInner) / kCloudCornerRadius));
    const double start = Within360(back + cut);
    const double trim = ReachInCircle(kCornerInset, halfInner, kCloudCornerRadius);
    return {
        {vertex + Heading(outgoing + halfInner) * kCornerInset, kCloudCornerRadius, start, start + around - 2 * cut},
        trim,
        trim};
}

Bridge ShortSideBridge(double previous, Point from, Point to, double next)
{
    const double forward = DirectionOf(to - from);
    const double backward = forward + pi;
    const double half = Distance(from, to) / 2;
    const double radius = half + kShortSideOverhang;
    const double trimBefore = ReachInCircle(half, backward - previous, radius);
    const double trimAfter = ReachInCircle(half, backward - next, radius);

    // Seen from the centre, between an end of the side and the point where its neighbour leaves the circle.
    // Where a neighbour runs on along the side, or turns back along it, the cosine is a hair from 1 or -1, and its arc
    // cosine magnifies that hair a hundred million times: such an angle is none, or a half turn.
    const auto angleTo = [&](double trim, bool negative) {
        const double cosine = half > 0 ? (half * half + radius * radius - trim * trim) / (2 * half * radius) : 1;
        double angle = std::acos(std::clamp(cosine, -1.0, 1.0));
        if (angle < Radians(kRoundingOfATurn))
            angle = 0;
        else if (angle > pi - Radians(kRoundingOfATurn))
            angle = pi;
        return angle * (negative ? -1 : 1);
    };
    const double start = Within360(Degrees(backward - angleTo(trimBefore, std::sin(backward - previous) > 0)));
    double end = Degrees(forward + angleTo(trimAfter, std::sin(backward - next) < 0));
    while (end > start + 360)
        end -= 360;
    while (end < start)
        end += 360;
    // Between neighbours that turn back along it, the arc is none, as it is when worked out exactly.
    if (end - start > 360 - kRoundingOfATurn)
        end = start;
    return {{Midpoint(from, to), radius, start, end}, trimBefore, trimAfter};
}

} // namespace vexal
