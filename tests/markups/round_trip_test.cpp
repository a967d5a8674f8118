/*
 * Checks that models come back as they were after a save and load, a delete and undo, or a copy.
 * The tests make models by command or load hand-written XML, then compare saved text, drawings,
 * types, labels and statuses with those taken before. Two questions run through them: whether a
 * model is a markup, and whether it has a record. Further tests follow turned lines, whose
 * expected matrix shows the centre they turn about.
 */
#include "host/files/files.h"
#include "interfaces/polyline.h"
#include "support/review.h"

namespace vexal {
namespace {

using testing::HasSubstr;
using testing::Not;

/// What a reviewer's file may hold besides markups: drawn shapes of every kind that are no markup, some with a record.
constexpr std::string_view kNonMarkups = R"(
<Record Id="5" Key="m5" Type="Rectangle" Category="Rectangle" Label="Rectangle 4" Status="Question"/>
<Record Id="6" Key="m6" Type="Ellipse" Category="Ellipse" Label="Ellipse 2" Status="Done"/>
<Rectangle2D Guid="{00C499D4-64A0-4BA3-902A-B2D92EAC81F6}" CenterX="5." CenterY="8." Width="2." Height="1." Rounded="false" Cloud="0" Rotation="0." IsMarkup="false"/>
<Ellipse2D Guid="{FECEC211-F531-43BF-8030-86B0EC7144DB}" CenterX="8." CenterY="3." MajorRadius="3." MinorRadius="1." Cloud="-1" Rotation="30." IsMarkup="false"/>
<Polyline2D Guid="{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}" Points="1. 1. 2. 3. 4. 1." IsSketch="false" Cloud="-1" Rotation="0." IsMarkup="false"/>
<Text2D Guid="{6B8E5DE4-888D-49F6-9329-85DEB1054719}" X="10." Y="10." Width="3." Height="1." MinHeight="1." Margin="0." Rounded="false" IsMarkup="false" Rotation="0." WidthLocked="0">
  <TextPhrase Guid="{61A7B64C-E3E0-4569-A65F-C18AA07E0FFE}" String="plain note" FontFace="Arial" FontHeight="12" Bold="false" Italic="false" Underline="false" Color="255"/>
</Text2D>
<Rectangle2D Guid="{00C499D4-64A0-4BA3-902A-B2D92EAC81F6}" CenterX="15." CenterY="8." Width="2." Height="1." Rounded="false" Type="Rectangle" VexalInstanceID="m5:A1" Cloud="0" Rotation="0." IsMarkup="false"/>
<Ellipse2D Guid="{FECEC211-F531-43BF-8030-86B0EC7144DB}" CenterX="18." CenterY="3." MajorRadius="3." MinorRadius="1." Type="Ellipse" VexalInstanceID="m6:A1" Cloud="-1" Rotation="0." IsMarkup="false"/>
)";

class RoundTrips : public Review
{
protected:
    // Goes through a file because the stamp command takes a file name. The symbol is 4 by 2, the
    // size from which the bounds of the stamps further down follow.
    void Register(const std::string& id)
    {
        host::ReplaceFile("symbol", "symbol 0 0 4 2\ncolour 255 0 0 255\npolygon 0 0 4 0 4 2 0 2\nend\n");
        Run("stamp \"" + id + "\" \"symbol\"");
    }
};

TEST_F(RoundTrips, ModelsThatAreNoMarkupComeBackAsTheyWere)
{
    host::ReplaceFile("nm.xml", "<Markups Version=\"4.1\"><Sheet Name=\"A1\" Width=\"34\" Height=\"22\">"
                                    + std::string(kNonMarkups) + "</Sheet></Markups>");
    Run(R"(load "nm.xml")");
    // The baseline is the library's own save after the load, not the text above, so the test
    // demands a stable result rather than the same spelling.
    const std::string loaded = Saved();
    EXPECT_THAT(loaded, Not(HasSubstr(R"(IsMarkup="true")")));
    // The loaded sheet has no element of this type, so finding one would mean that the load had
    // given the untyped polyline a type.
    EXPECT_THAT(loaded, Not(HasSubstr(R"(Type="Line")")));

    Run(R"(do DeleteDrawObjectCmd 1=1 2="A1")"
        "\n"
        R"(do DeleteDrawObjectCmd 1=2 2="A1")"
        "\nundo 2");
    // The whole text is compared, so the two shapes must return to their old places among the
    // others and not just exist again.
    EXPECT_EQ(Saved(), loaded);

    for (const MarkupId id : {1, 2, 3, 4, 5, 6})
        ExpectToSurvive(id);
    // The fifth shape names record m5 through its instance id, and the status must still come from
    // that record although the shape is no markup.
    EXPECT_EQ(Markups().at(4)["status"], "Question");
}

TEST_F(RoundTrips, NewModelsThatAreNoMarkupStaySo)
{
    Register("R1");
    // The text command takes the markup flag as parameter 30, the rectangle and polyline commands
    // as 32. The rectangle and the line also get a type, which must not be enough to give them a
    // record.
    Run(R"(do CreateTextCmd 1=1 2="A1" 3=0 30=false 21=1.0 22=2.0 23=3.0 25=1.0 27=text("plain note"))"
        "\n"
        R"(do CreateRectangleCmd 1=2 3=0 2="A1" 32=false 122="Rectangle" 21=2.0 22=1.0 23=5.0 24=5.0 25=0.0)"
        "\n"
        R"(do CreatePolyline2DCmd 21=4 22=0 23="A1" 32=false 122="Line" 24=[1 6 4 7])");
    const std::string saved = Saved();
    EXPECT_THAT(saved, Not(HasSubstr("<Record")));
    EXPECT_THAT(saved, Not(HasSubstr(R"(IsMarkup="true")")));

    // The ellipse's create command makes a markup whatever else it is given; one that is no markup comes from a file.
    for (const MarkupId id : {1, 2, 4})
        ExpectToSurvive(id);

    // A stamp always has a record, but it need not be a markup.
    LoadSheet(R"(<Record Id="1" Key="m1" Type="Custom Symbol" Label="Custom Symbol 1" Status="Done"/>)"
              R"(<CustomStamp Guid="{2A5B11D1-BCC1-4D27-B8D9-20C20112D88A}" TranslationX="3." TranslationY="3." )"
              R"(Scale="1." Inch2Paper="1." OriginalRotation="0." Z2dResGuid="R1" Name="" VexalInstanceID="m1:A1" )"
              R"(Cloud="-1" Rotation="0." IsMarkup="false"/>)");
    ExpectToSurvive(1);
    EXPECT_THAT(Saved(), HasSubstr(R"(IsMarkup="false")"));
}

TEST_F(RoundTrips, AnInstanceIdAloneMakesNoMarkupAndGivesNoRecord)
{
    // These commands set an instance id but neither a type nor the markup flag, and the id alone
    // must not bring a record into being.
    Run(R"(do CreateTextCmd 1=1 2="A1" 3=0 21=1.0 22=2.0 23=3.0 25=1.0 27=text("plain note") 14="m1:A1")"
        "\n"
        R"(do CreateRectangleCmd 1=2 3=0 2="A1" 21=2.0 22=1.0 23=5.0 24=5.0 25=0.0 14="m2:A1")"
        "\n"
        R"(do CreatePolyline2DCmd 21=4 22=0 23="A1" 24=[1.0 1.0 4.0 1.0] 14="m4:A1")");
    // An empty status and label are how a markup without a record shows here; the check after the
    // loop looks for the record itself.
    for (const Json& markup : Markups()) {
        EXPECT_EQ(markup["status"], "") << markup;
        EXPECT_EQ(markup["label"], "") << markup;
        ExpectToSurvive(markup["id"]);
    }
    EXPECT_THAT(Saved(), Not(HasSubstr("<Record")));
}

TEST_F(RoundTrips, AStampThatIsNoMarkupGainsNoRecord)
{
    // The line breaks inside the Stream attribute are character references, since an XML parser
    // turns a literal line break in an attribute into a space and the stream is read line by line.
    host::ReplaceFile(
        "st.xml",
        R"(<Markups Version="4.1"><Stamp Id="mark" Stream="symbol 0 0 2 1&#10;polyline 0 0 2 0&#10;end&#10;"/>)"
        R"(<Sheet Name="A1" Width="34" Height="22">)"
        R"(<CustomStamp Guid="{2A5B11D1-BCC1-4D27-B8D9-20C20112D88A}" TranslationX="3." TranslationY="4." )"
        R"(Scale="1." Inch2Paper="1." OriginalRotation="0." Z2dResGuid="mark" Name="Mark" Cloud="-1" )"
        R"(Rotation="0." IsMarkup="false"/></Sheet></Markups>)");
    Run(R"(load "st.xml")");
    const std::string loaded = Saved();
    EXPECT_THAT(loaded, Not(HasSubstr("<Record")));
    EXPECT_THAT(loaded, Not(HasSubstr("VexalInstanceID")));
    EXPECT_EQ(Markups().at(0)["type"], "");

    Run(R"(do DeleteDrawObjectCmd 1=1 2="A1")"
        "\nundo");
    EXPECT_EQ(Saved(), loaded);
    // Copying is another way in which a record could appear, so the copy is held to the same rule
    // as the original.
    Run("menu select-all\nmenu copy\nmenu paste");
    EXPECT_THAT(Saved(), Not(HasSubstr("<Record")));
    ExpectToSurvive(1);
}

TEST_F(RoundTrips, APolylineOfAnotherTypeKeepsItsRecord)
{
    // Arrow is not one of the polyline types used in the other tests. It must be kept as given,
    // together with the record that holds the changed status.
    Run(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 122="Arrow" 24=[1 1 4 2])"
        "\n"
        R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Status" 101="Question")"
        "\n"
        R"(save "a.xml")"
        "\n"
        R"(load "a.xml")");
    const Json markup = Markups().at(0);
    EXPECT_EQ(markup["type"], "Arrow");
    EXPECT_EQ(markup["status"], "Question");
    // The command gave no instance id, yet the saved element has one, which ties it to its record
    // in the file.
    EXPECT_THAT(Saved(), HasSubstr(R"(Type="Arrow" VexalInstanceID="m1:A1")"));
    ExpectToSurvive(1);

