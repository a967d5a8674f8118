#include "support/review.h"

#include "host/files/files.h"
#include "interfaces/classes.h"
#include "platform/system/registry.h"

namespace vexal {
namespace {

/// A measurement's record keeps the name and label that the reviewer gave, whatever is drawn, and a name made of the
/// prefix and a readout always shows the readout that the sheet shows. Each runs in the viewer's own settings.
class ReadoutName : public Review
{
protected:
    static constexpr std::string_view kLength =
        R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1.0 1.0 4.0 1.0] 31=2 32=true)";

    std::string Field(const char* field, std::size_t index = 0) { return Markups().at(index)[field]; }

    /// The saved records, which hold every field.
    std::string Records()
    {
        std::string records;
        const std::string saved = Saved();
        for (std::size_t at = saved.find("<Record "); at != std::string::npos; at = saved.find("<Record ", at + 1))
            records += saved.substr(at, saved.find("/>", at) + 2 - at) + "\n";
        return records;
    }

    /// A measurement named "Hall" through a command, a change of setting, and the undo of the name: the name that
    /// the undo gives back is made of a readout, and takes that of the sheet as it is now.
    void ExpectTheUndoToRenew(std::string_view create, std::string_view setting, const std::string& readoutName,
                              const std::string& renewed)
    {
        Run(create);
        EXPECT_EQ(Field("name"), readoutName);
        Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="Hall")");
        Run(setting);
        EXPECT_EQ(Field("name"), "Hall") << "a setting renames nothing that the reviewer named";
        Run("undo");
        EXPECT_EQ(Field("name"), renewed);
        EXPECT_EQ(Field("label"), renewed);
        Run("redo");
        EXPECT_EQ(Field("name"), "Hall");
    }
};

TEST_F(ReadoutName, ANamedMeasurementOfEachKindComesBackFromDeleteAndUndoAsItWas)
{
    const std::string_view creates[] = {
        kLength,
        R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1 1 4 1 4 3] 31=3 32=true)",
        R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1 1 4 1 4 3] 31=4 32=true)",
        "angle 1 10 10 12 12 30 75",
    };
    for (const std::string_view create : creates) {
        SCOPED_TRACE(create);
        LoadSheet("");
        Run(create);
        Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="Hall")");
        const std::string before = Records();
        Run(R"(do DeleteDrawObjectCmd 1=1 2="A1")");
        Run("undo");
        EXPECT_EQ(Field("name"), "Hall");
        EXPECT_EQ(Records(), before);
        Run("redo\nundo");
        EXPECT_EQ(Records(), before);
    }
}

TEST_F(ReadoutName, AnUndoOfAReshapeKeepsTheLabelThatTheReviewerGave)
{
    const char* reshapes[] = {"click 2.5 1.4\ndrag 4 1 5 1",
                              R"(do ModifyPolylineCmd 21=1 23="A1" 24=[1.0 1.0 5.0 1.0])"};
    for (const char* reshape : reshapes) {
        SCOPED_TRACE(reshape);
        LoadSheet("");
        Run(kLength);
        Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Label" 101="My label")");
        const std::string before = Records();
        Run(reshape);
        EXPECT_EQ(Field("name"), "Measurement: ~ 4.0 in");
        Run("undo");
        EXPECT_EQ(Field("label"), "My label");
        EXPECT_EQ(Field("name"), "Measurement: ~ 3.0 in");
        EXPECT_EQ(Records(), before);
    }
    // A draw of its own never takes the reviewer's label, even while the label still follows the name.
    EXPECT_EQ(Field("label"), "My label");
}

TEST_F(ReadoutName, AnUndoPastAChangeOfScaleShowsTheNewReadout)
{
    ExpectTheUndoToRenew(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1.0 1.0 5.0 1.0] 31=2 32=true)",
                         "set scale 1 2", "Measurement: ~ 4.0 in", "Measurement: ~ 8.0 in");
}

TEST_F(ReadoutName, AnUndoPastAChangeOfDisplayUnitShowsTheNewReadout)
{
    ExpectTheUndoToRenew(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1.0 1.0 5.0 1.0] 31=2 32=true)",
                         "set display-unit 6", "Measurement: ~ 4.0 in", "Measurement: ~ 102 mm");
}

