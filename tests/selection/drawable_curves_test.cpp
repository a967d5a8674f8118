#include "selection/drawable_curves.h"

#include <gtest/gtest.h>

namespace vexal {
namespace {

/// Arcs run counter-clockwise, so an end below the start goes on past 360 and only a zero sweep is no curve.
TEST(DrawableCurves, AnArcThatPassesZeroIsKept)
{
    struct Case
    {
        double start, end;
        std::optional<double> wantedEnd;
    };
    for (const auto [start, end, wantedEnd] : {Case{300, 60, 420}, Case{90, -630, 450}, Case{10, 10, std::nullopt},
                                               Case{0, 90, 90}, Case{45, 45 - 720, 405}}) {
        const auto curve = CurveFromDrawableParameters(std::array{1., 0., 0., 2., 1., start, end, 0.});
        ASSERT_EQ(curve.has_value(), wantedEnd.has_value()) << start << " to " << end;
        if (curve) {
            EXPECT_EQ(std::get<EllipticArc>(*curve).end, *wantedEnd) << start << " to " << end;
        }
    }
}

} // namespace
} // namespace vexal
