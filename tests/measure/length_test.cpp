/*
 * Creates length measurements by command or from saved elements, changes them by drags, commands
 * and undo, and compares their points, drawing, readout and saved form. A length in use has three
 * points, its two ends and a label point, but the label point is saved just when it was chosen.
 * Much of the code here guards that difference, since the view fills in a label point of its own
 * when none is given. The helpers look at the measurement with id 1, which each test creates first
 * or has loaded.
 */
#include "measure/measuring.h"

#include "interfaces/polyline.h"

namespace vexal {
namespace {

class LengthMeasurement : public Measuring
{
protected:
    void Create(const std::string& points, const std::string& more = "")
    {
        Run("do CreatePolyline2DCmd 21=1 22=0 23=\"A1\" 31=2 32=true 24=[" + points + "] " + more);
    }

    Json Points()
    {
        std::vector<double> coordinates;
        Point point;
        // The count is not asked for: reading goes on until an index is refused, so a label point
        // added by the view is included.
        for (int i = 0; Succeeded(Model<IPolyline2D>(1)->GetPointAt(i, &point.x, &point.y)); ++i)
            coordinates.insert(coordinates.end(), {point.x, point.y});
        return coordinates;
    }

    /// Where the middle of the readout's baseline comes to lie, and the direction in which it runs.
    Json TextPlace(double anchorX)
    {
        // The text has to be the last thing drawn. Its matrix holds two rows of three numbers, and
        // the direction comes from where the matrix sends the x axis.
        const Json text = Drawing().back();
        const std::vector<double> m = text["matrix"];
        const double y = text["args"][1];
        return {m[0] * anchorX + m[1] * y + m[2], m[3] * anchorX + m[4] * y + m[5], Degrees(std::atan2(m[3], m[0]))};
    }
};

TEST_F(LengthMeasurement, IsDrawnAsADimensionInFeetAndInches)
{
    Run("set scale 1 4.13\nset drawing-unit 2\nset display-unit 12\nset fraction-precision 5");
    Create("1 1 4 5", "StartArrowStyle=1 EndArrowStyle=6");
    // From 1, 1 to 4, 5 is 5 inches, which at this scale is 5 * 4.13 = 20.65 feet, or 20 feet and
    // 7.8 inches, shown to the nearest sixteenth.
    ExpectToRead("~ 20' - 7 13/16''");

    const auto drawn = Drawing();
    ASSERT_EQ(drawn.size(), 4U);
    // The line runs in direction 0.6, 0.8, so the top of its text points to -0.8, 0.6. Heights of
    // 0.1 and 0.5 over 1, 1 give 0.92, 1.06 and 0.6, 1.3, and the dimension line lies at 0.4.
    EXPECT_TRUE(Near(drawn[0]["args"], {0.92, 1.06, 0.6, 1.3}));
    EXPECT_TRUE(Near(drawn[1]["args"], {0.68, 1.24, 3.68, 5.24}));
    EXPECT_EQ(drawn[1]["arrows"], Json({1, 6}));
    EXPECT_TRUE(Near(drawn[2]["args"], {3.92, 5.06, 3.6, 5.3}));
    EXPECT_FALSE(drawn[2].contains("arrows"));
    // The middle of the ends is 2.5, 3, and 0.525 towards the top of the text leads to 2.08,
    // 3.315.
    EXPECT_TRUE(Near(TextPlace(2.08), {2.08, 3.315, 53.130102}));
    EXPECT_THAT(Saved(),
                testing::ContainsRegex("Points=\"1. 1. 4. 5.\" IsSketch=\"false\" "
                                       "VexalInstanceID=\"[^\"]+:A1\" Cloud=\"-1\" Rotation=\"0.\" IsMarkup=\"true\""));
    ExpectToSurvive(1);
}

TEST_F(LengthMeasurement, SavesItsLabelPointOnlyWhenItWasChosenButAlwaysBothEnds)
{
    Run("set scale 1 4.13\nset drawing-unit 2\nset display-unit 8");
    Create("1 1 4 5");
    ExpectToRead("~ 6.3 m");
    EXPECT_EQ(Saved("Length2D", "Points"), "1. 1. 4. 5.");

    // As after a load on a sheet that is never shown.
    Query<IPolyline2DModify>(Model(1))->ClearAllPoints();
    Query<IPolyline2DModify>(Model(1))->AddPoint(1, 1);
    Query<IPolyline2DModify>(Model(1))->AddPoint(3, 1);
    EXPECT_EQ(Saved("Length2D", "Points"), "1. 1. 3. 1.");

    Reload();
    // The click hits the dimension line, 0.4 over the ends, and the drag then takes the label from
    // its default place 0.525 over them.
    Run("click 2 1.4\ndrag 2 1.525 2 3");
    EXPECT_EQ(Saved("Length2D", "Points"), "1. 1. 3. 1. 2. 3.");
    Reload();
    EXPECT_EQ(Saved("Length2D", "Points"), "1. 1. 3. 1. 2. 3.");
}

TEST_F(LengthMeasurement, SavesNoLabelPointThatTheReviewerDidNotPlace)
{
    Create("1.0 1.0 4.0 1.0");
    Run(R"(do CreatePolyline2DCmd 21=2 22=0 23="A1" 24=[1 5 4 5 4 7] 31=3 32=true
do CreatePolyline2DCmd 21=3 22=0 23="A1" 24=[1 9 4 9 4 11] 31=4 32=true)");
    const std::string points[] = {Saved("Length2D", "Points"), Saved("SumLength2D", "Points"),
                                  Saved("Area2D", "Points")};
    EXPECT_EQ(points[0], "1. 1. 4. 1.");
    // A new precision changes the readouts and has them laid out again, which must not turn a
    // label point placed by the view into a saved one.
    Run("set decimal-precision 2");
    EXPECT_EQ(Saved("Length2D", "Points"), points[0]);
    EXPECT_EQ(Saved("SumLength2D", "Points"), points[1]);
    EXPECT_EQ(Saved("Area2D", "Points"), points[2]);

    // A command places the label when it moves it alone; an end that moves carries it along as it was.
    const std::pair<const char*, const char*> modifies[] = {
        {"click 2.5 1.4\ndrag 2.5 1.525 2.5 2", "1. 1. 4. 1. 2.5 2."},
        {R"(do ModifyPolylineCmd 21=1 23="A1" 24=[1 1 4 1 2.5 2])", "1. 1. 4. 1. 2.5 2."},
        {R"(do ModifyPolylineCmd 21=1 23="A1" 24=[1 1 5 1 3 1.525])", "1. 1. 5. 1."},
    };
    const std::string unplaced = Saved();
    for (const auto& [modify, saved] : modifies) {
        SCOPED_TRACE(modify);
        Run(modify);
        EXPECT_EQ(Saved("Length2D", "Points"), saved);
        Run("undo");
        EXPECT_EQ(Saved(), unplaced);
        Run("redo");
        EXPECT_EQ(Saved("Length2D", "Points"), saved);
        Run("undo");
    }
}

TEST_F(LengthMeasurement, ComesBackUnplacedFromTheUndoOfALabelDrag)
{
    LoadSheet(R"(<Length2D Guid="{E022D85E-911D-4D46-8C9D-C0F36ED99226}" Points="4. 4. 8. 4." IsSketch="false" )"
              R"(Cloud="-1" Rotation="0." IsMarkup="true"/>)");
    const std::string loaded = Saved();
    Run("click 4.0 4.3\ndrag 6 4.52 6 5");
    EXPECT_EQ(Saved("Length2D", "Points"), "4. 4. 8. 4. 6. 5.");
    Run("undo");
    // The undo has to bring back that no label was chosen, not merely the old position, or a third
    // point would now be saved.
    EXPECT_EQ(Saved(), loaded);
    Run("redo");
    EXPECT_EQ(Saved("Length2D", "Points"), "4. 4. 8. 4. 6. 5.");
}

TEST_F(LengthMeasurement, KeepsALabelPointGivenInTheStepThatMadeIt)
{
    // Not yet drawn, the new length holds only its ends when the label point is given.
    Run(R"(group
do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1.0 1.0 4.0 1.0] 31=2 32=true
do ModifyPolylineCmd 21=1 23="A1" 24=[1.0 1.0 4.0 1.0 2.5 2.0]
end)");
    const std::string placed = Saved();
    EXPECT_EQ(Saved("Length2D", "Points"), "1. 1. 4. 1. 2.5 2.");
    // The group is one step, so a single undo removes the length and a single redo has to restore
    // both its ends and its chosen label.
    Run("undo\nredo");
    EXPECT_EQ(Saved(), placed);
    // The first undo brings the deleted length back, the second takes back its creation, and the
    // redo has to make it anew with the label in place.
    Run("do DeleteDrawObjectCmd 1=1 2=\"A1\"\nundo\nundo\nredo");
    EXPECT_EQ(Saved(), placed);
}

TEST_F(LengthMeasurement, IsEditedByItsGrips)
{
    // The label starts a quarter of the way along at a height of 1. Pulling the end from 5 to 9
    // puts it at 1 + 8 / 4 = 3. A label pulled past the end stays at its last valid place, while
    // an end dropped on the other leaves the length as it was.
    const std::tuple<const char*, std::vector<double>, const char*> drags[] = {
        {"drag 5 1 7 2 9 1", {1, 1, 9, 1, 3, 2}, "~ 8.0 in"},
        {"drag 1 1 3 1", {3, 1, 5, 1, 3.5, 2}, "~ 2.0 in"},
        {"drag 2 2 4 2.5", {1, 1, 5, 1, 4, 2}, "~ 4.0 in"},
        {"drag 2 2 4 2.5 6 2", {1, 1, 5, 1, 4, 2}, "~ 4.0 in"},
        {"drag 5 1 3 1 1 1", {1, 1, 5, 1, 2, 2}, "~ 4.0 in"},
        {"drag 1 1 2.05 2.05", {2, 2, 5, 1, 3.066228, 2.698683}, "~ 3.2 in"},
    };
    Create("1 1 5 1 2 2");
    // The dimension line lies 0.125 under the label at 2, so this click at 1.875 selects the
    // length and brings up its grips.
    Run("click 4 1.875");
    for (const auto& [drag, points, readout] : drags) {
        SCOPED_TRACE(drag);
        Run(drag);
        EXPECT_TRUE(Near(Points(), points));
        ExpectToRead(readout);
        EXPECT_TRUE(Drawing(1).empty());
        Run("undo");
        EXPECT_TRUE(Near(Points(), {1, 1, 5, 1, 2, 2}));
        ExpectToRead("~ 4.0 in");
    }
}

TEST_F(LengthMeasurement, OfNothingStaysPutAndCanBePulledOpen)
{
    Create("2 2 2 2", "StartArrowStyle=1 EndArrowStyle=6");
    // Two changes of zoom have the length laid out again, and its label must not move although the
    // ends give no direction.
    Run("set zoom 97\nset zoom 96");
    ExpectToRead("~ 0.0 in");
    EXPECT_TRUE(Near(Points(), {2, 2, 2, 2, 2, 2.525}));
    const auto drawn = Drawing();
    ASSERT_EQ(drawn.size(), 5U);
    // With no length between the ends, the dimension line becomes two pieces of 0.2 that run
    // outwards from the same point, each with its arrowhead there.
    EXPECT_TRUE(Near(drawn[1]["args"], {2, 2.4, 1.8, 2.4}));
    EXPECT_TRUE(Near(drawn[2]["args"], {2, 2.4, 2.2, 2.4}));
    EXPECT_EQ(drawn[2]["arrows"], Json({6, 0}));

    Run("click 2 2.2\ndrag 2 2 5 2");
    ExpectToRead("~ 3.0 in");
}

TEST_F(LengthMeasurement, RegainsItsLabelPointWhenACommandGivesItTwo)
{
    Create("1 1 3 1");
    // A command that gives two points leaves the label out, so the view has to put it back over
    // the middle.
    Run("do ModifyPolylineCmd 21=1 23=\"A1\" 24=[1 1 3 1]");
    EXPECT_TRUE(Near(Points(), {1, 1, 3, 1, 2, 1.525}));
}

TEST_F(LengthMeasurement, OfOtherThanThreePointsHasNoGripsAndIsLaidOutByItsPointsAlone)
{
    Create("1 1 4 1 9 9 8 8");
    // Clicking far away clears the selection, so that the drawing can be compared with the later
    // one.
    Run("click -100 -100");
    const auto laidOut = Drawing();

    LoadSheet("");
    Create("1 1 4 1 2.5 2");
    Run("click 2.5 1.875");
    EXPECT_EQ(Drawing(2).size(), 3U);

    // Drawn as it would be after a delete and its undo, or a reload, which know nothing of the label it had.
    Run(R"(do ModifyPolylineCmd 21=1 23="A1" 24=[1 1 4 1 9 9 8 8])");
    EXPECT_TRUE(Drawing(2).empty());
    EXPECT_TRUE(Near(Points(), {1, 1, 4, 1, 9, 9, 8, 8}));
    Run("click -100 -100");
    EXPECT_TRUE(SameDrawing(Drawing(), laidOut));
    ExpectToSurvive(1);

    LoadSheet("");
    Create("1 1 4 1 9 9 8 8");
    Run("click 2.5 1.5");
    EXPECT_EQ(Run("print selection")[0]["ids"], Json({1}));
    EXPECT_TRUE(Drawing(2).empty());
}

TEST_F(LengthMeasurement, OfMoreThanThreePointsTakesItsReadoutAlongWithItsSegment)
{
    Create("1.0 1.0 4.0 1.0 2.5 2.0 7.0 7.0");
    const Json before = Drawing().back();
    // The first two points carry the readout: moving everything by 2, 3 shifts it by as much. The
    // next command starts the segment at 10, 1, which is 9, 0 from where it was first made, and
    // leaves the other points at their first places without effect on the readout. The undo
    // returns to the moved state, not to the first.
    Run(R"(do MoveCmd 1=1 4="A1" 2=2.0 3=3.0)");
    EXPECT_TRUE(
        Near(Drawing().back()["args"], {before["args"][0].get<double>() + 2, before["args"][1].get<double>() + 3}));
    Run(R"(do ModifyPolylineCmd 21=1 23="A1" 24=[10.0 1.0 13.0 1.0 2.5 2.0 7.0 7.0])");
    EXPECT_TRUE(Near(Drawing().back()["args"], {before["args"][0].get<double>() + 9, before["args"][1].get<double>()}));
    Run("undo");
    EXPECT_TRUE(
        Near(Drawing().back()["args"], {before["args"][0].get<double>() + 2, before["args"][1].get<double>() + 3}));
}

TEST_F(LengthMeasurement, KeepsALabelPointThatACommandGivesWithNewEnds)
{
    // Neither a length whose label the view placed nor one of more than three points has a label of the reviewer's.
    for (const char* points : {"1.0 1.0 4.0 1.0", "1.0 1.0 4.0 1.0 2.5 2.0 7.0 7.0"}) {
        SCOPED_TRACE(points);
        LoadSheet("");
        Create(points);
        const std::string unplaced = Saved();
        Run(R"(do ModifyPolylineCmd 21=1 23="A1" 24=[1.0 1.0 5.0 1.0 2.0 3.0])");
        // The text starts 0.265 to the left of the label point, half its width, and its baseline
        // runs through the label's height of 3.
        EXPECT_TRUE(Near(Drawing().back()["args"], {1.735, 3}));
        EXPECT_EQ(Saved("Length2D", "Points"), "1. 1. 5. 1. 2. 3.");
        Run("undo");
        EXPECT_EQ(Saved(), unplaced);
        Run("redo");
        ExpectToSurvive(1);
    }
}

TEST_F(LengthMeasurement, DrawsALabelPointThatItDoesNotSaveWhereItsEndsPutIt)
{
    // A callout whose leader is a length carries the length's unsaved label point as the leader's tip when its body
    // is dragged.
    Run(R"(group
do CreateTagCmd 1=2 2="A1" 3=0 24=1 21=1.0 22=11.805477 23=3.572074
do CreatePolyline2DCmd 21=1 22=0 23="A1" 32=true 31=2 24=[12.305477 3.572074 15.332884 4.658862]
do CreateTextCmd 1=3 2="A1" 3=0 21=11.505477 22=3.422074 23=0.6 25=0.3 26=0.3 24=true 27=text("D4")
do CreateShapeCmd 21=4 22=0 23="A1" 30=1s 25=2 26=1 27=3
end
click 12.204115 3.854432
drag 11.31 3.07 10.235244 4.293307 8.869595 5.9882134)");
    EXPECT_EQ(Saved("Leader", "Points"), "14.221616399999998 5.0301437 15.332884 5.0301437");
    // The leader's ends are saved without a third point, so the label belongs over their middle:
    // (14.2216164 + 15.332884) / 2 = 14.77725, and 5.0301437 + 0.525 = 5.5551437.
    EXPECT_TRUE(Near(Points(), {14.2216164, 5.0301437, 15.332884, 5.0301437, 14.77725, 5.5551437}));
    ExpectToSurvive(4);
}

TEST_F(LengthMeasurement, TurnsWithItsText)
{
    Run("set decimal-precision 2");
    Create("3 5 7 5", "27=90.0");
    // The label would stand at 5, 5.525 without the turn. Turning it by 90 degrees about the
    // middle of the ends, 5, 5, brings it to 4.475, 5.
    EXPECT_TRUE(Near(TextPlace(4.475), {4.475, 5, 90}));
    ExpectToSurvive(1);

    // The turned length is drawn upright from 5, 3 to 5, 7, with its dimension line at x = 5 - 0.4
    // = 4.6. Pulling the upper end by 2 adds 2 to the length, while the points are still kept as
    // if it lay flat.
    Run("click 4.6 4\ndrag 5 7 5 9");
    ExpectToRead("~ 6.0 in");
    EXPECT_TRUE(Near(Points(), {3, 5, 9, 5, 6, 5.525}));
    ExpectToSurvive(1);
}

} // namespace
} // namespace vexal
