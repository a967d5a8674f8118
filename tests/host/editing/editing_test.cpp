/*
 * Drives selection and editing gestures on markups, mostly through lines of script and in places
 * by calling the viewer's selector directly. Each test starts with markup 8, an unfilled rectangle
 * on sheet A1 that a click has selected. The outcome is read from the markups' bounds, from the
 * saved document and from the drawings: the default one shows the markups, 1 the clone that
 * follows a drag, and 2 the grips of the selection.
 */
#include "support/review.h"

namespace vexal {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// A selected rectangle from (3, 3) to (7, 5).
class Editing : public Review
{
protected:
    void SetUp() override
    {
        Review::SetUp();
        // Width 4, height 2 and the centre (5, 4) give the sides 3, 3, 7 and 5. The rectangle has
        // no fill, so the click goes to its lower edge.
        Run(R"(do CreateRectangleCmd 1=8 3=0 2="A1" 122="Rectangle" 21=4.0 22=2.0 23=5.0 24=4.0 25=0.0 LineColor=0xff0000ff
               click 4 3)");
    }

    void AddFilledSquare()
    {
        Run(R"(do CreateRectangleCmd 1=9 3=0 2="A1" 122="Rectangle" 4=10.0 5=3.0 6=12.0 7=5.0 8=0.0 NoFill=false )"
            "FillColor=0x00ff00ff");
    }

    Json Selected() { return Run("print selection")[0]["ids"]; }
    Json Bounds() { return Markups().at(0)["bounds"]; }

    /// The one that lies farthest from the rectangle's centre.
    std::string RotationGrip()
    {
        // The grip stands straight above the centre, higher than the grip of the top side. With no
        // such drawable, the centre itself comes back.
        Point farthest{5, 4};
        for (const Json& drawable : Drawing(2))
            if (const Point at{drawable["args"][0], drawable["args"][1]};
                std::abs(at.x - 5) < 0.01 && at.y > farthest.y)
                farthest = at;
        return std::to_string(farthest.x) + " " + std::to_string(farthest.y);
    }
};

TEST_F(Editing, PicksGoByOutlineOrFill)
{
    AddFilledSquare();
    // The gestures share one selection: the shift click adds 8 to the 9 chosen before it. The
    // first window lies inside the outline of 8 and touches nothing, while the second crosses its
    // right side at x = 7 and enters the fill of 9 at x = 10.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"click 5 4", {}},
        {"click 7.02 3.5", {8}},
        {"click 11 4", {9}},
        {"set shift on\nclick 4 5\nset shift off", {8, 9}},
        {"window 4 3.5 6 4.5", {}},
        {"window 6 3.5 10.5 4.5", {8, 9}},
        {"click 0 0\nmenu select-all", {8, 9}},
    };
    for (const auto& [gesture, ids] : cases) {
        Run(gesture);
        EXPECT_EQ(Selected(), Json(ids)) << gesture;
        EXPECT_EQ(Drawing(2).empty(), ids.empty()) << gesture;
    }
}

TEST_F(Editing, ABodyDragEndsAtTheLastMove)
{
    host::Selector& selector = Viewer().selector;
    selector.ButtonDown({4, 4});
    selector.Move({4.5, 4});
    // The pointer is now 1.25 right of and 0.5 below where the button went down, so the left side
    // goes from 3 to 4.25 and the lower one from 3 to 2.5. The release at (9, 9) adds nothing.
    selector.Move({5.25, 3.5});
    EXPECT_TRUE(Near(Drawing(1).at(0)["args"], {4.25, 2.5, 8.25, 4.5, 0}));
    selector.ButtonUp({9, 9});
    EXPECT_TRUE(Near(Bounds(), {4.25, 2.5, 8.25, 4.5}));
    EXPECT_THAT(Drawing(1), IsEmpty());
    EXPECT_NE(Sheet().Models().RecordOf(8)->Get(RecordField::View), u"");
}

