/*
 * Checks snapping through the commands of a review: a test draws shapes or creates markups, then
 * compares the point and kind found near a position, or the bounds after a drag.
 */
#include "interfaces/point_snapper.h"
#include "support/review.h"

namespace vexal {
namespace {

class Snapping : public Review
{
protected:
    void SetUp() override
    {
        Review::SetUp();
        Run("set snap on");
    }

    void ExpectSnap(const std::string& from, Point to, SnapType type)
    {
        const Json snap = Run("print snap " + from).at(0);
        EXPECT_TRUE(Near({snap["x"], snap["y"]}, {to.x, to.y})) << "from " << from;
        EXPECT_EQ(snap["type"], type) << "from " << from;
    }
};

TEST_F(Snapping, FindsTheBestFeatureOfTheSheetsDrawing)
{
    Run("line 1 1 9 1\nline 3 0 3 4\ncircle 12 5 1");
    // The last two hits have no special point near: (12.612, 5.816) is 1.02 from the circle's
    // centre and is pulled back to radius 1. (7, 3) is too far from everything.
    ExpectSnap("3.02 1.02", {3, 1}, SNAP_INTERSECTION);
    ExpectSnap("5.02 1.02", {5, 1}, SNAP_MIDPOINT);
    ExpectSnap("8.98 1.02", {9, 1}, SNAP_ENDPOINT);
    ExpectSnap("7 1.02", {7, 1}, SNAP_GEOMETRY);
    ExpectSnap("12.612 5.816", {12.6, 5.8}, SNAP_GEOMETRY);
    ExpectSnap("7 3", {7, 3}, SNAP_NOTHING);
}

TEST_F(Snapping, MarkupsComeFirstAndAreMetWhereTheyAreDrawn)
{
    Run(R"(line 4.03 0 4.03 9
           do CreateRectangleCmd 1=1 3=0 2="A1" 21=4.0 22=2.0 23=5.0 24=4.0 25=90.0)");
    // The line at 4.03 is nearer than the markup's side at 4, yet the markup wins.
    ExpectSnap("4.02 3", {4, 3}, SNAP_GEOMETRY);
    ExpectSnap("5.98 6.02", {6, 6}, SNAP_ENDPOINT);
}

TEST_F(Snapping, DrawsGripsAndBodiesToTheDrawing)
{
    Run(R"(line 8 6 12 6
           do CreateRectangleCmd 1=1 3=0 2="A1" 122="Rectangle" 4=3.0 5=3.0 6=7.0 7=5.0 8=0.0
           click 4 3
           drag 7 5 8.02 6.02)");
    EXPECT_TRUE(Near(Markups()[0]["bounds"], {3, 3, 8, 6}));
    // The body moves by 9.02 and 0.02, which takes its corner (3, 6) to (12.02, 6.02), and from
    // there it snaps to the line's end at (12, 6).
    Run("drag 3.2 5.8 12.22 5.82");
    EXPECT_TRUE(Near(Markups()[0]["bounds"], {12, 3, 17, 6}));
}

} // namespace

} // namespace vexal
