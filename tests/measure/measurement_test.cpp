/*
 * Drives length, summed length and area measurements through script commands and checks what the
 * sheet then draws, names and saves. The fixture builds commands as text and reads back the drawn
 * texts joined by " | ", fields of a markup, or attributes of the saved file. Steps within a test
 * share one sheet, so a later readout rests on the scale and units set before it. Some tests write
 * to the sheet or viewer directly and then need a redraw before they read.
 */
#include "measure/measuring.h"

#include "host/files/files.h"
#include "interfaces/dimension.h"
#include "interfaces/polyline.h"

namespace vexal {
namespace {

class Measurement : public Measuring
{
protected:
    void Create(PolylineKind kind, const std::string& points, int id = 1, const std::string& more = "")
    {
        Run("do CreatePolyline2DCmd 21=" + std::to_string(id) + " 22=0 23=\"A1\" 32=true 31=" + std::to_string(kind)
            + " 24=[" + points + "] " + more);
    }

    /// A length of 5 inches and an area of 6 square inches.
    void CreateBoth()
    {
        // The length runs 3 across and 4 up, which gives 5; the triangle's legs of 3 and 4 give 3
        // * 4 / 2 = 6. The shapes start at (1, 1) and (11, 1), far enough apart for a region to
        // hold one start and not the other.
        Create(PolylineKind_Length, "1 1 4 5", 1);
        Create(PolylineKind_Area, "11 1 14 1 14 5", 2);
    }

    // For fields that a test sets without a command: running the zoom again brings the draw that
    // takes them up. It is the zoom of SetUp, so the number of decimals does not change with it.
    std::string Redrawn()
    {
        Run("set zoom 96");
        return Readouts();
    }

