/*
 * Tests stamps, which show a symbol held as a resource of the document. Creation gives the command
 * for a stamp and LoadStamp brings one in from a file; the tests then drag, modify, copy, delete
 * or reload it and read back its placement, drawing, record and the number of users of its
 * resource. A stamp may exist before its symbol is registered, and several tests depend on that
 * order. Others feed in broken streams and extreme numbers, or check when a symbol is read again.
 */
#include "host/editing/commands.h"
#include "host/files/files.h"
#include "interfaces/classes.h"
#include "interfaces/custom_stamp.h"
#include "platform/com/safe_array.h"
#include "support/review.h"

namespace vexal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The tag is left open and ends in a space, so that further attributes can be appended.
constexpr std::string_view kStampTag = R"(<CustomStamp Guid="{2A5B11D1-BCC1-4D27-B8D9-20C20112D88A}" )";

/// The document has the resource "R1", a filled symbol of 4 by 2.
class CustomStamp : public Review
{
protected:
    void SetUp() override
    {
        // The base has to be set up first, because registering a symbol runs a command in the
        // viewer.
        Review::SetUp();
        Register("R1", "symbol 0 0 4 2\ncolour 255 0 0 255\npolygon 0 0 4 0 4 2 0 2\nend\n");
    }

    void Register(const std::string& id, std::string_view stream)
    {
        host::ReplaceFile("symbol", stream);
        Run("stamp \"" + id + "\" \"symbol\"");
    }

    // There is no line break at the end, so callers put one in before they append another command.
    static std::string Creation(int id, const std::string& params, const std::string& resource = "R1")
    {
        return "do CreateCustomStampCmd 21=" + std::to_string(id) + " 22=0 23=\"A1\" 29=\"" + resource + "\" " + params;
    }

    /// Translation, scale and rotation.
    Json PlacementOf(MarkupId id)
    {
        const auto stamp = Model<ICustomStamp2>(id);
        // The centre is not wanted, so both of its coordinates go into the same variable.
        double x = 0, y = 0, angle = 0, unused = 0;
        stamp->getTranslation(&x, &y);
        stamp->get_RotationAround(&angle, &unused, &unused);
        return {x, y, GetValue(*stamp, &ICustomStamp2::get_Scale), angle};
    }

    /// Of the resource that the sheet got first.
    LONG Users()
    {
        // Starts at -1, so that a call which leaves it alone is not taken for a resource without
        // users.
        LONG count = -1;
        Sheet().StampResources().GetStampResourceRefCnt(1, &count);
        return count;
    }

    std::vector<std::string> PropertiesOf(MarkupId id)
    {
        std::vector<std::string> texts;
        for (const auto& p : Sheet().Models().RecordOf(id)->Properties().getProperties())
            texts.push_back(ToUtf8(p.name + u'|' + p.value + u'|' + p.category + u'|' + p.type + u'|' + p.units));
        return texts;
    }

    /// Loads a sheet with one stamp of "R1" and keeps the resource.
    void LoadStamp(const std::string& attributes, const std::string& children = "")
    {
        // Copied out before the load replaces the sheet and its resources. The symbol is
        // registered again only afterwards, so the stamp is read while its resource is absent.
        const std::string stream = *Viewer().workspace.Open().stamps.All().at(u"R1");
        LoadSheet(std::string(kStampTag) + "Z2dResGuid='R1' " + attributes + ">" + children + "</CustomStamp>");
        Register("R1", stream);
    }
};

