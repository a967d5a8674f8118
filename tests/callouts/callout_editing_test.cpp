/*
 * Runs scripted edits on callouts put together from separate parts, and checks that the parts stay
 * joined and that a finished edit makes one undo step. Create and AddLeader lay out parts with
 * fixed ids; the helpers read their geometry back from the models, and other checks use the
 * drawing or the saved file. The steps of a test build on each other: coordinates in a later drag
 * are those that the earlier ones left, so a step cannot be moved or dropped alone.
 */
#include "interfaces/polyline.h"
#include "interfaces/shape.h"
#include "interfaces/tag.h"
#include "support/review.h"

namespace vexal {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Callout 10 of a leader 11, a body 12 about (5, 5), a target 13 about (10, 3) and a text 14.
const std::string kBodies[] = {
    R"(do CreateRectangleCmd 1=12 3=0 2="A1" 4=4.0 5=4.5 6=6.0 7=5.5 8=0.0)",
    R"(do CreateTagCmd 1=12 3=0 2="A1" 24=1 21=2.0 22=5.0 23=5.0)",
    R"(do CreateTagCmd 1=12 3=0 2="A1" 24=3 21=2.0 22=5.0 23=5.0)",
};
const std::string kTargets[] = {
    "",
    R"(do CreateRectangleCmd 1=13 3=0 2="A1" 26=1 4=9.0 5=2.0 6=11.0 7=4.0 8=0.0)",
    R"(do CreatePolyline2DCmd 21=13 22=0 23="A1" 24=[9 3 11 2 11 4 9 3] 25=1 35=2)",
};

class CalloutEditing : public Review
{
protected:
    // `kind` runs from 0 to 8: the remainder by 3 picks the body and the quotient the target. Kind
    // 5 is the body at index 2 with the target at index 1; kinds 0 to 2 have no target.
    void Create(int kind, const std::string& leader = "6 5.25 7 5.25 9 3")
    {
        // The parts come before the command that names them by id, and the group makes one step of
        // it all.
        Run("group\n" + kBodies[kind % 3] + "\n" + kTargets[kind / 3] + "\n"
            + R"(do CreatePolyline2DCmd 21=11 22=0 23="A1" 35=1 24=[)" + leader + "]\n"
            + R"(do CreateTextCmd 1=14 3=0 2="A1" 21=4.6 22=4.8 23=0.8 25=0.4 26=0.1 27=text("Door") 50014="11|True|1|11|True|True|"
                 do CreateShapeCmd 21=10 22=0 23="A1" 25=12 26=11 27=14 LineColor=0xff0000ff NoBorder=false Fontsize=12 )"
            + (kind % 3 == 0 ? "TextAlignment=0" : "TextAlignment=4") + " 30=" + std::to_string(kind) + "s"
            + (kind >= 3 ? " 24=13" : "") + "\nend");
    }

    // The new leader is always part 15, the second one that ExpectAttached looks at.
    void AddLeader(const std::string& points)
    {
        Run(R"(do AddLeaderCmd 21=15 24=10 22=0 23="A1" 26=[)" + points + "]");
    }

    std::vector<Point> Points(MarkupId id)
    {
        const auto leader = Model<IPolyline2D>(id);
        std::vector<Point> points(GetValue(*leader, &IPolyline2D::get_PointsCount));
        for (int i = 0; i < std::ssize(points); ++i)
            leader->GetPointAt(i, &points[i].x, &points[i].y);
        return points;
    }

    Json Numbers(MarkupId id)
    {
        Json numbers = Json::array();
        for (const Point point : Points(id))
            numbers.insert(numbers.end(), {point.x, point.y});
        return numbers;
    }

    Point Centre(MarkupId id)
    {
        Point centre;
        Model<ICurve2D2>(id)->GetCenter(&centre.x, &centre.y);
        return centre;
    }

    // A point a little inside the first text drawn, looked up in the drawing so that it follows
    // the text after a move. Without any text it is (0, 0).
    Point OnText()
    {
        for (const Json& drawable : Drawing())
            if (drawable.contains("text"))
                return Point{drawable["args"][0], drawable["args"][1]} + Point{0.15, 0.04};
        return {};
    }

    static std::string At(Point point) { return " " + std::to_string(point.x) + " " + std::to_string(point.y); }

    /// Selects the callout and then the part at that point.
    void SelectPart(Point at) { Run("click -9 -9\nclick" + At(at) + "\nclick" + At(at)); }