    /// `perInch` drawing units a page inch.
    static DrawingScale ScaleOf(StringView unit, double perInch, std::optional<Extent> region = {})
    {
        // The matrix ends in 2, which divides its other elements, so m is doubled to cancel that.
        // The axes are turned by 90 degrees as well: the scale has to come from the length of an
        // axis, as the diagonal elements are 0.
        const double m = 2 * perInch / VexalOverlay::inchToSheetFactor;
        return {String(unit), {0, m, 0, 0, -m, 0, 0, 0, 0, 0, 1, 0, 70, 80, 0, 2}, region};
    }
};

TEST_F(Measurement, ASumAddsItsSegmentsAndStandsBesideTheLast)
{
    Create(PolylineKind_SumOfLengths, "1 1 4 1 4 5", 1, "LineWeight=3.6 EndArrowStyle=6");
    ExpectToRead("~ 7.0 in");
    EXPECT_EQ(First("type"), "PolyLine Measurement");
    const auto drawn = Drawing();
    EXPECT_TRUE(Near(drawn[0]["args"], {1, 1, 4, 1, 4, 5}));
    EXPECT_EQ(drawn[0]["arrows"], Json({0, 6}));
    // The last segment runs from (4, 1) to (4, 5) with its middle at (4, 3), so the text stands
    // 0.1 beside that middle and runs along the segment.
    EXPECT_TRUE(Near(drawn[1]["matrix"], {0, -1, 6.9, 1, 0, -0.9})) << "a quarter turn about (3.9, 3)";
    EXPECT_EQ(Saved("SumLength2D", "IsSketch"), "(none)");

    Run("click 2 1");
    ExpectOneStep("drag 4 5 4 9");
    ExpectToRead("~ 11.0 in");
    ExpectToSurvive(1);
}

TEST_F(Measurement, AnAreaNeverShowsANumberThatIsNotItsOwn)
{
    Run("set scale 1 10\nset drawing-unit 2\nset display-unit 2");
    // A rectangle of 4 by 2 is 8 square inches. An inch stands for 10 feet, and an area grows by
    // the square of that: 8 * 100 = 800.
    Create(PolylineKind_Area, "1 1 5 1 5 3 1 3", 1, "FillColor=0x00ff0040");
    ExpectToRead("~ 800 sq ft");
    EXPECT_EQ(Drawing()[0]["color"], "00ff0040");
    EXPECT_TRUE(Near(Drawing()[1]["args"], {2.6, 2}, 0.15));

    Run("click 1.5 1.5");
    ExpectOneStep("drag 5 3 5 5");
    ExpectToRead("~ 1200 sq ft");
    ExpectToSurvive(1);

    Run("click 1.5 1.5");
    // With the corner at (3, 0), the edge on to (1, 3) crosses the bottom edge at y = 1. The
    // outline then has no single area, and words must replace the 1200 of the step before.
    ExpectOneStep("drag 5 5 3 0");
    ExpectToRead("Invalid area");
    Run("undo");
    ExpectToRead("~ 1200 sq ft");
    Run("do ModifyPolylineCmd 21=1 23=\"A1\" 24=[1 1 5 1]");
    EXPECT_EQ(Readouts(), "");
}

TEST_F(Measurement, WithoutAReadoutIsNotNamedAfterAnother)
{
    Create(PolylineKind_Area, "1 1 5 1", 1);
    Create(PolylineKind_Length, "11 1 14 5", 2);
    Run("set zoom 96\nmenu select-all");
    // The area has two points and so no readout, while the length beside it reads 5 inches.
    // Reshaping the area renames it, and that name must not pick up the other's text.
    ExpectOneStep("drag 5 1 6 1");
    EXPECT_EQ(Saved("Area2D", "Points"), "1. 1. 6. 1.");
    EXPECT_EQ(First("name"), "Measurement: ");
}

TEST_F(Measurement, DrawsNothingBelowTwoPointsAndNoNumberWithoutAScale)
{
    for (int id = 1; const PolylineKind kind : {PolylineKind_Length, PolylineKind_SumOfLengths, PolylineKind_Area})
        for (const char* points : {"", "1 1"})
            Create(kind, points, id++);
    Reload();
    EXPECT_EQ(Markups().size(), 6U);
    EXPECT_TRUE(Drawing().empty());

    LoadSheet("");
    CreateBoth();
    RemoveScale();
    EXPECT_EQ(Readouts(), "");
    // JSON has no notation for NaN or an infinity, which a dump gives as null, so this catches a
    // missing scale that leaks into a drawn number.
    EXPECT_THAT(Json(Drawing()).dump(), testing::Not(testing::HasSubstr("null")));
    Reload();
    Run("set scale 1 2");
    EXPECT_EQ(First("name"), "Measurement: ~ 10.0 in");
}

TEST_F(Measurement, FollowsTheSettingsAndReadsTheSameAfterAReload)
{
    CreateBoth();
    // The steps build on each other, so their order matters. At 1 to 50 the length is 250 inches,
    // or 20' 10'', and the area 15000 square inches, or 104.17 square feet. In metres that area is
    // 9.6774: it is rounded to 9,68 first, and a third decimal only adds a zero.
    const std::tuple<const char*, std::string, std::string> steps[] = {
        {"set zoom 1000", "~ 5.00 in", "~ 6.00 sq in"},
        {"set scale 0.25 12", "~ 240 in", "~ 13824 sq in"},
        {"set display-unit 12", "~ 20' - 0''", "~ 96 sq ft"},
        {"set scale 1 50", "~ 20' - 10''", "~ 104 sq ft"},
        {"set display-unit 3\nset decimal-precision 3", "~ 20' - 10.00''", "~ 104.17 sq ft"},
        {"set display-unit 8\nset decimal-separator \",\"", "~ 6,35 m", "~ 9,68 m2"},
        {"set registry \"2D Dim Decimal Digits\" 3", "~ 6,350 m", "~ 9,680 m2"},
        {"set drawing-unit 0", "~ 250,000", "~ 15000,000 sq units"},
        {"set drawing-unit 1", "~ 6,350 m", "~ 9,680 m2"},
    };
    for (const auto& [script, length, area] : steps) {
        SCOPED_TRACE(script);
        Run(script);
        Reload();
        EXPECT_EQ(Readouts(), length + " | " + area);
        EXPECT_EQ(Markups()[0]["name"], "Measurement: " + length);
        EXPECT_EQ(Markups()[1]["label"], "Measurement: " + area);
    }
}

/// A scale goes by the ratio of its lengths, also where either is too long or too short for a double to take a
/// length of the sheet times it.
TEST_F(Measurement, MeasuresByTheRatioOfTheScalesLengths)
{
    CreateBoth();
    Run("angle 3 10 10 12 12 30 75");
    // 5 * 1e308 would overflow, and the other lengths are below the normal range of a double. The
    // last pair has the ratio 2.5, so 5 becomes 12.5 and 6 becomes 6 * 6.25 = 37.5.
    for (const char* scale : {"set scale 1e308 1e308", "set scale 1e-310 1e-310", "set scale 4e-320 1e-319"}) {
        SCOPED_TRACE(scale);
        Run(scale);
        // The string_view makes this compare the characters; two char pointers would compare by
        // address.
        EXPECT_EQ(Readouts(), scale == std::string_view("set scale 4e-320 1e-319")
                                  ? "~ 12.5 in | ~ 37.5 sq in | ~ 45.0 \u00B0"
                                  : "~ 5.0 in | ~ 6.0 sq in | ~ 45.0 \u00B0");
    }

    // A viewer, or a file, may give the library a scale that the host refuses: nothing is measured by it, as by a
    // sheet without a scale, and no length is shown as 0.
    for (const auto& [paper, drawing] : {std::pair(1e300, 1e-300), {1e-300, 1e300}, {1.0, 1e-320}, {1.0, 0.0}}) {
        SCOPED_TRACE(std::to_string(paper) + " to " + std::to_string(drawing));
        // These go straight into the units, past the command. Their ratios underflow to 0,
        // overflow to infinity, are too small for a normal double, or are 0 from the start.
        Viewer().Restyle([&] { Sheet().Measures().units = {.paperLength = paper, .drawingLength = drawing}; });
        EXPECT_EQ(Readouts(), "");
        EXPECT_EQ(First("name"), "Measurement: ");
        EXPECT_EQ(Markups().at(2)["name"], "Angle: ");
    }
}

TEST_F(Measurement, GoesByTheScaleThatTheDrawingCarriesAtItsFirstPoint)
{
    Run("set decimal-precision 1");
    CreateBoth();
    // Sheet lengths now count 25.4 times as much: 5 * 25.4 = 127, and 6 * 25.4 * 25.4 = 3870.96.
    Sheet().Scene().paperUnitInches = false;
    EXPECT_EQ(Redrawn(), "~ 127 in | ~ 3871 sq in");

    // The region holds the area's first point (11, 1) but not the length's (1, 1). Nothing changes
    // yet, because the sheet's own scale goes first until it is switched off below.
    Sheet().Scene().drawingScales = {ScaleOf(u"inches", 10, Extent{{10, 0}, {12, 2}})};
    EXPECT_EQ(Redrawn(), "~ 127 in | ~ 3871 sq in");
    Sheet().Measures().usesSheetScale = false;
    EXPECT_EQ(Redrawn(), "~ 127 in | ~ 600 sq in");
    // Without a region this scale serves the length, 5 * 48 = 240, while the area keeps the scale
    // of its region, 6 * 100 = 600.
    Sheet().Scene().drawingScales.push_back(ScaleOf(u"Feet and Inches", 48));
    EXPECT_EQ(Redrawn(), "~ 240 in | ~ 600 sq in");

    Run("set drawing-unit 0");
    EXPECT_EQ(Readouts(), "~ 20' - 0'' | ~ 4 sq ft");
    EXPECT_EQ(Sheet().Measures().units.drawingUnit, Unit_FeetAndDecimalInches);
}

TEST_F(Measurement, AsksTheViewerForTheUnitsThatItsSheetLacks)
{
    CreateBoth();
    Viewer().workspace.units = {
        .drawingUnit = Unit_Foot, .displayUnit = 0, .decimalPrecision = 3, .fractionPrecision = 2, .sheetUnitCode = 6};
    EXPECT_EQ(Redrawn(), "~ 5.0 in | ~ 6.0 sq in");
    EXPECT_FALSE(Sheet().Measures().unitsAreInDoubt);

    // A unit of 0 leaves the choice to the viewer's workspace, which says feet, and the sheet
    // notes that its units are in doubt.
    Run("set drawing-unit 0\nset display-unit 0");
    EXPECT_EQ(Readouts(), "~ 5.00 ft | ~ 6.00 sq ft");
    EXPECT_TRUE(Sheet().Measures().unitsAreInDoubt);

    Viewer().workspace.units.displayUnit = Unit_FeetAndFractionalInches;
    // 5 * 1.01 is 5.05 feet, or 5' 0.6'', which goes to the nearest half inch. There are no whole
    // inches to write, hence the two blanks before the fraction.
    Run("set scale 1 1.01");
    EXPECT_EQ(Readouts(), "~ 5' -  1/2'' | ~ 6 sq ft");

    Sheet().Measures().showsOwnUnit = true;
    Run("set scale 1 1");
    EXPECT_EQ(Readouts(), "~ 5.0 meters | ~ 6.0 sq meters");
}

TEST_F(Measurement, CompletesAnOldRecordAndLeavesAChosenLabelAlone)
{
    // The record has a label but no type, name or version, so the load must fill these in: the
    // type from the element, the name from the label.
    LoadSheet(R"(<Record Id="4" Key="k" Label="Hall" LabelFromName="0"/>
                 <Area2D Guid="{4CC35502-D569-4670-BA14-933CD45FDDF1}" Points="0 0 2 0 0 2" VexalInstanceID="k:A1"
                         IsMarkup="true"/>)");
    EXPECT_EQ(First("type"), "Area Measurement");
    EXPECT_EQ(First("name"), "Hall");
    EXPECT_EQ(Saved("Record", "Version"), "2.1");

    Run("set scale 1 2");
    EXPECT_EQ(Readouts(), "~ 8.0 sq in");
    EXPECT_EQ(First("name"), "Hall");
    EXPECT_EQ(First("label"), "Hall");
}

TEST_F(Measurement, AnUndoBringsBackAChosenNameButNoOutdatedNumber)
{
    Create(PolylineKind_Length, "1 1 5 1");
    // The undo takes back the delete and not the scale, so the restored name must read 4 * 2 = 8
    // and not the 4 it was deleted with.
    Run("angle 2 10 10 12 12 30 75\nmenu select-all\nmenu delete\nset scale 1 2\nundo");
    EXPECT_EQ(First("name"), "Measurement: ~ 8.0 in");

    Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="Hall")");
    Run(R"(do UpdateMetaDataCmd 1=2 2="A1" 100="Name" 101="Corner")");
    ExpectToSurvive(1);
    ExpectToSurvive(2);