TEST_F(CustomStamp, IsScaledAboutTheOppositeCornerWhileTurned)
{
    Run(Creation(10, R"(25=5.0 26=5.0 28=90.0 32="Valve" 14="k4:A1")"));
    EXPECT_EQ(Markups()[0]["label"], "Valve 1");
    EXPECT_EQ(Markups()[0]["name"], "Valve 1");
    EXPECT_EQ(Markups()[0]["type"], "Custom Symbol");
    // These bounds leave out the turn in parameter 28: the symbol stays 4 wide and 2 high about
    // (5, 5), although it stands upright on the page.
    EXPECT_TRUE(Near(Markups()[0]["bounds"], {3, 4, 7, 6}));

    Run("click 5 5");
    // On the page the stamp spans x 4 to 6 and y 3 to 7. Its corner (6, 7) goes to (6, 9) while
    // (4, 3) stays, so the length grows from 4 to 6, a scale of 1.5. The width becomes 3 and the
    // centre (5.5, 6).
    ExpectOneStep("drag 6 7 6 8 6 9");
    EXPECT_THAT(Saved(), HasSubstr(R"(TranslationX="5.5" TranslationY="6." Scale="1.5" Inch2Paper="1." )"
                                   R"(OriginalRotation="0." Z2dResGuid="R1" Name="Valve" VexalInstanceID="k4:A1" )"
                                   R"(Cloud="-1" Rotation="90." IsMarkup="true" MarkupVersion="3.0.0.0")"));
    EXPECT_EQ(Users(), 1);

    // The stem must not bring back the scale of the drag that was undone.
    Run("undo\nclick 5 5");
    const std::size_t steps = Viewer().workspace.History().UndoSteps();
    // The stem points left from the centre. Pulling it further out on the same line keeps the
    // angle at 90, so a scale left over from before would be the one thing to differ.
    Run("drag 3.95 5 2 5");
    EXPECT_EQ(Viewer().workspace.History().UndoSteps(), steps + 1);
    EXPECT_TRUE(Near(PlacementOf(10), {5, 5, 1, 90}));

    Run("menu delete");
    // A deleted stamp gives up its hold on the resource and takes it again on undo; the reload
    // after that must not count it twice.
    EXPECT_EQ(Users(), 0);
    Run("undo");
    EXPECT_EQ(Users(), 1);
    ExpectToSurvive(10);
    EXPECT_EQ(Users(), 1);
}

TEST_F(CustomStamp, FollowsItsGripsAndItsBody)
{
    // The corner opposite the grip stays, and the larger of the two ratios sets the scale.
    // Dragging (14, 10) to (15, 11) makes the width 5/4 and the height 1/2 of what they were, so
    // the scale is 1.25 and the centre (12.5, 10.75). On the anchor itself the scale stops at
    // 0.05, and past it the scale turns negative.
    const struct
    {
        std::string drag;
        std::vector<double> placement;
    } cases[] = {
        {"14 10 16 9", {13, 10.5, 1.5, 0}},      {"14 10 15 11", {12.5, 10.75, 1.25, 0}}, // the width drives
        {"10 12 13 14", {10, 12, 2, 0}},                                                  // the height drives
        {"14 12 12 11", {11, 10.5, 0.5, 0}},     {"10 10 8 11", {11, 10.5, 1.5, 0}},
        {"10 12 14 10", {13.9, 10.05, 0.05, 0}},                                     // onto the anchor itself
        {"14 10 6 12.5", {8, 13, -1, 0}},                                            // past it
        {"12 12.14 15 11.05", {12, 11, 1, -90}},                                     // pulled to the right angle
        {"12 12.14 9 14", {12, 11, 1, -315}},    {"12 12.14 12 11", {12, 11, 1, 0}}, // the centre gives no direction
        {"12 11 13 9", {13, 9, 1, 0}},
    };
    // The stamp spans x 10 to 14 and y 10 to 12, with its turning grip at (12, 12.14). Angles come
    // back as zero or negative: pulled to the upper left, which is 45 degrees, the grip gives
    // -315.
    Run(Creation(1, "25=12.0 26=11.0"));
    for (const auto& [drag, placement] : cases) {
        Run("click 12 11\ndrag " + drag);
        EXPECT_TRUE(Near(PlacementOf(1), placement)) << drag;
        EXPECT_THAT(Drawing(1), IsEmpty());
        Run("undo");
        // Asserted, since a drag that was not undone would spoil the start of the cases after it.
        ASSERT_TRUE(Near(PlacementOf(1), {12, 11, 1, 0})) << drag;
    }
}