    /// Each leader starts on the body's outline, level with its knee, and no clone is left.
    void ExpectAttached(int kind)
    {
        // Needs leaders 11 and 15, each of two points or more, so AddLeader must have run.
        const Point centre = Centre(12);
        const double width = kind % 3 == 0 ? GetValue(*Model<IRectangle2D>(12), &IRectangle2D::get_Width)
                                           : GetValue(*Model<ITag>(12), &ITag::get_Width);
        for (const MarkupId id : {11, 15}) {
            const auto points = Points(id);
            // Half way up, a triangle is half as wide as at its base: for a width of 2 its outline
            // is 0.5 from the centre, where the other bodies have 1.
            EXPECT_NEAR(std::abs(points[0].x - centre.x), kind % 3 == 2 ? width / 4 : width / 2, 1e-6) << id;
            EXPECT_NEAR(points[0].y, points[1].y, 1e-9) << id;
        }
        EXPECT_THAT(Drawing(1), IsEmpty());
        EXPECT_THAT(Json(Drawing()).dump(), HasSubstr("Door"));
    }
};

class EveryKind : public CalloutEditing, public testing::WithParamInterface<int>
{};

TEST_P(EveryKind, HoldsTogetherThroughEveryEdit)
{
    const int kind = GetParam();
    Create(kind);
    AddLeader("4 5.25 3 5.25 1 7");
    const Point outline = kind % 3 == 0 ? Point{4.3, 4.5} : Point{5, 4};

    SelectPart(outline);
    // The drag starts clear of all parts and moves what is selected. Its way over x 20.5 leaves no
    // trace: the body goes from (5, 5) by (0, 2) to (5, 7), and the text with it.
    ExpectOneStep("drag 20 20 20.5 20 20 22");
    EXPECT_TRUE(Near({Centre(12).x, Centre(12).y, Centre(14).x}, {5, 7, 5}));
    ExpectAttached(kind);

    SelectPart(OnText());
    // Dragging the text takes the body along, just as dragging the body took the text.
    ExpectOneStep("drag 20 20 19 20");
    EXPECT_TRUE(Near({Centre(12).x, Centre(12).y, Centre(14).x}, {4, 7, 4}));
    ExpectAttached(kind);

    // One click selects the callout as a whole, so the next drag moves the leader's tip as well.
    Run("click -9 -9\nclick" + At(OnText()));
    const Point tip = Points(11)[2];
    ExpectOneStep("drag 20 20 21 21");
    EXPECT_TRUE(Near({Centre(12).x, Centre(12).y, Points(11)[2].x}, {5, 8, tip.x + 1}));
    ExpectAttached(kind);

    // Pulls a corner of the body, now centred on (5, 8), out by 1: it then reaches from x 4 to 7,
    // and the text is centred anew on 5.5.
    ExpectOneStep(kind % 3 == 0 ? "drag 6 8.5 7 9" : "drag 6 9 7 10");
    EXPECT_NEAR(Centre(14).x, 5.5, 1e-9);
    ExpectAttached(kind);

    ExpectOneStep("dblclick" + At(OnText()) + "\nkey end\ntype \" sticks in its frame\"\nclick -9 -9");
    ExpectAttached(kind);

    Run("click" + At(OnText()));
    const Point start = Points(11)[0];
    Run("format 10166");
    // The start has to move, or the check after it would say nothing about how leaders follow the
    // format.
    EXPECT_NE(Points(11)[0], start);
    ExpectAttached(kind);

    EXPECT_NEAR(Centre(14).x, Centre(12).x, 1e-6);

    Run("menu copy");
    ExpectOneStep("menu paste");
    Reload();
    ExpectToSurvive(10);
}

// The end of the range is left out: kinds 0 to 8, each body with each target.
INSTANTIATE_TEST_SUITE_P(Callouts, EveryKind, testing::Range(0, 9));

TEST_F(CalloutEditing, ItsTextNamesItsRecordAndMayBeEmptied)
{
    Create(0);
    const std::string open = "dblclick" + At(OnText()) + "\nmenu select-all\n";
    ExpectOneStep(open + "type \"Gate\"\nclick -9 -9");
    EXPECT_EQ(Markups().at(0)["name"], "Gate");

    ExpectOneStep(open + "key delete\nclick -9 -9");
    EXPECT_EQ(Saved("TextPhrase", "String"), "");
}

