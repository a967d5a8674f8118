/*
 * Checks that a ring's area and label point do not depend on its direction, and that a ring which
 * crosses itself yields no result.
 */
#include "platform/renderer/polygon_area.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexal {
namespace {

using Ring = std::vector<Point>;

TEST(PolygonArea, IsTheSameEitherWayRoundAndLabelledInside)
{
    // The U is 6 · 9 less a gap of 3 · 8, which leaves 30. The hole takes 4 · 4 from 54, leaving
    // 38; its seam from (0, 0) to (1, 1) is walked both ways and must not count as a crossing.
    const std::tuple<const char*, Ring, double, Point> cases[] = {
        {"closed by hand", {{0, 0}, {4, 0}, {4, 0}, {4, 2}, {0, 2}, {0, 0}}, 8, {2, 1}},
        {"a U", {{0, 0}, {6, 0}, {6, 9}, {4, 9}, {4, 1}, {1, 1}, {1, 9}, {0, 9}}, 30, {5, 5}},
        {"round a hole", {{0, 0}, {9, 0}, {9, 6}, {0, 6}, {0, 0}, {1, 1}, {1, 5}, {5, 5}, {5, 1}, {1, 1}}, 38, {7, 3}},
        {"flat", {{0, 0}, {1, 1}, {4, 4}}, 0, {2, 2}},
    };
    // Copies each case, because the loop reverses the ring.
    for (auto [name, ring, area, label] : cases) {
        for (int way = 0; way < 2; ++way, std::ranges::reverse(ring)) {
            const auto measured = MeasureDoublePolygonArea(ring);
            ASSERT_TRUE(measured) << name;
            EXPECT_EQ(measured->area, area) << name;
            EXPECT_EQ(measured->labelPoint, label) << name;
        }
    }
}

TEST(PolygonArea, RefusesARingThatCrossesItself)
{
    // Unlike that seam, the path passes through itself here, be it at a vertex or along an edge.
    // The infinite corner is refused as well.
    const std::pair<const char*, Ring> cases[] = {
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}},
        {"hourglass", {{0, 0}, {2, 2}, {0, 2}, {2, 0}}},
        {"at a vertex", {{0, 0}, {1, 1}, {3, 3}, {-1, 3}, {1, 1}, {2, 0}}},
        {"through a level edge", {{0, 1}, {4, 1}, {4, 2}, {2, 2}, {2, 0}, {0, 0}}},
        {"twice round", {{0, 0}, {2, 0}, {0, 2}, {0, 0}, {2, 0}, {0, 2}}},
        {"out of range", {{0, 0}, {HUGE_VAL, 0}, {0, 2}}},
    };
    for (const auto& [name, ring] : cases)
        EXPECT_FALSE(MeasureDoublePolygonArea(ring)) << name;
}

} // namespace
} // namespace vexal