TEST_F(CustomStamp, ShowsAnOutlineThatSelectsIt)
{
    // The circle fills little of the 4 by 2 box, so the outline is what gives the user something
    // to take hold of.
    Register("dot", "symbol 0 0 4 2\ncircle 2 1 0.1\nend");
    Run(Creation(1, "25=5.0 26=5.0 28=90.0", "dot") + "\nclick 5.1 5");
    const auto shown = Drawing(2);
    ASSERT_EQ(shown.size(), 10U);
    // The sides stop 0.1 short of the corners. They are given unturned, and the matrix turns them
    // about (5, 5).
    EXPECT_TRUE(Near(shown[0]["args"], {3.1, 4, 6.9, 4}));
    EXPECT_TRUE(Near(shown[3]["args"], {3, 4.1, 3, 5.9}));
    EXPECT_TRUE(Near(shown[0]["matrix"], {0, -1, 10, 1, 0, 0}));
    EXPECT_EQ(shown[0]["color"], "4b4b4bff");

    // This point is on the right side of the turned outline, away from the circle and the corners,
    // so the drag must move the whole stamp by 1.
    Run("drag 6 5.5 7 5.5");
    EXPECT_TRUE(Near(PlacementOf(1), {6, 5, 1, 90}));
}

TEST_F(CustomStamp, IsDrawnThroughOneMatrix)
{
    // The matrix takes symbol units to 1200ths. In the first row 0.01 times 2 times 1200 gives 24,
    // and the symbol's middle (100, 50) lands on (12000, 24000), which is (10, 20). A base scale
    // of 0 counts as 1. Bounds follow the original rotation in 34 but not the turn in 28.
    const struct
    {
        std::string params;
        std::vector<double> matrix, bounds;
    } cases[] = {
        {"25=10.0 26=20.0 27=2.0 28=90.0 30=0.01", {0, -24, 13200, 24, 0, 21600}, {8, 19, 12, 21}},
        {"30=0.0", {1200, 0, -120000, 0, 1200, -60000}, {-100, -50, 100, 50}},
        {"30=0.01 34=90.0 28=90.0", {-12, 0, 1200, 0, -12, 600}, {-0.5, -1, 0.5, 1}},
        {"30=0.01 34=-90.0", {12, 0, -1200, 0, 12, -600}, {-1, -0.5, 1, 0.5}},
        {"30=0.01 34=45.0",
         {8.48528, -8.48528, -424.26407, 8.48528, 8.48528, -1272.79221},
         {-1.06066, -1.06066, 1.06066, 1.06066}},
        {"33=-1s", {1, 0, 0, 0, 1, 0}, {0, 0, 200.0 / 1200, 100.0 / 1200}},
    };
    Register("s1", "symbol 0 0 200 100\npolyline 0 0 200 100\nend\n");
    for (const auto& [params, matrix, bounds] : cases) {
        SCOPED_TRACE(params);
        Run(Creation(3, params, "s1"));
        EXPECT_TRUE(Near(Drawing().at(0)["args"], matrix));
        EXPECT_TRUE(Near(Markups().at(0)["bounds"], bounds));
        ExpectToSurvive(3);
        // The loop reuses the id 3, so the stamp must be gone before the next row.
        Run("do DeleteDrawObjectCmd 1=3 2=\"A1\"");
    }
    // Brings back the stamp of the last row, the one with the flag 33. Its corner is at the
    // origin, so the saved centre is (100/1200, 50/1200) and the scale 1/1200.
    Run("undo");
    EXPECT_THAT(Saved(), HasSubstr(R"(TranslationX="8.33333333333e-002" TranslationY="4.16666666667e-002" )"
                                   R"(Scale="8.33333333333e-004")"));
    EXPECT_EQ(Saved("CustomStamp", "MarkupVersion"), "2.0.0.0");
}

TEST_F(CustomStamp, ModifyResetsWhatItIsNotGiven)
{
    Run(Creation(1, "25=5.0 26=5.0 27=2.0 28=30.0"));
    // Only x is given; y falls back to 0, the scale to 1 and the angle to 0 instead of keeping
    // their values.
    ExpectOneStep(R"(do ModifyCustomStampCmd 21=1 23="A1" 25=7.0)");
    EXPECT_TRUE(Near(PlacementOf(1), {7, 0, 1, 0}));
}