TEST_F(CalloutEditing, FollowsANewTextBoxAndKeepsItsKneesInLine)
{
    Create(0, "6 5.25 7 5.25 9 3");
    AddLeader("6 5.25 7 5.25 9 8");
    ComPtr<IDataChangeCommand> refit;
    // The control only hands out a command; nothing changes until it is transmitted.
    Query<IControlFeedBack>(host::ControlOf(*Model(10)))->ComponentResized(5, 5, 2, 1, Model(14).Get(), refit.Out());
    Viewer().Transmit(refit);
    EXPECT_EQ(Saved("Tag", "Width") + " " + Saved("Tag", "Height"), "2.25 1.06");
    // Half the new width of 2.25 puts the start at 5 + 1.125. The knee keeps its share of the
    // height: 0.25 of 1 above the centre becomes 0.265 of 1.06.
    EXPECT_TRUE(Near(Numbers(11), {6.125, 5.265, 7, 5.265, 9, 3}));

    Run("menu select-all");
    // The knee takes only the x of the drag, since it must stay level with the start. Leader 15
    // has its knee at the same place and follows.
    ExpectOneStep("drag 7 5.265 7.5 6");
    EXPECT_TRUE(Near(Numbers(11), {6.125, 5.265, 7.5, 5.265, 9, 3}));
    EXPECT_TRUE(Near(Numbers(15), {6.125, 5.265, 7.5, 5.265, 9, 8}));

    ExpectOneStep("drag 9 3 2 3");
    // A tip on the other side turns its leader round: it starts at 5 - 1.125 = 3.875 with the knee
    // 0.25 further out, while leader 15 stays.
    EXPECT_TRUE(Near(Numbers(11), {3.875, 5.265, 3.625, 5.265, 2, 3}));
    EXPECT_TRUE(Near(Numbers(15), {6.125, 5.265, 7.5, 5.265, 9, 8}));
}

TEST_F(CalloutEditing, ALeaderOfMorePointsKeepsThoseThatAnEditDoesNotMove)
{
    Create(1, "6 5 6.25 5 8 4 9 3");
    AddLeader("4 5 3.75 5 2 7 1 7");
    Run(R"(do AddLeaderCmd 21=16 24=10 22=0 23="A1" 26=[6 5 6.25 5 9 6])");
    Run("menu select-all");
    ExpectOneStep("drag 1 7 0.5 7.5");
    EXPECT_TRUE(Near(Numbers(15), {4, 5, 3.75, 5, 2, 7, 0.5, 7.5}));
    // Only the grip of a knee takes the knees in line with it along.
    ExpectOneStep("drag 9 3 9.5 2.5");
    EXPECT_TRUE(Near(Numbers(11), {6, 5, 6.25, 5, 8, 4, 9.5, 2.5}));
    EXPECT_TRUE(Near(Numbers(16), {6, 5, 6.25, 5, 9, 6}));

    Run("click 20 20\nclick 5 4\nclick 5 4");
    // The body goes down by 1 and takes the start and the knee of each leader from y 5 to 4. The
    // points beyond the knee stay.
    ExpectOneStep("drag 5 4 5 3");
    EXPECT_TRUE(Near(Numbers(11), {6, 4, 6.25, 4, 8, 4, 9.5, 2.5}));
    EXPECT_TRUE(Near(Numbers(15), {4, 4, 3.75, 4, 2, 7, 0.5, 7.5}));
}

TEST_F(CalloutEditing, TheTipKeepsToItsTarget)
{
    Create(3, "6 5.25 7 5.25 8 3");
    const auto control = host::ControlOf(*Model(10));
    EXPECT_EQ(control->LeaderSnapToTarget(), S_OK);
    // The target's box starts at x 9, but its outline bulges out past it, hence 8.8 and the
    // tolerance. A second snap finds the tip in place and returns S_FALSE.
    EXPECT_NEAR(Points(11)[2].x, 8.8, 0.1);
    EXPECT_EQ(control->LeaderSnapToTarget(), S_FALSE);

    Run("menu select-all");
    ExpectOneStep("drag" + At(Points(11)[2]) + " 10 6");
    EXPECT_NEAR(Points(11)[2].y, 4.15, 0.1);
    // Moves the target's corner, not the tip: its left side goes from x 9 to 10, and the tip has
    // to follow the new outline.
    ExpectOneStep("drag 9 4 10 3.5");
    EXPECT_NEAR(Points(11)[2].x, 9.85, 0.15);
}

TEST_F(CalloutEditing, AllPartsGoWhereTheFirstLeaderSnaps)
{
    Create(0);
    AddLeader("4 5.25 3 5.25 1 7");
    // The drag is 1.02 each way and would put the first tip at (10.02, 4.02). It snaps to the
    // line's end at (10, 4), so every part moves by exactly 1.
    Run("line 10 4 14 4\nline 3 9 3 12\nset snap on\nclick 4.3 4.5\ndrag 9.3 3 10.32 4.02");
    EXPECT_TRUE(Near({Centre(12).x, Centre(12).y, Points(15)[2].x}, {6, 6, 2}));

    // With leader 11 gone, leader 15 is the first: its tip at (2, 8) snaps to the other line's end
    // at (3, 9), again a move of 1.
    Run(R"(do RemoveLeaderCmd 21=11 24=10 22=0 23="A1" 26=[7 6.25 8 6.25 10 4]
           drag 1.5 8 2.52 9.02)");
    EXPECT_TRUE(Near({Centre(12).x, Centre(12).y, Points(15)[2].x}, {7, 7, 3}));
}