TEST_F(Editing, EachGripMovesItsOwnSides)
{
    // A corner grip moves two sides and a middle grip one: from (7, 4) to (8, 7), only the right
    // side follows. In the last case it passes the left side at 3, and the bounds still come back
    // in order, from 1 to 3.
    const std::pair<std::string, std::vector<double>> cases[] = {
        {"3 5 2 7", {2, 3, 7, 7}}, {"5 5 6 7", {3, 3, 7, 7}}, {"7 5 8 7", {3, 3, 8, 7}},
        {"7 4 8 7", {3, 3, 8, 5}}, {"7 3 8 1", {3, 1, 8, 5}}, {"5 3 6 1", {3, 1, 7, 5}},
        {"3 3 2 1", {2, 1, 7, 5}}, {"3 4 2 1", {2, 3, 7, 5}}, {"7 4 1 4", {1, 3, 3, 5}},
    };
    for (const auto& [drag, bounds] : cases) {
        ExpectOneStep("drag " + drag);
        EXPECT_TRUE(Near(Bounds(), bounds)) << drag;
        Run("undo");
    }
}

TEST_F(Editing, ShiftKeepsTheProportionsAndTheFarCornerOfATurnedBox)
{
    // Turned by 90 degrees, the box covers (4, 2) to (6, 6) on the sheet. The drag asks for a
    // height of 8 instead of 4, a factor of 2, and a width of 2.5 instead of 2, a factor of 1.25.
    // The larger factor is used for both, so the width becomes 4, while the corner (6, 2) stays.
    Run(R"(do ModifyRectangleCmd 1=8 2="A1" 21=4.0 22=2.0 23=5.0 24=4.0 25=90.0
           set shift on
           drag 4 6 3.5 10)");
    EXPECT_TRUE(Near(Bounds(), {2, 2, 6, 10}));
}

TEST_F(Editing, TheRotationGripTurnsFreelyOrInSteps)
{
    const std::string grip = RotationGrip();
    // The pointer ends 2 right of the centre and 1.5 above it. The angle counts from straight up,
    // negative clockwise, and atan(2 / 1.5) is 53.13 degrees.
    ExpectOneStep("drag " + grip + " 7 5.5");
    EXPECT_EQ(Saved("Rectangle2D", "Rotation"), "-53.1301023542");
    Run("undo\nset shift on\ndrag " + grip + " 7 5.5");
    EXPECT_EQ(Saved("Rectangle2D", "Rotation"), "-45.");
    // A pointer on the centre gives no direction, and the rotation is 0.
    Run("undo\nset shift off\ndrag " + grip + " 5 4");
    EXPECT_EQ(Saved("Rectangle2D", "Rotation"), "0.");
}

TEST_F(Editing, AFlatBoxHasNoProportionsToKeep)
{
    // The first drag brings the top down onto the bottom. A height of 0 leaves no ratio to scale
    // by, yet the width must still follow the pointer to 8.
    Run("drag 5 5 5 3\nset shift on\ndrag 7 3 8 3");
    EXPECT_TRUE(Near(Bounds(), {3, 3, 8, 3}));
}

TEST_F(Editing, SeveralMarkupsAreMovedFormattedAndDeletedAsOneStep)
{
    AddFilledSquare();
    Run("menu select-all");
    ExpectOneStep("drag 4 4 4 6");
    EXPECT_TRUE(Near(Markups().at(1)["bounds"], {10, 5, 12, 7}));
    // The colour goes in with an alpha of 00 and is drawn with ff.
    ExpectOneStep("format 1508 0x0000ff00");
    EXPECT_THAT(Json(Drawing()).dump(), HasSubstr("0000ffff"));
    ExpectOneStep("menu delete");
    EXPECT_THAT(Markups(), IsEmpty());
}

