/*
 * Runs polylines through the viewer with text commands and checks their points, colours, arrows,
 * labels and matrices. Draw makes polyline 1 on sheet A1; the tests then drag, format, modify,
 * undo or redo it and read the result from the drawing or the saved element. The last test instead
 * builds a model through its interface, writes it as XML and loads that. A turned polyline keeps
 * its points unturned beside a matrix, so expected points and page positions differ.
 */
#include "host/files/saver.h"
#include "interfaces/classes.h"
#include "interfaces/polyline.h"
#include "platform/com/activation.h"
#include "support/review.h"

namespace vexal {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class Polylines : public Review
{
protected:
    // The id is fixed at 1, so the tests that draw in a loop remove the polyline before the next
    // pass.
    void Draw(const std::string& parameters) { Run(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" )" + parameters); }
    std::string Points() { return Saved("Polyline2D", "Points"); }
};

TEST_F(Polylines, EveryKindGoesThroughAReview)
{
    const std::pair<std::string, std::string> kinds[] = {
        {R"(122="Line" 24=[2 2 6 2] StartArrowStyle=1 EndArrowStyle=6)", "Line 1"},
        {R"(122="Polyline" 24=[2 2 6 2 6 5 2 2] NoFill=false FillColor=0x00ff0080)", "Polyline 1"},
        {R"(122="Polyline" 24=[2 2 6 2 6 5] 27=30.0)", "Polyline 1"},
        {R"(122="Freehand" 30=true 24=[2 2 3 2.2 4 1.9 6 2])", "Freehand 1"},
        {R"(122="FreehandHighlighter" 30=true 24=[2 2 3 2.2 6 2] LineWeight=12.0)", "Freehand Highlighter 1"},
        {R"(122="Polygon Cloud" 25=1 24=[2 2 6 2 6 5 2 2])", "Polygon Cloud 1"},
    };
    for (const auto& [parameters, label] : kinds) {
        SCOPED_TRACE(parameters);
        Draw(parameters + " LineColor=0xff0000ff");
        EXPECT_EQ(Markups().at(0)["label"], label);
        const auto drawn = Drawing();
        Run("window 0 0 9 9");
        // Had this drag made no step, the undo below would take back the creation instead, and the
        // comparison with the first drawing would fail.
        ExpectOneStep("drag 20 20 21 22");
        Run("undo");
        EXPECT_TRUE(SameDrawing(Drawing(), drawn));
        Run("redo");
        ExpectOneStep("format 1508 0x0000ff00");
        ExpectToSurvive(1);
        // Leaves the sheet empty, so that the next kind is again markup 0 and again gets the
        // number 1.
        Run("menu select-all\nmenu delete");
    }
}

TEST_F(Polylines, AVertexFollowsItsGripAndClosesOnTheOtherEnd)
{
    Draw(R"(122="Polyline" 24=[2 2 6 2 6 5 3 5])");
    Run("click 4 2");
    ExpectOneStep("drag 6 2 7 1");
    EXPECT_EQ(Points(), "2. 2. 7. 1. 6. 5. 3. 5.");
    // The last vertex is dropped 0.05 off the first on both axes and must land exactly on (2, 2),
    // which closes the polyline.
    Run("drag 3 5 2.05 2.05");
    EXPECT_EQ(Points(), "2. 2. 7. 1. 6. 5. 2. 2.");
}

TEST_F(Polylines, OnlyAClosedCloudKeepsItsEndsTogether)
{
    Draw(R"(122="Polygon Cloud" 25=1 24=[2 2 6 2 6 5 2 2])");
    Run("menu select-all\ndrag 2 2 1 1");
    EXPECT_EQ(Points(), "1. 1. 6. 2. 6. 5. 1. 1.");
    // With two different ends the cloud is open, and the same drag now moves the first vertex
    // alone. The drag relies on the selection outliving the modify.
    Run(R"(do ModifyPolylineCmd 21=1 23="A1" 24=[2 2 6 2]
           drag 2 2 1 1)");
    EXPECT_EQ(Points(), "1. 1. 6. 2.");
}

TEST_F(Polylines, ATurnedOneMovesAndBendsOnThePage)
{
    Draw(R"(122="Polyline" 24=[2 2 6 2 6 4] 27=90.0)");
    // The move takes the centre from (4, 3) to (6, 3), and the quarter turn shows the first point
    // (4, 2) at (7, 1). Dropping that grip at (7, 0) turns back to (3, 2), with the centre
    // unchanged during the drag.
    Run(R"(do MoveCmd 1=1 2=2.0 3=0.0 4="A1"
           click 7 3
           drag 7 1 7 0)");
    EXPECT_EQ(Saved("Polyline2D", "Rotation"), "90.");
    EXPECT_EQ(Points(), "3. 2. 8. 2. 8. 4.");
    ExpectToSurvive(1);
}

// Its points on one line, a cloud has no inside, and the numbers that a file keeps may lean the other way.
TEST_F(Polylines, ACloudOnALineIsDrawnAsItWasAfterAReload)
{
    // The other two points both lie at a slope of about 1.73205 from the first, so only the last
    // digits decide which way the list turns.
    Draw(R"(122="Polygon Cloud" 25=1 24=[4.83675160007 -0.603668973773 8.051491 4.964423 )"
         R"(7.11982814836662 3.3507356054464807 4.83675160007 -0.603668973773])");
    ExpectToSurvive(1);
}

TEST_F(Polylines, AHighlighterIsTranslucentEvenWithoutAColour)
{
    Draw(R"(122="FreehandHighlighter" 30=true 24=[2 2 6 2])");
    EXPECT_THAT(Drawing().at(0)["color"].get<std::string>(), testing::EndsWith("7f"));
}

// The first draw gives the end the start's arrow, and from then on the end has one of its own to change.
TEST_F(Polylines, AStartArrowAloneServesBothEndsAndTheEndCanBeChanged)
{
    Draw(R"(122="Line" 24=[1 1 4 2] StartArrowStyle=6)");
    EXPECT_EQ(Drawing().at(0)["arrows"], Json({6, 6}));
    ExpectOneStep("click 2.5 1.5\nformat 21052");
    EXPECT_EQ(Drawing().at(0)["arrows"], Json({6, 7}));
    Run("undo");
    EXPECT_EQ(Drawing().at(0)["arrows"], Json({6, 6}));
}

TEST_F(Polylines, UndoOfAModifyBringsBackTheFormat)
{
    Draw(R"(122="Line" 24=[2 2 6 2] LineColor=0xff0000ff LineWeight=2.0)");
    ExpectOneStep(R"(do ModifyPolylineCmd 21=1 23="A1" 24=[2 2 6 3] LineColor=0x00ff00ff)");
    EXPECT_EQ(Drawing().at(0)["color"], "00ff00ff");
}

TEST_F(Polylines, DegenerateListsDoNoHarm)
{
    // No number, half a point, one point, one and a half, the same point twice, and a ring that
    // misses its start by 0.005.
    for (const char* points : {"", "1", "1 1", "1 1 2", "1 1 1 1", "1 1 3 1 3 3 1 1 1.005 1"}) {
        for (const char* cloud : {"25=1", "25=0", "30=true"}) {
            Draw(R"(122="Polyline" 24=[)" + std::string(points) + "] " + cloud);
            Run("window 0 0 9 9\ndrag 1 1 2 2\ndrag 8 8 9 9");
            // JSON cannot write NaN or infinity, so a coordinate that went bad shows up as null in
            // the dump.
            EXPECT_THAT(Json(Drawing()).dump(), testing::Not(HasSubstr("null"))) << points;
            Run("undo all");
            EXPECT_THAT(Drawing(), SizeIs(0));
        }
    }
}

TEST_F(Polylines, KeepTheCentreThatTheyWereMadeWith)
{
    Draw(R"(122="Line" 24=[0 0 2 2] 27=30.0)");
    const std::string saved = Saved();
    const auto drawn = Drawing();
    // These points have their middle at (12, 12), but the centre stays at (1, 1), the middle of
    // the first line. Without parameter 27 this modify also ends the turn, which the next one
    // brings back as 45.
    ExpectOneStep(R"(do ModifyPolylineCmd 21=1 23="A1" 24=[10 10 14 14])");
    ExpectOneStep(R"(do ModifyPolylineCmd 21=1 23="A1" 24=[10 10 14 14] 27=45.0)");
    EXPECT_EQ(Saved("Polyline2D", "CenterX"), "1.");

    // Brought back while it is not turned, it has its middle for a centre until the modify is undone too.
    Run("undo\ndo DeleteDrawObjectCmd 1=1 2=\"A1\"\nundo 2");
    EXPECT_EQ(Saved(), saved);
    EXPECT_TRUE(SameDrawing(Drawing(), drawn));
}

TEST_F(Polylines, TheOriginIsACentreLikeAnyOther)
{
    Draw(R"(122="Line" 24=[-1 -1 1 1] 27=30.0)");
    // The new middle is (2, 1) while the centre stays at (0, 0). If a zero centre were read as
    // none, the reloaded line would turn about (2, 1).
    Run(R"(do ModifyPolylineCmd 21=1 23="A1" 24=[-1 -1 5 3] 27=30.0)");
    ExpectToSurvive(1);
}

// A program that makes a polyline itself may turn it about any point without giving it a centre, its middle
// included. A quarter turn about (x, y) maps a point (u, v) to (x + y - v, y - x + u).
TEST_F(Polylines, ACallersTurnSurvivesASaveAndALoadAboutItsPoint)
{
    // The polyline's first point, the middle of its bounds (x 1 to 7, y 1 to 5), and a point
    // outside it.
    for (const Point about : {Point{1, 1}, Point{4, 3}, Point{-2, 7}}) {
        SCOPED_TRACE(Json({about.x, about.y}).dump());
        const auto made = Create<IPolyline2DModify>(classes::Polyline2D);
        for (const Point point : {Point{1, 1}, Point{4, 1}, Point{4, 5}, Point{7, 5}})
            made->AddPoint(point.x, point.y);
        made->put_RotationAround(90, about.x, about.y);
        const std::string element = host::MarkupXml(Sheet(), *Query<IDrawObject2D>(made));
        Query<IDrawObject2D>(made)->Close();

        LoadSheet(element);
        const std::vector<double> turn = {0, -1, about.x + about.y, 1, 0, about.y - about.x};
        EXPECT_TRUE(Near(Drawing().at(0)["matrix"], turn)) << element;
        const std::string saved = Saved();
        Reload();
        EXPECT_EQ(Saved(), saved);
        EXPECT_TRUE(Near(Drawing().at(0)["matrix"], turn));
    }
}

} // namespace

} // namespace vexal