TEST_F(CalloutEditing, ALockedOneMakesNoStep)
{
    Create(0);
    Run("click 4.3 4.5\nmenu lock");
    // Counted after the lock, so that a step made by the lock itself does not matter.
    const std::size_t steps = Viewer().workspace.History().UndoSteps();
    Run("drag 5 5 6 6\ndrag 7 5.25 8 6\nclick 4.3 4.5\ndrag 5 5 6 6");
    EXPECT_EQ(Viewer().workspace.History().UndoSteps(), steps);
}

TEST_F(CalloutEditing, LeadersOfTooFewPointsDoNoHarm)
{
    // One point has no second to be level with, and two have no knee between start and tip. The
    // edits must leave the number of points as it was.
    for (const char* points : {"4 5", "4 5 1 7"}) {
        Create(0);
        AddLeader(points);
        Run("click 4.3 4.5\ndrag 7 5.25 8 6");
        Run("drag 0 0 1 1");
        EXPECT_EQ(Points(15).size(), points == std::string("4 5") ? 1 : 2);
        Run("drag 6 5.5 7 6\nformat 10166");
        EXPECT_THAT(Drawing(1), IsEmpty());
        // Clears the sheet, so that the next round can use the same ids.
        Run("undo all");
    }
}

TEST_F(CalloutEditing, TheTextStaysAboveAFilledBodyAndTheTipOnATargetThatIsNotDrawn)
{
    Run(kBodies[0] + R"(
        do CreateRectangleCmd 1=13 3=0 2="A1" 4=9.0 5=2.0 6=11.0 7=4.0 8=0.0 50013="11|True|1|11|True|True|"
        do CreatePolyline2DCmd 21=11 22=0 23="A1" 35=1 24=[6 5.25 7 5.25 9 3]
        do CreateTextCmd 1=14 3=0 2="A1" 21=4.6 22=4.8 23=0.8 25=0.4 27=text("Door") 50013="11|True|1|11|True|True|"
        do CreateShapeCmd 21=10 22=0 23="A1" 30=3s 24=13 25=12 26=11 27=14 NoBorder=true NoFill=false FillColor=0xffff00ff)");
    SelectPart({4.2, 4.6});
    Run("drag 20 20 20 21\nclick -9 -9");
    // The body and the start of the leader go up by 1, from y 5.25 to 6.25; the tip stays at (9,
    // 3).
    EXPECT_TRUE(Near(Numbers(11), {6, 6.25, 7, 6.25, 9, 3}));
    // What is drawn first lies lowest, so the fill must come before the text.
    EXPECT_EQ(Drawing().at(0)["op"], "AddInchFilledRectangle");
}

TEST_F(CalloutEditing, AnySubsetOfPartsCanBeDragged)
{
    const char* const kParts[] = {" 24=13", " 25=12", " 26=11", " 27=14"};
    // Each bit stands for one entry of kParts: subset 5 is bits 0 and 2, the target and the
    // leader. The parts left out are still created, but stand on their own.
    for (int subset = 0; subset < 16; ++subset) {
        std::string script = kBodies[0] + "\n" + kTargets[1] + R"(
            do CreatePolyline2DCmd 21=11 22=0 23="A1" 35=1 24=[6 5.25 7 5.25 9 3]
            do CreateTextCmd 1=14 3=0 2="A1" 21=4.6 22=4.8 23=0.8 25=0.4 27=text("Door")
            do CreateShapeCmd 21=10 22=0 23="A1" 30=3s)";
        for (int part = 0; part < 4; ++part)
            script += subset & (1 << part) ? kParts[part] : "";
        Run(script);
        const std::size_t drawn = Drawing().size();
        // As first laid out, the starts are a corner of the target, the knee, the tip, a corner of
        // the body and a point clear of them all.
        for (const char* drag : {"11 4 12 5", "7 5.25 8 5", "9 3 8 1", "6 5.5 7 6", "20 20 21 21"})
            Run("menu select-all\ndrag " + std::string(drag));
        EXPECT_THAT(Drawing(1), IsEmpty()) << subset;
        // Up to two drawables may go missing through the drags, but no more.
        EXPECT_GE(Drawing().size() + 2, drawn) << subset;
        Run("undo all");
    }
}

} // namespace

} // namespace vexal
