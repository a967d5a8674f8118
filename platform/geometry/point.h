#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace vexal {

/// A position or a displacement in the plane. On a page the unit is the inch and y grows upwards.
struct Point
{
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Point operator*(double factor, Point a) { return a * factor; }
    friend constexpr Point operator/(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

constexpr double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

constexpr double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

constexpr double Dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

/// Positive when `b` points to the left of `a`.
constexpr double Cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

constexpr Point Midpoint(Point a, Point b)
{
    return a + (b - a) * 0.5;
}

inline double Length(Point vector)
{
    return std::sqrt(Dot(vector, vector));
}

inline double Distance(Point a, Point b)
{
    return Length(b - a);
}

inline bool IsFinite(Point point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// Whether every one of `points` moved by `delta` is finite, and comes back to where it was when moved back, so that a
/// move can be refused before it changes anything. A delta so large that it swallows a coordinate would leave an undo
/// with nothing to give back.
template <class Points = std::initializer_list<Point>>
bool MovesReversibly(const Points& points, Point delta)
{
    const auto comesBack = [](double from, double by) {
        const double moved = from + by;
        return std::isfinite(moved) && std::abs((moved - by) - from) <= 1e-9 * std::max(1.0, std::abs(from));
    };
    for (const Point point : points)
        if (!comesBack(point.x, delta.x) || !comesBack(point.y, delta.y))
            return false;
    return true;
}

/// `point` turned counter-clockwise about `centre`.
/// Cosine and sine of an angle in degrees, exact on the axes: cos(90) would put a huge arm's end far off.
inline std::pair<double, double> CosineAndSine(double degrees)
{
    const double quarters = degrees / 90;
    if (quarters != std::round(quarters) || !std::isfinite(quarters))
        return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    constexpr std::pair<double, double> kOnAxes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return kOnAxes[static_cast<int>(std::fmod(std::fmod(quarters, 4) + 4, 4))];
}

inline Point Rotated(Point point, double degrees, Point centre = {})
{
    if (degrees == 0)
        return point;
    const auto [cosine, sine] = CosineAndSine(degrees);
    const Point arm = point - centre;
    return {centre.x + arm.x * cosine - arm.y * sine, centre.y + arm.x * sine + arm.y * cosine};
}

} // namespace vexal