    // The same for a rectangle.
    LoadSheet("");
    Run(R"(do CreateRectangleCmd 1=1 3=0 2="A1" 122="Box" 21=2.0 22=1.0 23=5.0 24=5.0 25=0.0)"
        "\n"
        R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Status" 101="Question")");
    Reload();
    EXPECT_EQ(Markups().at(0)["type"], "Box");
    EXPECT_EQ(Markups().at(0)["status"], "Question");
    ExpectToSurvive(1);
}

TEST_F(RoundTrips, ALengthSavesTheSamePointsAfterADeleteOrAsACopy)
{
    // Parameter 31=2 makes this a Length2D instead of a Polyline2D. Two points leave the place of
    // the label open, and a restored or copied length must not write a computed place into its
    // points.
    Run(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1.0 1.0 4.0 1.0] 31=2 32=true)");
    const std::string points = Saved("Length2D", "Points");
    EXPECT_EQ(points, "1. 1. 4. 1.");

    Run(R"(do DeleteDrawObjectCmd 1=1 2="A1")"
        "\nundo");
    EXPECT_EQ(Saved("Length2D", "Points"), points);

    Run("window 0 0 5 3\nmenu copy\nmenu paste");
    const std::string saved = Saved();
    // The copy is the last such element in the file. If the paste had failed, both searches would
    // find the original and the test would compare it with itself, hence the assertion.
    const std::size_t copy = saved.rfind("<Length2D");
    ASSERT_NE(copy, saved.find("<Length2D"));
    // Cut at the first closing bracket, so that only the attributes of the copy's own tag are
    // searched.
    EXPECT_THAT(saved.substr(copy, saved.find('>', copy) - copy), HasSubstr(R"(Points="1. 1. 4. 1.")"));
}