TEST_F(ReadoutName, AnUndoPastAChangeOfAngleUnitShowsTheNewReadout)
{
    ExpectTheUndoToRenew("angle 1 10 10 12 12 30 75", "set angle-unit 1", "Angle: ~ 45.0 \u00B0", "Angle: ~ 0.79 rad");
}

TEST_F(ReadoutName, ANameOrLabelThatBeginsLikeAReadoutIsTheReviewers)
{
    struct Case
    {
        std::string_view create;
        const char* field;
        std::string text;
    };
    const Case cases[] = {
        {kLength, "name", "Measurement: ~ 3.0 in to the door"},
        {kLength, "label", "Measurement: ~ 3.0 in to the door"},
        {"angle 1 10 10 12 12 30 75", "name", "Angle: ~ 45.0 \u00B0 at the corner"},
    };
    for (const auto& [create, field, text] : cases) {
        SCOPED_TRACE(std::string(create) + " " + field);
        LoadSheet("");
        Run(create);
        const std::string upper = field == std::string("name") ? "Name" : "Label";
        Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100=")" + upper + R"(" 101=")" + text + R"(")");
        EXPECT_EQ(Field(field), text);
        Run("set scale 1 2\nset angle-unit 1");
        EXPECT_EQ(Field(field), text);
        Reload();
        EXPECT_EQ(Field(field), text);
    }
    // Also when it is a readout that the view gave before: the view's own name is the one that it last wrote.
    LoadSheet("");
    Run(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1.0 1.0 4.1235 1.0] 31=2 32=true)");
    Run("set scale 1 1\nset zoom 1000");
    EXPECT_EQ(Field("name"), "Measurement: ~ 3.12 in");
    Run("set zoom 100");
    Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="Measurement: ~ 3.12 in")");
    EXPECT_EQ(Field("name"), "Measurement: ~ 3.12 in");
    Run("undo\nset zoom 1000\nset zoom 100");
    EXPECT_EQ(Field("name"), "Measurement: ~ 3.1 in") << "an undo gives back a readout name that follows the sheet";
    Run("redo\nset scale 1 2");
    EXPECT_EQ(Field("name"), "Measurement: ~ 3.12 in");
    Run("set scale 1 1");

    // Its undo gives the view back the name that it had written, which an undo of a drag may then bring back.
    LoadSheet("");
    Run(std::string(kLength) + "\nwindow 0.5 0.5 5 2\nset zoom 1000\ndrag 4 1 4.5 1 5.1235 1\nset zoom 100");
    Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="Measurement: ~ 4.12 in")");
    Run("undo 2\nredo\nset scale 1 2");
    EXPECT_EQ(Field("name"), "Measurement: ~ 8.2 in");
    Run("set scale 1 1");

    // In the step that makes it, before any draw, too.
    LoadSheet("");
    Run("group\n" + std::string(kLength) + "\n"
        + R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="Measurement: ~ 3.0 in to the door")" + "\nend");
    EXPECT_EQ(Field("name"), "Measurement: ~ 3.0 in to the door");

    // After a load, too, where the view has written nothing yet: only what the file brought may be taken for its own.
    LoadSheet("");
    Run(std::string(kLength) + "\n" + R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="Door width")");
    Reload();
    Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="Measurement: ~ 76 mm")");
    EXPECT_EQ(Field("name"), "Measurement: ~ 76 mm");
}