TEST_F(CustomStamp, IsNumberedAmongStampsOnly)
{
    // The line breaks at both ends let the result be joined between two other commands.
    const auto relabel = [](int id, const std::string& label) {
        return "\ndo UpdateMetaDataCmd 1=" + std::to_string(id) + R"( 2="A1" 100="Label" 101=")" + label + "\"\n";
    };
    Run(R"(do CreateRectangleCmd 1=9 3=0 2="A1" 122="Rectangle" 110="Valve 50" 4=0.0 5=0.0 6=1.0 7=1.0 8=0.0)");
    // The rectangle's Valve 50 is ignored, while the stamp labelled Valves 9 does count for Valve,
    // so the next is 10. Numbers go by the present labels: once stamp 1 is relabelled, Custom
    // Symbol 1 is free again.
    Run(Creation(1, "") + relabel(1, "Valves 9") + Creation(2, R"(32="Valve")") + "\n" + Creation(3, ""));
    EXPECT_EQ(Markups()[2]["label"], "Valve 10");
    EXPECT_EQ(Markups()[3]["label"], "Custom Symbol 1");

    // The largest 32-bit signed integer has no successor, so the new stamp repeats it.
    Run(relabel(1, "Valve 2147483647") + Creation(4, R"(32="Valve")"));
    EXPECT_EQ(Markups()[4]["label"], "Valve 2147483647");
}

TEST_F(CustomStamp, KeepsItsObjectPropertiesThroughDeleteReloadAndCopy)
{
    std::vector<Bstr> texts;
    // The list is flat, five texts to a property: name, value, category, type and units. The
    // sixteenth text starts a property that is never completed, and it is dropped. A name repeated
    // within its category gets a number, Size1, but may occur again in another. The value in angle
    // brackets must survive being written as XML.
    for (const StringView text : {u"Size", u"2", u"Pipe", u"int", u"in", u"Size", u"3", u"Pipe", u"", u"", u"Size",
                                  u"<4>", u"Flange", u"", u"", u"Incomplete"})
        texts.emplace_back(text);
    Viewer().Transmit(host::NewCommand(classes::CreateCustomStampCmd,
                                       {{21, 1}, {22, 0}, {23, u"A1"}, {29, u"R1"}, {31, ArrayVariant({texts})}}));
    const auto expected = ElementsAre("Size|2|Pipe|int|in", "Size1|3|Pipe||", "Size|<4>|Flange||");
    EXPECT_THAT(PropertiesOf(1), expected);

    // A copy that is made from the model itself, and not from its saved element.
    ComPtr<IUnknown> clone;
    ASSERT_EQ(Model(1)->MakeCloneCmd(clone.Out(), 2, -1, VARIANT_FALSE), S_OK);
    Viewer().Transmit(Query<IDataChangeCommand>(clone));
    EXPECT_THAT(PropertiesOf(2), expected);
    EXPECT_EQ(Markups()[1]["label"], "Custom Symbol 2");

    ExpectToSurvive(1);
    EXPECT_THAT(PropertiesOf(1), expected);
    EXPECT_EQ(Saved("ObjectProperty", "Guid"), "{A716D352-E2FC-4594-897A-0118F8E393C8}");
    Run("click 0 0\nmenu copy\nsheet \"B\"\nmenu paste");
    // The pasted stamp's id is read back rather than assumed.
    EXPECT_THAT(PropertiesOf(Markups().at(0)["id"]), expected);
    EXPECT_EQ(Drawing().size(), 1U);
}

TEST_F(CustomStamp, FromAnOldFileComesBackWholeAfterADelete)
{
    // A decimal comma is accepted, so x is 5.5, while the overflowing y becomes 0. The lower-case
    // scale is not the Scale attribute: the size stays 4 by 2, and the attribute is merely kept
    // and saved again.
    LoadStamp("TranslationX='5,5' TranslationY='1e999' OriginalRotation='-90' Cloud='3' scale='2'",
              "<FormatProperties Guid='{A10D0A88-7D86-45B3-B4D8-B92AB957C933}'><FormatProperty "
              "Guid='{617C964C-2237-48D7-BE44-6E6BFE882316}' Type='50010' DblValue='3'/></FormatProperties>");
    const Json loaded = Markups().at(0);
    const auto drawn = Drawing();
    EXPECT_EQ(loaded["type"], "Custom Symbol");
    EXPECT_EQ(Saved("Record", "Version"), "2.1");
    EXPECT_TRUE(Near(loaded["bounds"], {4.5, -2, 6.5, 2}));
    EXPECT_EQ(Users(), 1);

    Run("click 5.5 0\nmenu delete\nundo");
    EXPECT_TRUE(SameDrawing(Drawing(), drawn));
    // The -90 of the file is saved as the same angle between 0 and 360.
    EXPECT_EQ(Saved("CustomStamp", "OriginalRotation"), "270.");
    EXPECT_EQ(Saved("CustomStamp", "Cloud"), "3");
    EXPECT_EQ(Saved("CustomStamp", "scale"), "2");
    EXPECT_EQ(Saved("FormatProperty", "DblValue"), "3.");
}