TEST_F(RoundTrips, ThreePointsPlaceALengthsLabelWhetherOrNotALoneNumberFollows)
{
    // A third point places the label and is saved. A seventh number alone is half a point and is
    // dropped, while a seventh and eighth make a fourth point that is kept.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[1.0 1.0 4.0 1.0 2.5 2.0]", "1. 1. 4. 1. 2.5 2."},
        {"[1.0 1.0 4.0 1.0 2.5 2.0 9.0]", "1. 1. 4. 1. 2.5 2."},
        {"[1.0 1.0 4.0 1.0 2.5 2.0 7.0 7.0]", "1. 1. 4. 1. 2.5 2. 7. 7."},
    };
    for (const auto& [given, saved] : cases) {
        SCOPED_TRACE(given);
        LoadSheet("");
        Run("do CreatePolyline2DCmd 21=1 22=0 23=\"A1\" 31=2 32=true 24=" + std::string(given));
        EXPECT_EQ(Saved("Length2D", "Points"), saved);
        // The label is the last thing drawn for a length. The copy is pasted at the same place, so
        // its label must equal this one.
        const Json text = Drawing().back();
        ExpectToSurvive(1);
        Run("window 0 0 5 3\nmenu copy\nmenu paste");
        const auto drawn = Drawing();
        // Two lengths of four drawn parts each; the last part belongs to the copy.
        ASSERT_EQ(drawn.size(), 8U);
        EXPECT_TRUE(SameDrawing({drawn.back()}, {text})) << "as a copy";
    }
}