/// The reviewer owns what they gave, field by field: also a name that is the very readout, and the name beside a label
/// of theirs. Their undo gives the view its texts back.
TEST_F(ReadoutName, TheReviewersNameOrLabelStaysWhatEverTheViewWrites)
{
    Run(kLength);
    Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="Measurement: ~ 3.0 in")");
    Run("set scale 1 2\n"
        R"(do DeleteDrawObjectCmd 1=1 2="A1")"
        "\nundo\nset scale 1 3");
    EXPECT_EQ(Field("name"), "Measurement: ~ 3.0 in");
    EXPECT_EQ(Field("label"), "Measurement: ~ 3.0 in");
    Run("undo");
    EXPECT_EQ(Field("name"), "Measurement: ~ 9.0 in");
    EXPECT_EQ(Field("label"), "Measurement: ~ 9.0 in");

    // A label in the same step as a reshape leaves the name to the view.
    LoadSheet("");
    Run(kLength);
    Run(R"(group
           do UpdateMetaDataCmd 1=1 2="A1" 100="Label" 101="Measurement: ~ 3.0 in"
           do ModifyPolylineCmd 21=1 23="A1" 24=[1.0 1.0 5.0 1.0]
           end
           set scale 1 2)");
    EXPECT_EQ(Field("name"), "Measurement: ~ 8.0 in");
    EXPECT_EQ(Field("label"), "Measurement: ~ 3.0 in");
    Run("undo");
    EXPECT_EQ(Field("name"), "Measurement: ~ 6.0 in");
    EXPECT_EQ(Field("label"), "Measurement: ~ 6.0 in");

    // A label emptied to follow the name again is the view's with it.
    Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Label" 101="Hall")"
        "\n"
        R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Label" 101="")"
        "\nset scale 1 1");
    EXPECT_EQ(Field("label"), "Measurement: ~ 3.0 in");
}

/// A file holds no word of who wrote a name. What it brings is the view's where it reads as a readout of the
/// measurement, whatever the zoom, units, scale and decimal point that it was written at, and the reviewer's otherwise.
TEST_F(ReadoutName, ALoadedReadoutNameIsRenamedAtTheFirstDraw)
{
    struct Case
    {
        std::string_view create, before, after, name;
    };
    const Case cases[] = {
        {kLength, "set zoom 1000", "set scale 1 2", "Measurement: ~ 6.0 in"},
        {kLength, "set zoom 1000", R"(do ModifyPolylineCmd 21=1 23="A1" 24=[1.0 1.0 6.0 1.0])",
         "Measurement: ~ 5.0 in"},
        {kLength, "set zoom 1000\nset decimal-separator \",\"", "set scale 1 2", "Measurement: ~ 6,0 in"},
        // The reader's own point may be any character, a blank too, beside inches in fractions.
        {kLength, "set zoom 1000\nset decimal-separator \";\"", "set scale 1 2", "Measurement: ~ 6;0 in"},
        {kLength, "set display-unit 3\nset decimal-separator \" \"", "set scale 1 2", "Measurement: ~ 0' - 6 00''"},
        {R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1.0 1.0 4.25 1.0] 31=2 32=true)",
         "set display-unit 12\nset decimal-separator \" \"", "set scale 1 2", "Measurement: ~ 0' - 6 1/2''"},
        {kLength, "set display-unit 12", "set display-unit 1\nset scale 1 2", "Measurement: ~ 6.0 in"},
        {R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1 1 4 1 4 3] 31=3 32=true)", "set zoom 1000", "set scale 1 2",
         "Measurement: ~ 10.0 in"},
        {R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1 1 4 1 4 3] 31=4 32=true)", "set display-unit 6",
         "set display-unit 1\nset scale 1 2", "Measurement: ~ 12.0 sq in"},
        {"angle 1 10 10 12 12 30 75", "set zoom 1000", "set angle-unit 1", "Angle: ~ 0.79 rad"},
    };
    for (const auto& [create, before, after, name] : cases) {
        SCOPED_TRACE(std::string(create) + " / " + std::string(before));
        LoadSheet("");
        Run(std::string(before) + "\n" + std::string(create) + "\nsave \"z.xml\"\nset zoom 100\nload \"z.xml\"\n"
            + std::string(after));
        EXPECT_EQ(Field("name"), name);
        EXPECT_EQ(Field("label"), name);
        Run("set decimal-separator \".\"\nset scale 1 1\nset display-unit 1");
    }

    // A sheet that another file left at another scale and in feet and inches.
    Run("set scale 1 2\nset display-unit 12");
    LoadSheet(R"(<Record Id="3" Key="m3" Type="PolyLine Measurement" Label="My label" Name="Measurement: ~ 5.0 in"/>
                 <Record Id="4" Key="m4" Type="Length Measurement" Name="Measurement: ~ 3.0 in to the door"/>
                 <Record Id="5" Key="m5" Type="Angle Measurement" Name="Angle: ~ 45.0 ° at the corner"/>
                 <SumLength2D Guid="{505BED97-EE51-4796-83BF-FFC5B6F47AF5}" Points="10. 4. 13. 4. 13. 6."
                              VexalInstanceID="m3:A1" IsMarkup="true"/>
                 <Length2D Guid="{E022D85E-911D-4D46-8C9D-C0F36ED99226}" Points="1. 1. 4. 1."
                           VexalInstanceID="m4:A1" IsMarkup="true"/>
                 <Angle2D Guid="{67935A37-45C8-4DB2-B4EA-3697EA31507F}" Points="6. 8. 7.2 8.8 0. 45. "
                          VexalInstanceID="m5:A1"/>)");
    EXPECT_EQ(Field("name", 0), "Measurement: ~ 0' - 10''");
    EXPECT_EQ(Field("label", 0), "My label");
    EXPECT_EQ(Field("name", 1), "Measurement: ~ 3.0 in to the door");
    EXPECT_EQ(Field("name", 2), "Angle: ~ 45.0 \u00B0 at the corner");
}

