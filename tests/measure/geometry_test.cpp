/*
 * Checks the pure geometry behind length and angle measurements, without a sheet or a drawing.
 * Tables of cases feed the functions that place a dimension, move its label or ends, pick the
 * sector of an angle and split its arc around the label's box. The cases lean towards the edges:
 * ends that coincide, lines a rounding error off the vertical, and labels that lie exactly on a
 * leg.
 */
#include "measure/angle/angle_geometry.h"
#include "measure/length/dimension_layout.h"
#include "measure/length/length_grips.h"

#include <gtest/gtest.h>

namespace vexal {
namespace {

testing::AssertionResult IsAt(std::optional<Point> actual, std::optional<Point> expected)
{
    // Two points may differ by less than 1e-9. If either is missing, the comparison holds just
    // when both are.
    if (actual && expected ? Distance(*actual, *expected) < 1e-9 : actual == expected)
        return testing::AssertionSuccess();
    return actual ? testing::AssertionFailure() << actual->x << ", " << actual->y : testing::AssertionFailure();
}

TEST(DimensionLayout, StandsOnTheSideOfItsLabel)
{
    const struct
    {
        Baseline measured;
        std::optional<Point> label;
        DimensionLayout expected;
        double textAngle;
    } cases[] = {
        {{{1, 1}, {3, 1}}, std::nullopt, {{2, 1.525}, 0.1, 0.4, 0.5}, 0},
        {{{3, 1}, {1, 1}}, std::nullopt, {{2, 1.525}, 0.1, 0.4, 0.5}, 0},
        {{{1, 1}, {3, 1}}, Point{1.5, 1.1}, {{1.5, 1.225}, 0.1, 0.1, 0.2}, 0},
        {{{1, 1}, {3, 1}}, Point{1.5, 0.7}, {{1.5, 0.7}, -0.1, -0.325, -0.425}, 0},
        {{{1, 3}, {1, 1}}, std::nullopt, {{1.525, 2}, 0.1, 0.4, 0.5}, -90},
        {{{3.3, 1}, {3.3000000000000003, 5}}, Point{2.3, 3}, {{2.3, 3}, 0.1, 0.875, 0.975}, 90},
        {{{1, 1}, {1, 1}}, std::nullopt, {{1, 1.525}, 0.1, 0.4, 0.5}, 0},
        {{{1, 1}, {1, 1}}, Point{1, 1.525}, {{1, 1.525}, 0.1, 0.4, 0.5}, 0},
    };
    for (const auto& [measured, label, expected, textAngle] : cases) {
        SCOPED_TRACE(testing::Message() << expected.label.x << ", " << expected.label.y);
        const DimensionLayout layout = PlaceDimension(measured, label);
        EXPECT_TRUE(IsAt(layout.label, expected.label));
        EXPECT_NEAR(layout.extensionStart, expected.extensionStart, 1e-9);
        EXPECT_NEAR(layout.lineHeight, expected.lineHeight, 1e-9);
        EXPECT_NEAR(layout.extensionEnd, expected.extensionEnd, 1e-9);
        EXPECT_NEAR(measured.TextAngle(), textAngle, 1e-9);
        // Placing the label where the layout has just put it must change nothing, to the last bit,
        // or it would wander a little with each new layout.
        EXPECT_EQ(PlaceDimension(measured, layout.label).label, layout.label) << "the label creeps";
    }
}

TEST(LengthGrips, TheLabelMovesEitherAlongOrAway)
{
    // The larger of the two movements wins. From 1, 1 the pointer at 1.2, 3 has gone 0.2 along and
    // 2 away, so just the height changes; at 3.5, -0.5 the label slides along and switches sides
    // at its old height. A tie, as at 2, 2, counts as away. Past an end there is no result.
    const std::pair<Point, std::optional<Point>> drags[] = {
        {{1.2, 3}, Point{1, 3}}, {{3, 1.5}, Point{3, 1}}, {{3.5, -0.5}, Point{3.5, -1}},
        {{2, 2}, Point{1, 2}},   {{4, 1}, Point{4, 1}},   {{5, 1}, std::nullopt},
    };
    for (const auto& [pointer, expected] : drags) {
        EXPECT_TRUE(IsAt(DraggedLabel({{{0, 0}, {4, 0}, {1, 1}}}, pointer), expected));
        // Swapping the ends must not change where the label goes.
        EXPECT_TRUE(IsAt(DraggedLabel({{{4, 0}, {0, 0}, {1, 1}}}, pointer), expected));
    }
    EXPECT_TRUE(IsAt(DraggedLabel({{{3.3, 1}, {3.3000000000000003, 5}, {2.3, 3}}}, {2.2, 4}), Point{2.3, 4}));
}

TEST(LengthGrips, AnEndCarriesTheLabelAlong)
{
    // The label keeps its share of the length and its height. At a quarter of 4 and a height of 1,
    // it goes to 2, 1 when the end moves to 8, 0. A label within 1e-6 of an end stays exactly over
    // it, one over a length of nothing goes to the middle, and an end dropped on the other gives
    // no result.
    const struct
    {
        LengthPoints points;
        int end;
        Point pointer;
        std::optional<Point> label;
    } drags[] = {
        {{{{0, 0}, {4, 0}, {1, 1}}}, 1, {8, 0}, Point{2, 1}},
        {{{{0, 0}, {4, 0}, {1, -1}}}, 1, {0, 8}, Point{1, 2}},
        {{{{0, 0}, {4, 0}, {1, 1}}}, 1, {-4, 0}, Point{-1, 1}},
        {{{{0, 0}, {4, 0}, {1e-6, 1}}}, 0, {-4, 0}, Point{-4, 1}},
        {{{{2, 2}, {2, 2}, {2, 3}}}, 1, {6, 2}, Point{4, 3}},
        {{{{0, 0}, {4, 0}, {1, 1}}}, 1, {0, 0}, std::nullopt},
    };
    for (const auto& [points, end, pointer, label] : drags) {
        const auto after = WithEndDragged(points, end, pointer);
        EXPECT_TRUE(IsAt(after ? std::optional(after->back()) : std::nullopt, label));
    }
}

TEST(AngleGeometry, MeasuresTheSectorThatTheLabelIsIn)
{
    // The two legs, extended backwards, part the plane into four sectors. For 0 to 45 a label in
    // direction 90 selects 45 to 180. Starts stay below 360 while ends may pass it: for 300 to 400
    // a label at about 18 degrees counts as 378 and leaves the sector unchanged.
    const std::tuple<ArcPiece, Point, ArcPiece> drags[] = {
        {{0, 45}, {1, 1}, {0, 45}},       {{0, 45}, {0, 1}, {45, 180}},  {{0, 45}, {-1, 0}, {180, 225}},
        {{0, 45}, {0, -1}, {225, 360}},   {{225, 360}, {2, 1}, {0, 45}}, {{300, 400}, {3, 1}, {300, 400}},
        {{300, 400}, {0, 1}, {40, 120}},  {{30, 30}, {0, 1}, {30, 210}}, {{30, 75}, {1, 0}, {255, 390}},
        {{200, 260}, {-1, 1}, {80, 200}},
    };
    for (const auto& [before, label, expected] : drags) {
        const AngleData after = WithLabelAt({{0, 0}, {1, 1}, before.start, before.end}, label);
        EXPECT_EQ(std::pair(after.startAngle, after.endAngle), std::pair(expected.start, expected.end));
    }
}

TEST(AngleGeometry, LeavesOutTheArcWhereTheBoxCoversIt)
{
    const Extent box{{1.7, -0.1}, {2.3, 0.1}};
    // Seen from the apex, the box hides the arc of radius 2 up to 2.87 degrees on either side of
    // 0. A sector from 1 to 60 thus loses its first piece, one from 300 to 361 its second, and one
    // from 359 to 361 both. From 90 to 120, where the box is not in the sector, there is no piece
    // either.
    const std::tuple<double, double, bool, bool> sectors[] = {{255, 390, true, true},
                                                              {1, 60, false, true},
                                                              {300, 361, true, false},
                                                              {359, 361, false, false},
                                                              {90, 120, false, false}};
    for (const auto& [start, end, hasFirst, hasSecond] : sectors) {
        const SplitArc arc = SplitArcAround({{0, 0}, {2, 0}, start, end}, box);
        EXPECT_EQ(arc.fromFirstLeg.has_value(), hasFirst) << start;
        EXPECT_EQ(arc.toSecondLeg.has_value(), hasSecond) << start;
    }
}

} // namespace
} // namespace vexal