TEST_F(RoundTrips, ACompareStampWhoseSymbolIsNotYetThereKeepsItsFlag)
{
    // No symbol is registered under this id yet, so the flag in parameter 33 has to be carried
    // through the save until the size is known.
    Run(R"(do CreateCustomStampCmd 21=1 22=0 23="A1" 29="zz" 25=1200.0 26=1200.0 33=-1s)");
    Reload();
    Register("zz");
    // The flag scales by 1/1200: the position 1200 becomes 1, and the symbol of 4 by 2 extends
    // from there by 4/1200 and 2/1200. The tolerance is tight because these sizes are only a few
    // thousandths.
    EXPECT_TRUE(Near(Markups().at(0)["bounds"], {1, 1, 1 + 4.0 / 1200, 1 + 2.0 / 1200}, 1e-9));
    EXPECT_THAT(Saved(), Not(HasSubstr("VexalCompareStamp")));

    LoadSheet("");
    // The same wait for the symbol, but with a delete and undo in place of the save and load,
    // which must carry the flag too.
    Run(R"(do CreateCustomStampCmd 21=1 22=0 23="A1" 29="zz" 25=1200.0 26=1200.0 33=-1s)"
        "\n"
        R"(do DeleteDrawObjectCmd 1=1 2="A1")"
        "\nundo");
    Register("zz");
    EXPECT_TRUE(Near(Markups().at(0)["bounds"], {1, 1, 1 + 4.0 / 1200, 1 + 2.0 / 1200}, 1e-9));
}

TEST_F(RoundTrips, ALooseLeaderKeepsItsRole)
{
    Run(R"(do CreatePolyline2DCmd 21=7 22=0 23="A1" 122="Polyline" 24=[6 4 8 5 10 4 11 6] )"
        R"(StartArrowStyle=6 EndArrowStyle=0 35=1)");
    // The role set by 35=1 shows in the arrows: start 6 and end 0 come out as 0 and 6. The same
    // order after the load proves that the role was saved.
    EXPECT_EQ(Drawing().at(0)["arrows"], Json({0, 6}));
    Run(R"(save "leader.xml")"
        "\n"
        R"(load "leader.xml")");
    EXPECT_EQ(Drawing().at(0)["arrows"], Json({0, 6}));
    ExpectToSurvive(7);
}