/// Only what a readout builder could have written is the view's after a load: "~ " and a number as the builders write
/// it. A reviewer's numbering, without the "~ " or with a sign that no readout has, stays.
TEST_F(ReadoutName, ALoadedNumberingThatNoBuilderWritesIsTheReviewers)
{
    for (const char* name : {"Measurement: 2", "Measurement: 2024", "Measurement: -7 in", "Measurement: ~ -7 in"}) {
        SCOPED_TRACE(name);
        LoadSheet("");
        Run(kLength);
        Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101=")" + std::string(name) + R"(")");
        Run("save \"numbered.xml\"\nload \"numbered.xml\"\nset scale 1 2");
        EXPECT_EQ(Field("name"), name);
        EXPECT_EQ(Field("label"), name);
        Run("set scale 1 1");
    }
}

/// A label that follows the name is the name, whoever owns that, after a load as at any draw.
TEST_F(ReadoutName, ALabelThatFollowsTheNameShowsTheName)
{
    LoadSheet(R"(<Record Id="1" Key="m1" Type="Length Measurement" Name="Door"/>
                 <Record Id="2" Key="m2" Type="Length Measurement" Name="Hall" Label="Measurement: ~ 3.0 in"
                         LabelFromName="1"/>
                 <Record Id="3" Key="m3" Type="Length Measurement" Label="Measurement: ~ 9.0 in"/>
                 <Length2D Guid="{E022D85E-911D-4D46-8C9D-C0F36ED99226}" Points="1. 1. 4. 1."
                           VexalInstanceID="m1:A1" IsMarkup="true"/>
                 <Length2D Guid="{E022D85E-911D-4D46-8C9D-C0F36ED99226}" Points="1. 5. 5. 5."
                           VexalInstanceID="m2:A1" IsMarkup="true"/>
                 <Length2D Guid="{E022D85E-911D-4D46-8C9D-C0F36ED99226}" Points="1. 9. 3. 9."
                           VexalInstanceID="m3:A1" IsMarkup="true"/>)");
    const auto expect = [&](const std::string& third) {
        EXPECT_EQ(Field("name", 0), "Door");
        EXPECT_EQ(Field("label", 0), "Door");
        EXPECT_EQ(Field("name", 1), "Hall");
        EXPECT_EQ(Field("label", 1), "Hall");
        EXPECT_EQ(Field("name", 2), third);
        EXPECT_EQ(Field("label", 2), third);
    };
    expect("Measurement: ~ 2.0 in");
    Run("set scale 1 2");
    expect("Measurement: ~ 4.0 in");
    Reload();
    expect("Measurement: ~ 4.0 in");
    Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="Room")");
    EXPECT_EQ(Field("label", 0), "Room");
    Run("undo");
    expect("Measurement: ~ 4.0 in");
}