TEST_F(CustomStamp, WithoutItsResourceIsKeptAndAppearsWithIt)
{
    Run(Creation(1, R"(25=5.0 26=5.0 14="k:A1")", "late"));
    EXPECT_THAT(Drawing(), IsEmpty());
    // Without a symbol the stamp has no size, and its bounds shrink to the point where it was
    // placed.
    EXPECT_TRUE(Near(Markups()[0]["bounds"], {5, 5, 5, 5}));
    EXPECT_EQ(Saved("CustomStamp", "VexalInstanceID"), "k:A1");
    ExpectToSurvive(1);

    // Its control is made while it has no size, and must not hold on to that shape.
    Run("menu select-all");
    Register("late", "symbol 0 0 4 2\npolygon 0 0 4 0 4 2 0 2\nend\n");
    // The selection from before the registration is still in use. The corner (7, 4) moves to (9,
    // 3) while (3, 6) stays, so the width goes from 4 to 6 and the scale is 1.5.
    Run("drag 7 4 9 3");
    EXPECT_TRUE(Near(PlacementOf(1), {6, 4.5, 1.5, 0}));
}

TEST_F(CustomStamp, SurvivesBrokenStreamsAndAbsurdNumbers)
{
    // An empty stream, one without its end, a circle without a radius, and a box whose height is
    // not a number.
    for (const std::string& stream : std::vector<std::string>{
             "", "symbol 0 0 1 1\ncircle 0 0 1\n", "symbol 0 0 1 1\ncircle 0 0\nend", "symbol 0 0 1 nan\nend"}) {
        host::ReplaceFile("broken", stream);
        EXPECT_THAT(ErrorOf(R"(stamp "B" "broken")"), HasSubstr("is not a stamp stream")) << stream.substr(0, 40);
    }
    // Only the padding of blank lines takes this stream over the limit, so the size is what it is
    // refused for.
    host::ReplaceFile("broken", "symbol 0 0 1 1" + std::string(1 << 20, '\n') + "end");
    EXPECT_THAT(ErrorOf(R"(stamp "B" "broken")"),
                HasSubstr("is larger than 1 MiB, the most that a stamp stream holds"));
    host::ReplaceFile("other", "symbol 0 0 1 1\nend");
    EXPECT_THAT(ErrorOf(R"(stamp "R1" "other")"), HasSubstr("already"));

    // A symbol without height. Dragging its corner must leave the placement as it was, with no
    // division by the zero height showing in the result.
    Register("flat", "symbol 0 0 4 0\npolyline 0 0 4 0\nend");
    Run(Creation(1, "25=5.0 26=5.0", "flat") + "\nclick 4 5\ndrag 7 5 9 7");
    EXPECT_TRUE(Near(PlacementOf(1), {5, 5, 1, 0}));

    // A zero scale, a product of two scales that overflows to infinity, and a scale too small to
    // see beside a huge position.
    for (const char* attributes : {"Scale='0' IsMarkup='false'", "Scale='1e308' Inch2Paper='1e308' Rotation='1e300'",
                                   "TranslationX='-1e308' OriginalRotation='33' Scale='1e-308'"}) {
        LoadStamp(attributes);
        Run("menu select-all\nwindow -9 -9 9 9\ndrag 0 0 1 1\nrender \"picture.png\"");
        // Looks for attribute values that begin with nan or inf, with or without a minus sign.
        EXPECT_THAT(Saved(), testing::Not(testing::ContainsRegex("=\"-?(nan|inf)")));
        Reload();
    }

    // A cut-off stream that the stamp command would refuse does not stop a file from loading:
    // nothing is drawn, and the stream is saved again as it was.
    host::ReplaceFile("cut.xml", "<Markups><Stamp Id='B' Stream='symbol 0 0'/><Sheet Name='A1'>"
                                     + std::string(kStampTag) + "Z2dResGuid='B'/></Sheet></Markups>");
    Run(R"(load "cut.xml")");
    EXPECT_THAT(Drawing(), IsEmpty());
    EXPECT_EQ(Saved("Stamp", "Stream"), "symbol 0 0");
}