    Run("click 2 1.4");
    // A reshape puts the readout, 6 * 2 = 12, in place of the chosen name. Its undo must bring
    // back "Hall", which later changes of scale leave alone.
    ExpectOneStep("drag 5 1 7 1");
    EXPECT_EQ(First("label"), "Measurement: ~ 12.0 in");
    Run("undo");
    EXPECT_EQ(First("label"), "Hall");
    Run("set scale 1 1");
    EXPECT_EQ(First("name"), "Hall");
}

TEST_F(Measurement, FromAnOldFileOffersTheFormatPropertiesOfItsKind)
{
    const std::pair<PolylineKind, std::vector<bool>> kinds[] = {{PolylineKind_Length, {false, true, true}},
                                                                {PolylineKind_SumOfLengths, {false, false, true}},
                                                                {PolylineKind_Area, {true, true, false}}};
    for (const auto& [kind, expected] : kinds) {
        LoadSheet("");
        Create(kind, "1 1 4 1 4 5", 1, "FillColor=0x00ff0040 NoFill=false LineWeight=1.0");
        const auto offered = [&] {
            std::vector<bool> flags;
            for (const auto type : {FormatProperty_FillColor, FormatProperty_NoFill, FormatProperty_LineWeight}) {
                VARIANT_BOOL enabled = VARIANT_FALSE;
                Model(1)->IsFormatPropertyEnabled(type, &enabled);
                flags.push_back(enabled == VARIANT_TRUE);
            }
            return flags;
        };
        Reload();
        EXPECT_EQ(offered(), std::vector(3, true));

        std::string xml = Saved();
        // Turns the version into 4.0.0.0. The kind decides what is offered only for a file that
        // old; as saved, the same measurement offers all three.
        host::ReplaceFile("old.xml", xml.replace(xml.find("4.1.0.0"), 3, "4.0"));
        Run("load \"old.xml\"");
        EXPECT_EQ(offered(), expected) << kind;
    }
}

TEST_F(Measurement, AnswersACallerBuiltAgainstTheTypeLibrary)
{
    // The slots of the measurement interface in the type library's order, after the three of IUnknown.
    using PutNewVersion = HRESULT (*)(IDimension2D2*, LONG);
    using PutFontName = HRESULT (*)(IDimension2D2*, BSTR);
    using GetFontName = HRESULT (*)(IDimension2D2*, BSTR*);
    Create(PolylineKind_Length, "1 1 4 5");
    const auto dimension = Model<IDimension2D2>(1);
    ASSERT_TRUE(dimension);
    // An interface pointer leads to its table of functions, so calling by index fails if a method
    // is added, removed or moved ahead of these slots, even where calls by name still compile.
    void* const* slots = *reinterpret_cast<void* const* const*>(dimension.Get());

    EXPECT_EQ(reinterpret_cast<PutFontName>(slots[4])(dimension.Get(), Bstr(u"Courier New")), S_OK);
    Bstr name;
    EXPECT_EQ(reinterpret_cast<GetFontName>(slots[5])(dimension.Get(), name.Out()), S_OK);
    EXPECT_EQ(name.View(), u"Courier New");
    EXPECT_EQ(reinterpret_cast<PutNewVersion>(slots[3])(dimension.Get(), 1), S_OK);
    const std::string points = Saved("Length2D", "Points");
    // Two end points and a label point are six numbers with five blanks between them. The third
    // pair shows that slot 3 reached the setter of the new version.
    EXPECT_EQ(std::ranges::count(points, ' '), 5) << points << " holds the label point";
}

} // namespace
} // namespace vexal