/// A name that the reviewer empties is the view's again, to follow the sheet from then on.
TEST_F(ReadoutName, AnEmptiedNameIsTheViewsAgain)
{
    for (const std::string_view create : {kLength, std::string_view("angle 1 10 10 12 12 30 75")}) {
        SCOPED_TRACE(create);
        LoadSheet("");
        Run(create);
        Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="Hall")");
        Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="")");
        const bool isLength = create == kLength;
        EXPECT_EQ(Field("name"), isLength ? "Measurement: ~ 3.0 in" : "Angle: ~ 45.0 \u00B0");
        Run("set scale 1 2\nset angle-unit 1");
        EXPECT_EQ(Field("name"), isLength ? "Measurement: ~ 6.0 in" : "Angle: ~ 0.79 rad");
        Run("set scale 1 1\nset angle-unit 14");
    }
}

/// Who wrote a name lives in memory only. An attribute of that name in a file is one that no reader knows: it goes
/// back as it came, and names nothing.
TEST_F(ReadoutName, NothingOfItIsSaved)
{
    Run(kLength);
    Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="My door")");
    Reload();
    const std::string saved = Saved();
    const std::string file = saved.substr(0, saved.find("<Length2D ") + 10) + R"(VexalReadoutNames="My door" )"
                             + saved.substr(saved.find("<Length2D ") + 10);
    host::ReplaceFile("door.xml", file);
    Run("load \"door.xml\"\nset scale 1 2");
    EXPECT_EQ(Field("name"), "My door");
    EXPECT_EQ(Saved("Length2D", "VexalReadoutNames"), "My door");

    // A length that became a callout's leader, taken out and put back.
    LoadSheet("");
    Run(R"(do CreatePolyline2DCmd 21=7 22=0 23="A1" 31=2 32=true 24=[3.5 15 4 15 6 13]
           group
           do CreateTagCmd 1=6 2="A1" 3=0 24=1 21=1.0 22=3.0 23=15.0
           do CreateShapeCmd 21=9 22=0 23="A1" 30=1s 25=6 26=7
           end
           do RemoveLeaderCmd 21=7 22=0 23="A1" 24=9 26=[3.5 15 4 15 6 13]
           undo)");
    EXPECT_EQ(Saved().find("VexalReadoutNames"), std::string::npos);
}

TEST_F(ReadoutName, AnyReadoutNameThatTheViewGaveFollowsTheSheetWhenAnUndoBringsItBack)
{
    Run(kLength);
    Run("click 2.5 1.4\ndrag 4 1 5 1\nset scale 1 2");
    EXPECT_EQ(Field("name"), "Measurement: ~ 8.0 in");
    Run("undo");
    EXPECT_EQ(Field("name"), "Measurement: ~ 6.0 in");
    Run("undo\nredo\nset scale 1 3");
    EXPECT_EQ(Field("name"), "Measurement: ~ 9.0 in");
}

/// A delete's redo takes the record as an undo and the sheet's scale left it, with the names written since.
TEST_F(ReadoutName, AReadoutNameWrittenBetweenADeletesUndoAndRedoFollowsTheSheetAfterTheNextUndo)
{
    for (const std::string_view create : {kLength, std::string_view("angle 1 10 10 12 12 30 75")}) {
        SCOPED_TRACE(create);
        LoadSheet("");
        Run(create);
        Run(R"(do DeleteDrawObjectCmd 1=1 2="A1")"
            "\nundo\nset scale 1 2\nset angle-unit 1\nredo\nset scale 1 3\nset angle-unit 14\nundo");
        EXPECT_EQ(Field("name"), create == kLength ? "Measurement: ~ 9.0 in" : "Angle: ~ 45.0 \u00B0");
    }
}

TEST_F(ReadoutName, AZoomLeavesANamedAngleAlone)
{
    Run("angle 2 10 10 12 12 30 75");
    Run(R"(do UpdateMetaDataCmd 1=2 2="A1" 100="Name" 101="Corner")");
    Run("set zoom 50");
    EXPECT_EQ(Field("name"), "Corner");
    EXPECT_EQ(Field("label"), "Corner");
}