TEST_F(Editing, AFormatToolThatChangesNothingSaysWhy)
{
    const std::string saved = Saved();
    // A rectangle offers what it holds, so one made without a font size is told how to get one.
    EXPECT_THAT(ErrorOf("format 10163"),
                HasSubstr("no selected markup takes Fontsize: a markup keeps only the format properties that it was "
                          "created with, and one of that kind and shape takes the tool when it is created with "
                          "Fontsize=VALUE among"));
    EXPECT_THAT(ErrorOf("format 21011"),
                HasSubstr("no selected markup takes LinePattern: a markup keeps only the format properties that it "
                          "was created with, and one of that kind and shape takes the tool when it is created with "
                          "LinePattern=VALUE among"));
    EXPECT_THAT(ErrorOf("click 20 20\nformat 1508 0x00000000"), HasSubstr("nothing is selected"));
    EXPECT_EQ(Saved(), saved);
}

// A value that the tool cannot use, or its absence, used to set the line to black without a word.
TEST_F(Editing, AFormatToolRefusesAValueOfTheWrongKind)
{
    const std::string saved = Saved();
    const std::pair<const char*, const char*> cases[] = {
        {"format 1508", "the line ends too early. The format tool 1508 sets LineColor, and takes a colour, 0xRRGGBBAA"},
        {"format 1508 true", "The format tool 1508 sets LineColor, and takes a colour, 0xRRGGBBAA"},
        {"format 1508 \"blue\"", "The format tool 1508 sets LineColor, and takes a colour, 0xRRGGBBAA"},
        {"format 1508 -1", "The format tool 1508 sets LineColor"},
        {"format 1514 1",
         "\"1\" is neither true nor false. The format tool 1514 sets NoBorder, and takes true or false"},
        {"format 1514", "the line ends too early. The format tool 1514 sets NoBorder"},
        {"format 10013 5", "the format tool 10013 is an item of a list, which chooses its LineWeight itself"},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT(ErrorOf(script), HasSubstr(message)) << script;
    EXPECT_EQ(Saved(), saved);
    ExpectOneStep("format 1508 0x00ff00ff");
    AddFilledSquare();
    // The last two tools are tried on the square, which was created with fill properties that the
    // first rectangle lacks.
    Run("click 11 4");
    ExpectOneStep("format 1513 true");
    ExpectOneStep("format 1509 0x0000ffff");
}

TEST_F(Editing, APastedCopyHasItsOwnRecord)
{
    Run("menu cut");
    ExpectOneStep("menu paste");
    Run("menu paste");
    ASSERT_EQ(Markups().size(), 2);
    EXPECT_EQ(Markups()[1]["label"], "Rectangle 2");
    // Only the newest copy is selected, and it lies exactly over the one before.
    EXPECT_EQ(Selected(), Json::array({Markups()[1]["id"]}));
    EXPECT_EQ(Drawing()[0]["args"], Drawing()[1]["args"]);
}

TEST_F(Editing, ALockedMarkupDoesNotChange)
{
    Run("sheet \"A2\"\nsheet \"A1\"\nclick 4 3");
    ExpectOneStep("menu lock");
    EXPECT_THAT(Run("print menu")[0]["checked"].dump(), HasSubstr("kLOCK"));
    EXPECT_TRUE(IsEnabled("kCOPYSELECTED"));
    EXPECT_FALSE(IsEnabled("kDELETE"));

    const std::string saved = Saved();
    // The first drag takes hold of the body, the second of a corner grip.
    Run("drag 4 4 5 5\ndrag 7 5 8 8");
    EXPECT_THAT(ErrorOf("format 1508 0x00000000"),
                HasSubstr("the selected markup is locked: \"menu lock\" unlocks it"));
    EXPECT_EQ(Saved(), saved);

    AddFilledSquare();
    // Both are selected, but only the new square goes, which brings the document back to the saved
    // text.
    Run("menu select-all\nmenu delete");
    EXPECT_EQ(Saved(), saved);
}

TEST_F(Editing, ASheetMayProtectTheMarkupsThatCameWithIt)
{
    Reload();
    Sheet().denies.deleting = true;
    // The square did not come with the sheet, but one protected markup in the selection is enough
    // to bar the deletion.
    AddFilledSquare();
    Run("menu select-all");
    EXPECT_TRUE(IsEnabled("kCOPYSELECTED"));
    EXPECT_FALSE(IsEnabled("kDELETE"));

    Reload();
    Sheet().denies.editing = true;
    Run("click 4 3\ndrag 4 4 5 5\ndrag 7 5 8 8");
    EXPECT_TRUE(Near(Bounds(), {3, 3, 7, 5}));
}

TEST_F(Editing, AnInterruptedDragLeavesNothingBehind)
{
    for (const Point start : {Point{4, 4}, Point{7, 5}}) {
        // An interrupted drag counts as a step, which the undo takes back. After the deletion it
        // takes two, one for the deletion and one for the drag; a third would take the rectangle
        // itself away.
        for (const char* interruption : {"undo", "menu delete\nundo 2", "sheet \"A2\"\nundo\nsheet \"A1\""}) {
            Viewer().selector.ButtonDown(start);
            Viewer().selector.Move({9, 9});
            Run(interruption);
            Run("click 4 3");
            EXPECT_THAT(Drawing(1), IsEmpty()) << interruption;
            EXPECT_TRUE(Near(Drawing().at(0)["args"], {3, 3, 7, 5, 0})) << interruption;
        }
    }
    // The fixture finds a clone that outlives its sheet.
    Viewer().selector.ButtonDown({4, 4});
    Viewer().selector.Move({9, 9});
}

TEST_F(Editing, UndoingTheCreationOfTheSelectionClearsIt)
{
    // A click that selects is no step, so one undo reaches the creation.
    Run("undo\nset zoom 200");
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_THAT(Drawing(2), IsEmpty());
    EXPECT_FALSE(IsEnabled("kDELETE"));
}

TEST_F(Editing, AStepJustLeftOfStraightUpIsNoTurn)
{
    // The box is turned by -45 degrees about (2, 5). The pointer ends 0.1 left of that centre and
    // 4 above it, 1.4 degrees past upright. The step there is 0, and it must be saved as 0 and not
    // as a whole turn.
    Run(R"(do ModifyRectangleCmd 1=8 2="A1" 21=2.0 22=6.0 23=2.0 24=5.0 25=-45.0
           set shift on
           drag 4.22 7.22 1.9 9)");
    EXPECT_EQ(Saved("Rectangle2D", "Rotation"), "0.");
}

TEST_F(Editing, ADragDoesNotReachIntoAnotherSheet)
{
    // Whichever id the clone gets, the other sheet has a markup of that id.
    Run("sheet \"A2\"");
    host::Sheet& other = Sheet();
    for (int id = 1; id <= 20; ++id)
        Run(R"(do CreateRectangleCmd 3=0 2="A2" 122="Rectangle" 4=1.0 5=1.0 6=2.0 7=2.0 8=0.0 1=)"
            + std::to_string(id));
    const auto markups = Markups();
    Run("sheet \"A1\"\nclick 4 3");

    for (const Point start : {Point{4, 4}, Point{7, 5}}) {
        Viewer().selector.ButtonDown(start);
        Viewer().selector.Move({8, 8});
        {
            // As a viewer might that turns the page without ending the drag.
            const host::Workspace::Visit turned(Viewer().workspace, &other);
            Viewer().selector.Move({9, 9});
            EXPECT_EQ(Markups(), markups);
        }
        // The visit ended with its block, so the release falls on A1 again.
        Viewer().selector.ButtonUp({8, 8});
        EXPECT_THAT(Drawing(1), IsEmpty());
        Run("undo");
    }
}

} // namespace

} // namespace vexal