TEST_F(RoundTrips, ATurnedLineStaysTurnedWhereverItMoves)
{
    Run(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 122="Line" 24=[1.0 2.0 3.0 2.0] 27=90.0)"
        "\n"
        R"(do MoveCmd 1=1 4="A1" 2=-3.0 3=0.0)");
    const Json line = Drawing().at(0);
    EXPECT_TRUE(Near(line["args"], {-2, 2, 0, 2}));
    // The centre moves with the line from (2, 2) to (-1, 2). A quarter turn about (x, y) has the
    // offsets x + y and y - x, here 1 and 3.
    EXPECT_TRUE(Near(line["matrix"], {0, -1, 1, 1, 0, 3}));
    ExpectToSurvive(1);
}

TEST_F(RoundTrips, ACopyOfAModelThatIsNoMarkupGetsNoRecord)
{
    Register("R1");
    Run(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 122="Line" 24=[1 6 4 7])"
        "\n"
        R"(do CreateRectangleCmd 1=2 3=0 2="A1" 122="Rectangle" 21=2.0 22=1.0 23=5.0 24=5.0 25=0.0)"
        "\n"
        R"(do CreateEllipse2DCmd 1=3 3=0 2="A1" 21=8.0 22=3.0 23=1.0 24=0.5 8=0.0)"
        "\n"
        R"(do CreateTextCmd 1=4 2="A1" 3=0 30=true 21=1.0 22=2.0 23=3.0 25=1.0 27=text("plain note"))"
        "\n"
        R"(do CreateCustomStampCmd 21=5 22=0 23="A1" 29="R1" 25=10.0 26=10.0)");
    for (const MarkupId id : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(id);
        // Cleared only after creation, so a source may still have its record; the copy must go by
        // the flag and not by what its source has.
        Model(id)->put_IsMarkup(VARIANT_FALSE);
        ComPtr<IUnknown> clone;
        // The clone command is built by the model itself and sent like any other, without passing
        // through the clipboard. Adding 10 keeps the new ids clear of the five sources.
        ASSERT_EQ(Model(id)->MakeCloneCmd(clone.Out(), id + 10, -1, VARIANT_FALSE), S_OK);
        Viewer().Transmit(Query<IDataChangeCommand>(clone));
        ASSERT_TRUE(Model(id + 10));
        EXPECT_EQ(GetValue(*Model(id + 10), &IDrawObject2D::get_IsMarkup), VARIANT_FALSE);
    }
    const std::vector<Json> markups = Markups();
    ASSERT_EQ(markups.size(), 10U);
    // The first five entries are the sources, and the copies follow them.
    for (std::size_t i = 5; i < markups.size(); ++i) {
        SCOPED_TRACE(markups[i].dump());
        EXPECT_EQ(markups[i]["status"], "");
        EXPECT_EQ(markups[i]["label"], "");
    }
}

TEST_F(RoundTrips, ALineTurnsAboutACentreAtMinusOneToo)
{
    // One line is made about (-1, -1), the other is moved there.
    Run(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 122="Line" 24=[-2.0 -1.0 0.0 -1.0] 27=90.0)"
        "\n"
        R"(do CreatePolyline2DCmd 21=2 22=0 23="A1" 122="Line" 24=[1.0 2.0 3.0 2.0] 27=90.0)"
        "\n"
        R"(do MoveCmd 1=2 4="A1" 2=-3.0 3=-3.0)");
    // Both lines end up with the same points and the same centre, so one expectation serves for
    // both. The offsets of the quarter turn are -2 and 0.
    for (const Json& line : Drawing()) {
        EXPECT_TRUE(Near(line["args"], {-2, -1, 0, -1}));
        // Reading a missing key from a constant JSON object is undefined, so its presence is
        // asserted first.
        ASSERT_TRUE(line.contains("matrix"));
        EXPECT_TRUE(Near(line["matrix"], {0, -1, -2, 1, 0, 0}));
    }
    // Without this an empty drawing would pass, since the loop above would check nothing.
    EXPECT_EQ(Drawing().size(), 2U);
    ExpectToSurvive(1);
    ExpectToSurvive(2);
}