TEST_F(ReadoutName, WithoutAReadoutIsTheBarePrefix)
{
    Run(std::string(kLength) + "\nangle 2 10 10 12 12 30 75");
    RemoveScale();
    EXPECT_EQ(Field("name", 0), "Measurement: ");
    EXPECT_EQ(Field("label", 0), "Measurement: ");
    EXPECT_EQ(Field("name", 1), "Angle: ");
    Run("set scale 1 1");
    EXPECT_EQ(Field("name", 0), "Measurement: ~ 3.0 in");
    EXPECT_EQ(Field("name", 1), "Angle: ~ 45.0 \u00B0");
}

TEST_F(ReadoutName, ALoadedReadoutNameShowsTheReadoutOfTheSheetItIsLoadedInto)
{
    Run(std::string(kLength) + "\nangle 2 10 10 12 12 30 75");
    Run(R"(do CreatePolyline2DCmd 21=3 22=0 23="A1" 24=[1.0 5.0 4.0 5.0] 31=2 32=true)");
    Run(R"(do UpdateMetaDataCmd 1=3 2="A1" 100="Name" 101="Hall")");
    Run("save \"inches.xml\"\nset display-unit 6\nset angle-unit 1\nload \"inches.xml\"");
    EXPECT_EQ(Field("name", 0), "Measurement: ~ 76 mm");
    EXPECT_EQ(Field("label", 0), "Measurement: ~ 76 mm");
    EXPECT_EQ(Field("name", 1), "Angle: ~ 0.79 rad");
    EXPECT_EQ(Field("name", 2), "Hall") << "a name that the reviewer gave outlasts a reload";
}

TEST_F(ReadoutName, AGivenLabelOutlastsTheFirstDraw)
{
    Run(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1.0 1.0 4.0 1.0] 31=2 122="Length Measurement" 110="Hall")");
    EXPECT_EQ(Field("name"), "Measurement: ~ 3.0 in");
    EXPECT_EQ(Field("label"), "Hall");
}

TEST_F(ReadoutName, AnAreaThatCouldNotBeMeasuredIsNamedAfterItsAreaAgain)
{
    Run(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 32=true 31=4 24=[1 1 5 1 5 3 1 3])");
    Run(R"(do ModifyPolylineCmd 21=1 23="A1" 24=[1 1 5 1 3 0 1 3])");
    EXPECT_EQ(Field("name"), "Measurement: Invalid area");
    Run(R"(do ModifyPolylineCmd 21=1 23="A1" 24=[1 1 5 1 5 4 1 3])");
    EXPECT_EQ(Field("name"), "Measurement: ~ 10.0 sq in");
    EXPECT_EQ(Field("label"), "Measurement: ~ 10.0 sq in");
    Run("undo 2");
    EXPECT_EQ(Field("name"), "Measurement: ~ 8.0 sq in");
}

TEST_F(ReadoutName, AGripDragNamesAnAreaAfterWhereItEndsNotWhereItPassed)
{
    // Without a scale only an outline that cannot be measured reads anything, and the drag passes through one.
    const std::pair<const char*, std::string> namings[] = {
        {"", "Measurement: "},
        {R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="Hall")", "Hall"},
    };
    for (const auto& [naming, kept] : namings) {
        SCOPED_TRACE(kept);
        LoadSheet("");
        Run(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 32=true 31=4 24=[1 1 5 1 5 3 1 3])");
        Run(naming);
        RemoveScale();
        Run("click 1.5 1.5\ndrag 5 3 3 0 5 4");
        EXPECT_EQ(Field("name"), kept);
        EXPECT_EQ(Field("label"), kept);
        Run("undo\nredo");
        EXPECT_EQ(Field("name"), kept);
    }
}

TEST_F(ReadoutName, AGripDragThatCannotNameTheMeasurementChangesNothing)
{
    Run(kLength);
    Run("click 2.5 1.4");
    const std::string before = Saved();
    RegistryKey::ClassesRoot().Open(u"CLSID").Delete(ToString(classes::UpdateMetaDataCmd.clsid));
    Run("drag 4 1 5 1");
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Field("name"), "Measurement: ~ 3.0 in");
}

} // namespace
} // namespace vexal
