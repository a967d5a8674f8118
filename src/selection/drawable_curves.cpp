/*
 * Turns the flat numbers of a drawable into a curve. The first number selects the kind, and the
 * helpers get the rest, so their indices are one lower than the caller's. Numbers that are not
 * finite are refused before anything else, so the helpers can compare and truncate freely.
 */
#include "selection/drawable_curves.h"

namespace vexal {
namespace {

constexpr double kLeastRadius = 1e-6;

std::optional<Curve> PointListCurve(std::span<const double> numbers, bool closed)
{
    // Compared as doubles, so that a huge count is refused before the cast below could overflow. A
    // count of 3 needs 1 + 2 * 3 = 7 numbers; spare ones are ignored.
    if (numbers.empty() || numbers[0] < 0 || 1 + 2 * std::trunc(numbers[0]) > static_cast<double>(numbers.size()))
        return std::nullopt;
    const auto count = static_cast<std::size_t>(numbers[0]);
    // The index wraps, so that a closed list of 3 points gets the segments 0-1, 1-2 and 2-0, while
    // an open one stops after 1-2. With a count of 0 the loop never runs, so nothing is divided by
    // zero.
    const auto at = [&](std::size_t i) { return Point{numbers[1 + 2 * (i % count)], numbers[2 + 2 * (i % count)]}; };

    Composite composite;
    for (std::size_t i = 0; i + (closed ? 0 : 1) < count; ++i)
        if (!IsSamePoint(at(i), at(i + 1)))
            composite.segments.push_back({at(i), at(i + 1)});
    return composite.segments.empty() ? std::nullopt : std::optional<Curve>(std::move(composite));
}

/// An end at or below the start goes round once more: arcs run counter-clockwise from start to end.
std::optional<double> EndAboveStart(double start, double end)
{
    if (end == start)
        return std::nullopt;
    // From 350 to 10 the end becomes 370. From 90 to -270 this step only reaches 90, and the next
    // one makes it a full turn to 450.
    if (end < start)
        end += 360 * std::ceil((start - end) / 360);
    if (end <= start)
        end += 360;
    return end > start ? std::optional(std::min(end, start + 360)) : std::nullopt; // too large to turn
}

std::optional<Curve> ArcCurve(std::span<const double> n)
{
    // The numbers are the centre, two radii, the start and end angles in degrees, and a seventh
    // that is passed on as it is.
    if (n.size() < 7 || n[2] < kLeastRadius || n[3] < kLeastRadius)
        return std::nullopt;
    const auto end = EndAboveStart(n[4], n[5]);
    if (!end)
        return std::nullopt;
    return EllipticArc{{n[0], n[1]}, n[2], n[3], n[4], *end, n[6]};
}

} // namespace

std::optional<Curve> CurveFromDrawableParameters(std::span<const double> parameters)
{
    if (parameters.empty() || !std::ranges::all_of(parameters, [](double number) { return std::isfinite(number); }))
        return std::nullopt;
    const double kind = parameters.front();
    if (kind == 0 || kind == 2)
        return PointListCurve(parameters.subspan(1), kind == 2);
    return kind == 1 || kind == 3 ? ArcCurve(parameters.subspan(1)) : std::nullopt;
}

} // namespace vexal