TEST_F(CustomStamp, HasOneHaloWhichFollowsIt)
{
    Run(Creation(1, "25=5.0 26=5.0 28=90.0") + R"(
        do UpdateMetaDataCmd 1=1 2="A1" 100="Status" 101="Question"
        do MoveCmd 1=1 2=1.0 3=0.0 4="A1")");
    EXPECT_EQ(Drawing(1).at(0)["color"], "228b225a");
    // The four numbers become the colour 01020304. They must recolour the halo that the status
    // gave and not add a second one.
    EXPECT_EQ(host::ViewOf(*Model(1))->HighlightObject(1, 2, 3, 4), S_OK);

    const auto halos = Drawing(1);
    ASSERT_EQ(halos.size(), 1U);
    EXPECT_EQ(halos[0]["color"], "01020304");
    EXPECT_TRUE(Near(halos[0]["args"], {4, 4, 8, 6, 0}));
    // A quarter turn about (6, 5), the centre after the move, has the offsets 11 and -1.
    EXPECT_TRUE(Near(halos[0]["matrix"], {0, -1, 11, 1, 0, -1}));
    Run("undo all");
    EXPECT_THAT(Drawing(1), IsEmpty());
    EXPECT_EQ(Users(), 0);
}

TEST_F(CustomStamp, NamesItsFontsOnceItsSymbolIsRead)
{
    // Font 1 is redefined midway and font 2 repeats Serif, so three definitions must give two
    // names, in the order of first use.
    Register("words",
             "symbol 0 0 4 2\nfont 1:Serif\ntext 0 0:a\nfont 1:Mono\ntext 1 0:b\nfont 2:Serif\ntext 2 0:c\nend");
    Run(Creation(1, "", "words"));
    const auto stamp = Model<ICustomStamp3>(1);
    Variant names;
    // Drops the symbols that were read, so the stamp has no names to report until it is drawn
    // again.
    Sheet().StampResources().ClearOverlay();
    EXPECT_EQ(stamp->get_fontNameList(names.Out()), S_FALSE);
    EXPECT_EQ(names.vt, VT_EMPTY);

    host::ViewOf(*stamp)->Stylize();
    for (int request = 0; request < 2; ++request) {
        ASSERT_EQ(stamp->get_fontNameList(names.Out()), S_OK);
        const auto& list = std::get<std::vector<Bstr>>(ArrayIn(names)->elements);
        ASSERT_EQ(list.size(), 2U);
        EXPECT_EQ(ToUtf8(list[0].View()) + ToUtf8(list[1].View()), "SerifMono");
        // The second request comes after the symbols are dropped once more, so the names must by
        // then be kept outside them.
        Sheet().StampResources().ClearOverlay();
    }
}

TEST_F(CustomStamp, TakesTheColourModeWhenItsSymbolIsRead)
{
    const auto colourAfterRedraw = [&] {
        host::ViewOf(*Model(1))->Stylize();
        // The last drawable of the first segment on layer 0, which for R1 is its filled polygon.
        return Sheet().Scene().GetOverlay(0)->AllSegments().begin()->second.Drawables().back().OwnColour().Rgba();
    };
    Run(Creation(1, ""));
    Viewer().workspace.colourMode = ColourMode::Greyscale;
    // The symbol was read before the mode changed, so a redraw alone still shows it in red.
    EXPECT_EQ(colourAfterRedraw(), 0xff0000ff);
    Sheet().StampResources().CleanDrawableList(Bstr(u"R1"));
    // Read again, the red becomes grey: 0x4c is 76, or 0.299 of 255, the usual weight of red in
    // brightness.
    EXPECT_EQ(colourAfterRedraw(), 0x4c4c4cffU);
}

} // namespace
} // namespace vexal
