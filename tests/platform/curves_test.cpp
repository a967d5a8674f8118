/*
 * Checks curve geometry against brute force: each curve is also turned into a dense chain of
 * points, and bounds, closest points and intersections have to agree with it. The limits follow
 * from the spacing of the samples, so a sample count and its limit must be changed together.
 * Touching and overlapping curves are checked by hand-made cases instead.
 */
#include "platform/geometry/curves.h"

#include <gtest/gtest.h>

namespace vexal {
namespace {

const Curve kCurves[] = {Segment{{-3, -1.1}, {3, 1.7}},
                         Segment{{0.4, -3}, {-0.2, 3}},
                         EllipticArc{{0.3, 0.1}, 1.5, 1.5, 0, 360, 0},
                         EllipticArc{{-0.2, 0.4}, 2.5, 0.7, 0, 360, 25},
                         EllipticArc{{0.5, -0.3}, 1, 2.2, 200, 470, -70},
                         Composite{{{{-2, -2}, {1, 2.5}}, {{1, 2.5}, {2, -1.3}}}}};

/// Close points along the curve, in order.
std::vector<Point> Samples(const Curve& curve, int count)
{
    std::vector<Point> points;
    if (const auto* composite = std::get_if<Composite>(&curve)) {
        // A joint appears twice, as the end of one segment and the start of the next. The step of
        // no length between them has only zero cross products, so it never counts as a crossing.
        for (const Segment& segment : composite->segments)
            std::ranges::copy(Samples(segment, count), std::back_inserter(points));
        return points;
    }
    const auto* arc = std::get_if<EllipticArc>(&curve);
    const auto* segment = std::get_if<Segment>(&curve);
    for (int i = 0; i <= count; ++i)
        points.push_back(arc ? arc->At(arc->start + (arc->end - arc->start) * i / count)
                             : segment->start + (segment->end - segment->start) * i / count);
    return points;
}

std::vector<Point> SampledCrossings(const std::vector<Point>& a, const std::vector<Point>& b)
{
    // Whether p and q lie on different sides of the line. A point on the line counts as left of
    // it: for the line from (0, 0) to (2, 0), (1, -1) gives -2 and (1, 0) gives 0, so they are
    // parted, but (1, 0) and (1, 1) are not. A path through the line at a sample is thus counted
    // once.
    const auto parts = [](Point from, Point to, Point p, Point q) {
        return (Cross(to - from, p - from) < 0) != (Cross(to - from, q - from) < 0);
    };
    std::vector<Point> crossings;
    for (std::size_t i = 1; i < a.size(); ++i)
        for (std::size_t j = 1; j < b.size(); ++j)
            if (parts(a[i - 1], a[i], b[j - 1], b[j]) && parts(b[j - 1], b[j], a[i - 1], a[i]))
                crossings.push_back(a[i]);
    return crossings;
}

double Gap(const std::vector<Point>& points, Point to)
{
    // The points must not be empty, as the minimum of an empty range is undefined.
    return Distance(std::ranges::min(points, {}, [&](Point point) { return Distance(point, to); }), to);
}

TEST(Curves, ClosestPointsAndBoundsAgreeWithDenseSampling)
{
    for (const Curve& curve : kCurves) {
        SCOPED_TRACE(&curve - kCurves);
        const auto samples = Samples(curve, 4000);
        EXPECT_LT(Distance(BoundsOf(curve).min, Extent::Of(samples).min), 1e-5);
        EXPECT_LT(Distance(BoundsOf(curve).max, Extent::Of(samples).max), 1e-5);
        for (const Point to : {Point{0, 0}, {0.3, 0.1}, {-0.2, 0.4}, {4, 3}, {-5, 0.2}, {1, -4}}) {
            const Point closest = ClosestPoint(curve, to);
            // No sample can be closer than the true closest point, so rounding is all that needs
            // allowance here. The next check puts the point on the curve: the longest steps are
            // about 2π · 2.5 / 4000 = 0.004, so some sample is within half of that.
            EXPECT_LE(Distance(closest, to), Gap(samples, to) + 1e-9);
            EXPECT_LT(Gap(samples, closest), 0.003);
        }
    }
}

TEST(Curves, IntersectionsOfEveryPairingAgreeWithDenseSampling)
{
    for (const Curve& a : kCurves) {
        for (const Curve& b : kCurves) {
            SCOPED_TRACE(testing::Message() << &a - kCurves << " with " << &b - kCurves);
            // A curve overlaps itself everywhere, which counts as no intersection.
            const auto expected = &a == &b ? std::vector<Point>() : SampledCrossings(Samples(a, 301), Samples(b, 301));
            const auto found = Intersections(a, b);
            // ASSERT, so that Gap below never gets an empty list.
            ASSERT_EQ(found.size(), expected.size());
            for (const Point point : expected)
                EXPECT_LT(Gap(found, point), 0.06);
        }
    }
}

TEST(Curves, TouchingCountsOnceAndOverlappingNotAtAll)
{
    const EllipticArc circle{{0, 0}, 1, 1};
    const Segment line{{0, 0}, {2, 0}};
    // The line y = 1 touches the circle at (0, 1), the larger circle at (1, 0), and two segments
    // meet end to end at (2, 0): one point each. A shared stretch has no single point and adds
    // none.
    const std::tuple<Curve, Curve, std::size_t> cases[] = {{circle, Segment{{-2, 1}, {2, 1}}, 1},
                                                           {circle, EllipticArc{{3, 0}, 2, 2}, 1},
                                                           {circle, EllipticArc{{0, 0}, 1, 1, 10, 50}, 0},
                                                           {line, Segment{{2, 0}, {3, 0}}, 1},
                                                           {line, Segment{{1, 0}, {3, 0}}, 0},
                                                           {line, Composite{{line}}, 0}};
    for (const auto& [a, b, count] : cases)
        EXPECT_EQ(Intersections(a, b).size(), count) << "case " << a.index() << b.index();
}

} // namespace
} // namespace vexal
