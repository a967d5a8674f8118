/*
 * Finds closest points, bounding boxes and intersections by sending each kind of curve to its own
 * overload through std::visit. Arcs are solved in the frame where they are a unit circle, or by
 * searching their angles for sign changes, and composites are split into their segments. Inside,
 * an overlap travels as an empty optional, apart from an empty list of points, until Intersections
 * turns both into an empty vector.
 */
#include "platform/geometry/curves.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vexal {
namespace {

/// Wide enough for the rounding in a computed point to count as on its curve.
constexpr double kSlack = 1e-9;
// In degrees. Lets an angle that rounding has put just outside an end of an arc still count as
// covered.
constexpr double kAngleSlack = 1e-7;
constexpr int kSamples = 360;

using Points = std::vector<Point>;
/// None for curves that overlap.
using Meeting = std::optional<Points>;

/// In the frame in which the arc lies on the unit circle.
Point InUnitFrame(const EllipticArc& arc, Point point)
{
    // The reverse of EllipticArc::At, so the rotation is undone before the radii are divided out.
    // Both radii must be non-zero.
    const Point local = Rotated(point - arc.centre, -arc.rotation);
    return {local.x / arc.majorRadius, local.y / arc.minorRadius};
}

// Tests only the direction of the point, not its distance from the curve, so callers that need a
// point on the arc establish that separately.
bool IsInSweep(const EllipticArc& arc, Point point)
{
    const Point unit = InUnitFrame(arc, point);
    return arc.Covers(Degrees(std::atan2(unit.y, unit.x)));
}

/// The angles of the arc at which `f` passes through zero.
template <class Function>
std::vector<double> ZerosAlong(const EllipticArc& arc, Function f)
{
    std::vector<double> zeros;
    const auto sample = [&](int i) { return arc.start + (arc.end - arc.start) * i / kSamples; };
    for (int i = 0; i < kSamples; ++i) {
        double low = sample(i);
        double high = sample(i + 1);
        // Zero counts as not below, so a zero that falls exactly on a sample is found in one of
        // its two neighbouring steps and not in both.
        const bool startsBelow = f(low) < 0;
        if (startsBelow == (f(high) < 0))
            continue;
        // `low` stays on the starting side of the sign change and `high` on the other. Sixty
        // halvings shrink a step of at most one degree to the limits of a double.
        for (int halving = 0; halving < 60; ++halving)
            ((f((low + high) / 2) < 0) == startsBelow ? low : high) = (low + high) / 2;
        zeros.push_back(high);
    }
    return zeros;
}

Point Tangent(const EllipticArc& arc, double angle)
{
    // The derivative of a point on an ellipse by its angle is the ellipse's own offset a quarter
    // turn further on. Its length varies; only its direction and sign matter to the callers.
    return arc.At(angle + 90) - arc.centre;
}

Point Nearest(const Points& candidates, Point to)
{
    // Without candidates, as for a composite with no segments, the answer is the asked point
    // itself.
    return candidates.empty() ? to : std::ranges::min(candidates, {}, [&](Point point) { return Distance(point, to); });
}

Point Closest(const Segment& segment, Point to)
{
    const Point run = segment.end - segment.start;
    // Measured in units of the run, so that the squares of a huge segment do not overflow.
    const double unit = std::max(std::abs(run.x), std::abs(run.y));
    const Point scaled = unit > 0 ? run / unit : Point();
    // Written as a negation so that NaN takes this way out too, as does a segment of no length.
    if (!(Dot(scaled, scaled) > 0))
        return segment.start;
    // Measured from each end, and taken from the nearer, so that a point near the end of a long run keeps its digits.
    const double fromStart = Dot((to - segment.start) / unit, scaled) / Dot(scaled, scaled);
    const double fromEnd = Dot((segment.end - to) / unit, scaled) / Dot(scaled, scaled);
    if (!(fromStart > 0))
        return segment.start;
    if (!(fromEnd > 0))
        return segment.end;
    // From (0,0) to (10,0) with the point (3,4), fromStart is 0.3 and fromEnd 0.7, which gives
    // (3,0).
    return fromStart <= fromEnd ? segment.start + run * fromStart : segment.end - run * fromEnd;
}

Point Closest(const EllipticArc& arc, Point to)
{
    // The ends are needed as candidates because the nearest point of the whole ellipse may lie
    // outside the sweep.
    Points candidates{arc.At(arc.start), arc.At(arc.end)};
    if (arc.majorRadius == arc.minorRadius) {
        // From the centre of a circle all points are equally far and there is no direction to
        // scale, so an end is returned.
        if (to != arc.centre && IsInSweep(arc, to))
            return arc.centre + (to - arc.centre) * (arc.majorRadius / Distance(to, arc.centre));
    } else {
        // The distance is stationary where the line to the point is square to the tangent. That
        // holds for the farthest points as well, which Nearest then discards.
        for (const double angle : ZerosAlong(arc, [&](double a) { return Dot(arc.At(a) - to, Tangent(arc, a)); }))
            candidates.push_back(arc.At(angle));
    }
    return Nearest(candidates, to);
}

Point Closest(const Composite& composite, Point to)
{
    Points candidates;
    for (const Segment& segment : composite.segments)
        candidates.push_back(Closest(segment, to));
    return Nearest(candidates, to);
}

Extent Bounds(const Segment& segment)
{
    return Extent::Of(std::array{segment.start, segment.end});
}

Extent Bounds(const EllipticArc& arc)
{
    Extent extent = Bounds(Segment{arc.At(arc.start), arc.At(arc.end)});
    const Point major = arc.At(0) - arc.centre;
    const Point minor = arc.At(90) - arc.centre;
    // Along x the offset is major.x cos a + minor.x sin a, with its extremes at atan2(minor.x,
    // major.x) and half a turn on; y works alike. Unrotated, that gives 0 and 180 for x, 90 and
    // 270 for y.
    for (const double furthest : {Degrees(std::atan2(minor.x, major.x)), Degrees(std::atan2(minor.y, major.y))})
        for (const double angle : {furthest, furthest + 180})
            if (arc.Covers(angle))
                extent.Add(arc.At(angle));
    return extent;
}

Extent Bounds(const Composite& composite)
{
    Extent extent;
    for (const Segment& segment : composite.segments)
        extent.Add(Bounds(segment));
    return extent;
}

void AddOnce(Points& points, Point point)
{
    // Wider than kSlack, because one crossing reached by two calculations may come out at slightly
    // different places.
    constexpr double kSameCrossing = 1e-7;
    if (std::ranges::none_of(points, [&](Point known) { return Distance(known, point) < kSameCrossing; }))
        points.push_back(point);
}

bool IsOn(const Segment& segment, Point point)
{
    return Distance(Closest(segment, point), point) <= kSlack;
}

Meeting Meet(const Segment& a, const Segment& b)
{
    // Two different ends that lie on both segments mean a shared stretch: (0,0)-(4,0) and
    // (2,0)-(6,0) share (4,0) and (2,0). A single one is a plain touch.
    Points touches;
    for (const Point end : {a.start, a.end, b.start, b.end})
        if (IsOn(a, end) && IsOn(b, end))
            AddOnce(touches, end);
    if (!touches.empty())
        return touches.size() == 1 ? Meeting(touches) : std::nullopt;

    const Point runA = a.end - a.start;
    const Point runB = b.end - b.start;
    const double turn = Cross(runA, runB);
    // Parallel segments get -1, which fails the range test below. For (0,0)-(4,0) and (1,-1)-(1,1)
    // turn is 8, alongA 0.25 and alongB 0.5, so they cross at (1,0).
    const double alongA = turn != 0 ? Cross(b.start - a.start, runB) / turn : -1;
    const double alongB = turn != 0 ? Cross(b.start - a.start, runA) / turn : -1;
    return alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1 ? Points{a.start + runA * alongA} : Points();
}

Meeting Meet(const Segment& segment, const EllipticArc& arc)
{
    const Point from = InUnitFrame(arc, segment.start);
    const Point run = InUnitFrame(arc, segment.end) - from;
    // The mapping keeps proportions along a line, so a fraction found in the unit frame also holds
    // on the original segment. A segment of no length makes this NaN, which the negated test on
    // `gap` turns into no points.
    const double nearest = -Dot(from, run) / Dot(run, run);
    const double gap = Length(from + run * nearest);
    Points points;
    if (!(gap <= 1 + kSlack))
        return points;

    // A line that grazes the circle is treated as a tangent with one point, which also keeps the
    // root from a negative argument when gap is slightly over 1.
    const double halfChord = gap > 1 - kSlack / 1000 ? 0 : std::sqrt(1 - gap * gap) / Length(run);
    for (const double along : {nearest - halfChord, nearest + halfChord}) {
        const Point point = segment.start + (segment.end - segment.start) * along;
        if (IsOn(segment, point) && IsInSweep(arc, point))
            AddOnce(points, point);
    }
    return points;
}

Meeting Meet(const EllipticArc& arc, const Segment& segment)
{
    return Meet(segment, arc);
}

Meeting Meet(const EllipticArc& a, const EllipticArc& b)
{
    const auto beyondB = [&](double angle) { return Length(InUnitFrame(b, a.At(angle))) - 1; };
    const auto liesOnB = [&](double angle) { return std::abs(beyondB(angle)) <= kSlack; };
    std::vector<double> angles{a.start, a.end};

    // Five points settle a conic.
    if (std::ranges::all_of(std::array{0.0, 72.0, 144.0, 216.0, 288.0}, liesOnB)) {
        // Tested a little past the start, by more than kAngleSlack, so that arcs of one ellipse
        // that merely share an end, such as 0 to 90 and 90 to 180, do not count as overlapping.
        constexpr double kJustInside = 1e-4;
        if (IsInSweep(b, a.At(a.start + kJustInside)) || IsInSweep(a, b.At(b.start + kJustInside)))
            return std::nullopt;
    } else {
        // Zero where `a` is nearest to or farthest from b's centre in b's unit frame. This finds
        // points where the arcs touch without crossing, at which beyondB does not change sign.
        const auto approach = [&](double angle) {
            const Point unit = InUnitFrame(b, a.At(angle));
            return Dot(unit, InUnitFrame(b, a.At(angle) + Tangent(a, angle)) - unit);
        };
        for (const auto& found : {ZerosAlong(a, approach), ZerosAlong(a, beyondB)})
            angles.insert(angles.end(), found.begin(), found.end());
    }

    Points points;
    for (const double angle : angles)
        if (liesOnB(angle) && IsInSweep(b, a.At(angle)))
            AddOnce(points, a.At(angle));
    return points;
}

// Declared ahead because MeetSegmentsOf and MeetAny call each other.
Meeting MeetAny(const Curve& a, const Curve& b);

Meeting MeetSegmentsOf(const Composite& composite, const Curve& other)
{
    Points points;
    for (const Segment& segment : composite.segments) {
        const Meeting meeting = MeetAny(segment, other);
        // One overlapping segment makes the whole result an overlap, and points already found are
        // dropped.
        if (!meeting)
            return std::nullopt;
        for (const Point point : *meeting)
            AddOnce(points, point);
    }
    return points;
}

Meeting MeetAny(const Curve& a, const Curve& b)
{
    return std::visit(
        []<class A, class B>(const A& first, const B& second) {
            // Two composites are split one after the other: the first here, the second when its
            // segments come back through MeetAny.
            if constexpr (std::is_same_v<A, Composite>)
                return MeetSegmentsOf(first, second);
            else if constexpr (std::is_same_v<B, Composite>)
                return MeetSegmentsOf(second, first);
            else
                return Meet(first, second);
        },
        a, b);
}

} // namespace

Point EllipticArc::At(double angle) const
{
    // The angle belongs to the circle before stretching. With radii 2 and 1, 45 degrees gives
    // about (1.41, 0.71), which is seen from the centre at about 27 degrees.
    const Point unit = Rotated({1, 0}, angle);
    return centre + Rotated({majorRadius * unit.x, minorRadius * unit.y}, rotation);
}

bool EllipticArc::Covers(double angle) const
{
    // Brings the difference into 0 to 360, also for negative angles: -90 from a start of 0 becomes
    // 270. The second test below accepts an angle just short of the start, which wraps to almost
    // 360.
    const double past = std::fmod(std::fmod(angle - start, 360) + 360, 360);
    return past <= end - start + kAngleSlack || past >= 360 - kAngleSlack;
}

Point ClosestPoint(const Curve& curve, Point to)
{
    return std::visit([&](const auto& kind) { return Closest(kind, to); }, curve);
}

Extent BoundsOf(const Curve& curve)
{
    return std::visit([](const auto& kind) { return Bounds(kind); }, curve);
}

std::vector<Point> Intersections(const Curve& a, const Curve& b)
{
    return MeetAny(a, b).value_or(Points());
}

} // namespace vexal