TEST_F(RoundTrips, AnAddedLeaderTurnsAboutACentreAtMinusOneToo)
{
    // The shape 10 ties together the box 12, the leader 11 and the text 14, so these come first,
    // in one group. The added leader 15 has its middle at (-1, -1), which must be taken as a real
    // centre.
    Run(R"(group
           do CreateRectangleCmd 1=12 3=0 2="A1" 21=2.0 22=1.0 23=5.0 24=5.0 25=0.0
           do CreatePolyline2DCmd 21=11 22=0 23="A1" 35=1 24=[6 5.25 7 5.25 9 3]
           do CreateTextCmd 1=14 3=0 2="A1" 21=4.6 22=4.8 23=0.8 25=0.4 26=0.1 27=text("Door")
           do CreateShapeCmd 21=10 22=0 23="A1" 25=12 26=11 27=14 30=0s
           end
           do AddLeaderCmd 21=15 24=10 22=0 23="A1" 26=[-2 -1 -1 -1 0 -1] 27=90.0)");
    const std::vector<Json> drawing = Drawing();
    // The shape draws several things, its first leader among them, so the added one is found by
    // its points.
    const auto leader = std::ranges::find_if(drawing, [](const Json& drawn) {
        return drawn["op"] == "AddInchPolyline" && Near(drawn["args"], {-2, -1, -1, -1, 0, -1});
    });
    ASSERT_NE(leader, drawing.end());
    ASSERT_TRUE(leader->contains("matrix"));
    EXPECT_TRUE(Near((*leader)["matrix"], {0, -1, -2, 1, 0, 0}));
}

/// A markup saved with its record keeps the type it had, none or one of its own; only a hand-written one without a
/// record is given its kind's.
TEST_F(RoundTrips, ALineTurnedByACallerWithoutACentreIsDrawnSoAfterwardsToo)
{
    Run(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 122="Line" 24=[1.0 2.0 3.0 2.0])");
    // Called on the model directly and not through a command, so it makes no step and the drawing
    // has to be refreshed below.
    ASSERT_EQ(Model<IPolyline2DModify>(1)->put_RotationAround(30, -1, -1), S_OK);
    Run("set zoom 100"); // which draws every markup again
    const Json line = Drawing().at(0);
    ASSERT_TRUE(line.contains("matrix"));
    const double c = std::cos(Radians(30)), s = std::sin(Radians(30));
    // These are the offsets of a turn by 30 degrees about (2, 2), the middle of the line. A
    // caller's (-1, -1) therefore counts as no centre given, unlike a line whose middle really is
    // there.
    EXPECT_TRUE(Near(line["matrix"], {c, -s, 2 - 2 * c + 2 * s, s, c, 2 - 2 * s - 2 * c}));
    ExpectToSurvive(1);
}

TEST_F(RoundTrips, AMarkupSavedWithItsRecordKeepsItsTypeThroughReloads)
{
    Run(R"(do CreatePolyline2DCmd 21=3 22=0 23="A1" 32=true 24=[1 6 4 1 4 9]
           do CreateTextCmd 1=4 2="A1" 3=0 30=true 21=1.0 22=2.0 23=3.0 25=1.0 27=text("plain note"))");
    // Set on the model after its creation, so the type is one that no create command gave it.
    Model(4)->put_MarkupType(Bstr(u"Door sign"));
    const std::string saved = Saved();
    EXPECT_THAT(saved, HasSubstr(R"(Type="Door sign")"));
    Reload();
    EXPECT_EQ(Saved(), saved);

    // These two elements name no record, and the type of each is filled in from its kind.
    LoadSheet(
        R"(<Rectangle2D Guid="{00C499D4-64A0-4BA3-902A-B2D92EAC81F6}" CenterX="5." CenterY="8." Width="2." Height="1." Rounded="false" Cloud="0" Rotation="0." IsMarkup="true"/>
                 <Polyline2D Guid="{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}" Points="1. 6. 4. 1. 4. 9." IsSketch="false" Cloud="-1" Rotation="0." IsMarkup="true"/>)");
    EXPECT_EQ(Markups().at(0)["type"], "Rectangle");
    EXPECT_EQ(Markups().at(1)["type"], "Polyline");
}

