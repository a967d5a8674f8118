/*
 * Checks how a leader is fitted between a tag and its target: first the functions that find its
 * tip and start, with curves as the drawing code makes them, then the snapper object of the built
 * library. The object keeps the curves it was given, so the order of the calls in the last test
 * matters.
 */
#include "interfaces/classes.h"
#include "interfaces/leader_snapper.h"
#include "interfaces/rectangle.h"
#include "markups/stroker.h"
#include "module/built_library.h"
#include "platform/renderer/scene.h"
#include "selection/drawable_curves.h"
#include "selection/leader_fit.h"

#include <gmock/gmock.h>

namespace vexal {
namespace {

/// The scallops around the box from (7, 4.5) to (9, 5.5).
std::vector<Curve> Cloud()
{
    VexalScene scene;
    const VexalSegment* segment = scene.SheetDrawing().CreateSegment();
    // The first corner is repeated to close the box.
    StrokePointList(scene.SheetDrawing(), std::array<Point, 5>{{{9, 5.5}, {7, 5.5}, {7, 4.5}, {9, 4.5}, {9, 5.5}}});
    std::vector<Curve> curves;
    for (const DL::Drawable& drawable : segment->Drawables())
        curves.push_back(CurveFromDrawableParameters(GetDrawableParameters(drawable)).value());
    return curves;
}

TEST(LeaderFit, TheTipAimsAtTheCentreOfTheNearestScallop)
{
    // Moving the knee by a quarter shifts the tip by less than 0.001, since the line turns about
    // the scallop's centre. A knee at the height of a centre gives a level line.
    const std::pair<Point, Point> cases[] = {
        {{4.25, 5.25}, {6.898909, 5.422384}}, {{4, 5.25}, {6.898854, 5.423271}}, {{3.5, 5}, {6.797328, 5}}};
    for (const auto& [knee, expected] : cases) {
        const Point tip = LeaderTip(Cloud(), knee, LeaderSide::Right);
        EXPECT_LT(Distance(tip, expected), 1e-5) << tip.x << ", " << tip.y;
    }
    // A straight segment has no centre to aim at, and the knee itself comes back.
    EXPECT_EQ(LeaderTip(std::array<Curve, 1>{Segment{{7, 0}, {7, 9}}}, {4, 5}, LeaderSide::Right), (Point{4, 5}));
}

TEST(LeaderFit, StartsOnTheOutlineOfATriangleAtHalfItsHeight)
{
    const Curve triangle = CurveFromDrawableParameters(std::array{2., 3., 2.5, 4.5, 3.5, 4.5, 3., 5.5}).value();
    const LeaderAnchor body{{triangle}, BoundsOf(triangle), std::nullopt};
    // Half the height is y = 5, where the sides of the triangle are at 2.75 and 3.25; its bounding
    // box would give 2.5 and 3.5.
    EXPECT_EQ(LeaderStart(body, LeaderSide::Left), (Point{2.75, 5}));
    EXPECT_EQ(LeaderStart(body, LeaderSide::Right), (Point{3.25, 5}));
}

using LeaderSnapper = BuiltLibrary;

ComPtr<ICurve2D2> UndrawnRectangle(Point centre)
{
    const auto rectangle = Create<IRectangle2DModify2>(classes::Rectangle2D);
    rectangle->put_Width(2);
    rectangle->put_Height(1);
    rectangle->put_Center(centre.x, centre.y);
    rectangle->put_RotationAround(0, centre.x, centre.y);
    return Query<ICurve2D2>(rectangle);
}

TEST_F(LeaderSnapper, FitsToTheBoxOfWhatDrawsNothingAndRefusesWhatIsMissing)
{
    using testing::ElementsAre;
    VexalScene scene;
    const Variant overlay = Variant::ByRef<VexalOverlay>(scene.GetOverlay(kMarkupOverlay));
    const auto snapper = Create<ILeaderSnapper2>(u"VexalEditor.LeaderSnapper");
    const auto tag = UndrawnRectangle({3, 5});
    const auto target = UndrawnRectangle({8, 5});
    Variant points;
    const auto numbers = [&] { return std::vector(DoublesIn(points).value().begin(), DoublesIn(points)->end()); };

    // Without an overlay nothing is taken over, so the next call has no tag to start from.
    EXPECT_EQ(snapper->SetCurves(target.Get(), tag.Get(), Variant()), E_FAIL);
    EXPECT_EQ(snapper->SnapToPoint(VARIANT_FALSE, 3, 9, points.Out()), E_FAIL);
    snapper->SetCurves(target.Get(), tag.Get(), overlay);
    snapper->ComputeLeftRightPoints(VARIANT_FALSE, points.Out());
    // The tag's box goes from (2, 4.5) to (4, 5.5). The leader starts at three quarters of its
    // height, 5.25, and its knee is 0.25 further out, at 1.75 or 4.25. The centre comes last.
    EXPECT_THAT(numbers(), ElementsAre(2, 5.25, 1.75, 5.25, 4, 5.25, 4.25, 5.25, 3, 5));
    snapper->SnapToPoint(1, 3, 9, points.Out());
    // The given point is kept as the tip.
    EXPECT_THAT(numbers(), ElementsAre(4, 5.25, 4.25, 5.25, 3, 9));
    snapper->SnapLeader(VARIANT_TRUE, points.Out());
    // The target draws nothing, and all three points fall together on the tag's right side.
    EXPECT_THAT(numbers(), ElementsAre(4, 5.25, 4, 5.25, 4, 5.25));

    Point snapped{-1, -1};
    SnapType type = SNAP_NOTHING;
    EXPECT_EQ(snapper->SnapToCurve(target.Get(), overlay, 7, 5, &snapped.x, &snapped.y, &type), E_FAIL);
    // A failed call leaves the coordinates as they were.
    EXPECT_EQ(snapped, (Point{-1, -1}));
    EXPECT_EQ(snapper->SnapLeader(VARIANT_FALSE, points.Out()), E_FAIL) << "the tag was dropped";
    tag->Close();
    target->Close();
}

} // namespace
} // namespace vexal
