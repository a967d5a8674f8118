#pragma once

#include "platform/geometry/point.h"

namespace vexal {

/// The map x' = xx x + xy y + dx, y' = yx x + yy y + dy.
struct Transform
{
    double xx = 1;
    double xy = 0;
    double dx = 0;
    double yx = 0;
    double yy = 1;
    double dy = 0;

    static constexpr Transform Translation(Point by) { return {1, 0, by.x, 0, 1, by.y}; }
    static constexpr Transform Scaling(double factor) { return {factor, 0, 0, 0, factor, 0}; }

    /// Counter-clockwise.
    static Transform Rotation(double degrees, Point centre = {})
    {
        const Point axis = Rotated({1, 0}, std::fmod(degrees, 360));
        const Transform turn{axis.x, -axis.y, 0, axis.y, axis.x, 0};
        Transform rotation = Translation(-centre).Then(turn).Then(Translation(centre));
        if (!std::isfinite(rotation.dx) || !std::isfinite(rotation.dy)) {
            // About a far centre the turned centre may pass the largest double, where the shift it makes does not.
            rotation.dx = Held(centre.x * (1 - axis.x) + centre.y * axis.y);
            rotation.dy = Held(centre.y * (1 - axis.x) - centre.x * axis.y);
        }
        return rotation;
    }

    constexpr Point operator()(Point p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }

    /// This map, followed by `next`.
    constexpr Transform Then(const Transform& next) const
    {
        const Point origin = next({dx, dy});
        return {next.xx * xx + next.xy * yx, next.xx * xy + next.xy * yy, origin.x,
                next.yx * xx + next.yy * yx, next.yx * xy + next.yy * yy, origin.y};
    }

    /// Of a map that keeps shapes: how much it enlarges, and by how many degrees it turns.
    double Scale() const { return std::hypot(xx, yx); }
    double Angle() const { return Degrees(std::atan2(yx, xx)); }
};

} // namespace vexal