/// An old file's untyped markups that name their records get their kinds' types, and with them the halo of their
/// status and the line's upgrade, whether or not the file says they are markups. Only the library's own save of an
/// untyped model, which says so, keeps none.
TEST_F(RoundTrips, UntypedMarkupsOfAnOldFileGetTheirKindsWithTheirRecords)
{
    // The fixture is read from the directory of this source file, so the source tree must be
    // present when the test runs. It is copied under another name for the load command to find.
    const auto fixture = std::filesystem::path(__FILE__).parent_path() / "untyped_markups_of_version_4.xml";
    host::ReplaceFile("old.xml", host::ReadFile(fixture));
    Run(R"(load "old.xml")");
    ASSERT_EQ(Markups().size(), 2U);
    EXPECT_EQ(Markups()[0]["type"], "Line");
    EXPECT_EQ(Markups()[1]["type"], "Rectangle");
    // Layer 1 holds the halos.
    const auto halos = Drawing(1);
    ASSERT_EQ(halos.size(), 2U);
    for (const Json& halo : halos)
        EXPECT_EQ(halo["color"], "228b225a") << halo.dump();
    // Neither name may merely be present: the property must also be switched on.
    for (const char* name : {"LINEPATTERN", "ARROW_END"})
        EXPECT_THAT(Saved(), HasSubstr("Name=\"" + std::string(name) + "\" Enabled=\"true\"")) << name;
    EXPECT_EQ(Saved("Record", "Type"), "Line");

    // New models without a type, two with the markup flag set and one without it. They must stay
    // untyped through the reload, although the old markups beside them were given types.
    Run(R"(do CreatePolyline2DCmd 21=3 22=0 23="A1" 32=true 24=[1 6 4 7]
           do CreateRectangleCmd 1=4 3=0 2="A1" 32=true 21=2.0 22=1.0 23=5.0 24=5.0 25=0.0
           do CreateRectangleCmd 1=5 3=0 2="A1" 21=2.0 22=1.0 23=9.0 24=5.0 25=0.0)");
    const std::string saved = Saved();
    Reload();
    EXPECT_EQ(Saved(), saved);
    ASSERT_EQ(Markups().size(), 5U);
    for (std::size_t index : {2, 3, 4})
        EXPECT_EQ(Markups()[index]["type"], "") << Markups()[index].dump();
}

TEST_F(RoundTrips, AnEllipseLoadedWithoutATypeGainsNone)
{
    // Marked as a markup but without a type or record, like the rectangle and polyline of an
    // earlier test. Those are given their kind's type, whereas an ellipse stays without one.
    host::ReplaceFile("untyped.xml",
                      R"(<Markups Version="4.1"><Sheet Name="A1" Width="34" Height="22">
<Ellipse2D Guid="{FECEC211-F531-43BF-8030-86B0EC7144DB}" CenterX="8." CenterY="3." MajorRadius="3." MinorRadius="1." Cloud="-1" Rotation="30." IsMarkup="true"/>
</Sheet></Markups>)");
    Run(R"(load "untyped.xml")");
    const std::string loaded = Saved();
    ASSERT_THAT(loaded, Not(HasSubstr("Type=")));
    // The restored ellipse is built anew, which is a second chance for a type to slip in.
    Run("do DeleteDrawObjectCmd 1=1 2=\"A1\"\nundo");
    EXPECT_EQ(Saved(), loaded);
    ExpectToSurvive(1);
}

} // namespace
} // namespace vexal
