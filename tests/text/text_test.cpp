#include "framework/format/format_property.h"
#include "text/note_fixture.h"

namespace vexal {
namespace {

using testing::HasSubstr;

// The tag is left open, so that each test can add its own attributes before it closes the tag.
constexpr const char* kTextElement = R"(<Text2D Guid="{6B8E5DE4-888D-49F6-9329-85DEB1054719}" )";

// The text goes into the attribute unescaped, so callers pass it as XML. A line break has to be
// written as &#10;, since a parser turns a raw one in an attribute into a space.
std::string PhraseElement(const std::string& text, const std::string& more = "")
{
    return R"(<TextPhrase Guid="{61A7B64C-E3E0-4569-A65F-C18AA07E0FFE}" String=")" + text + "\" " + more + "/>";
}

TEST_F(Note, IsCreatedDrawnSavedAndBroughtBackWhole)
{
    // Both phrases get the same format, so they are expected back as the single phrase "Hello".
    // The colour is saved as a signed number: 0xFF0000FF is 4278190335, less 2^32 gives -16776961.
    const Format red{.colour = 0xFF0000FF};
    ExpectOneStep(R"(do CreateTextCmd 1=1 2="A1" 3=0 21=1.0 22=2.0 23=3.0 29=0.05 32=30.0 30=true TextAlignment=8 )"
                  "LineWeight=1.8 27="
                  + State({{u"Hel", red}, {u"lo", red}}));

    const auto drawn = Drawing();
    ASSERT_EQ(drawn.size(), 2U);
    // The height is one line of 15/72, two margins of 0.05 and the line weight of 1.8/72: 0.208333
    // + 0.1 + 0.025 = 0.333333.
    EXPECT_TRUE(Near(drawn[0]["args"], {1, 2, 4, 2.333333, 0}));
    // Alignment 8 is bottom right. Half the line weight, 0.0125, lies inside the frame, so the
    // text ends at 4 - 0.05 - 0.0125 = 3.9375 and starts 5/12 to the left of that. Its baseline is
    // 2 + 0.0625 + 3/72.
    EXPECT_TRUE(Near(drawn[1]["args"], {3.520833, 2.104167}));
    EXPECT_EQ(drawn[1]["text"], "Hello");
    EXPECT_EQ(drawn[1]["color"], "ff0000ff");
    EXPECT_THAT(Saved(),
                HasSubstr(R"(X="1." Y="2." Width="3." Height="0.333333333333" MinHeight="1." Margin="5.e-002" )"
                          R"(Rounded="false" IsMarkup="true" Rotation="30." VexalInstanceID=)"));
    EXPECT_THAT(Saved(), HasSubstr(R"(WidthLocked="0" Type="Text">)"));
    EXPECT_THAT(Saved(), HasSubstr(R"(String="Hello" FontFace="Arial" FontHeight="12" Bold="false" Italic="false" )"
                                   R"(Underline="false" Color="-16776961"/>)"));
    ExpectToSurvive(1);

    // The lines turn with the frame, and can be picked where they then are.
    const Point onText = Rotated({3.7, 2.17}, 30, {2.5, 2.166667});
    // Before the turn the point lies within the text, which goes from 3.520833 to 3.9375. The turn
    // is about the middle of the fitted frame, whose top is at 2.333333.
    Viewer().selector.Click(onText);
    EXPECT_EQ(Run("print selection")[0]["ids"], Json({1}));
}

TEST_F(Note, WithoutPhrasesTakesItsFormatAndGrowsToAnEmptyLine)
{
    Run(R"(do CreateTextCmd 1=1 2="A1" 3=0 21=1.0 22=2.0 28=true 30=true Fontsize=24 Bold=true)");
    EXPECT_EQ(PhraseList(), Texts{"/24/bold"});
    // At 24 points a line is 30/72 = 0.416667 inch high. The other 1/72 inch of the height is also
    // the whole width, as an empty line adds nothing to it.
    EXPECT_EQ(Box(), "1. 2. 1.38888888889e-002 0.430555555556 1. 0");
    EXPECT_EQ(Markups()[0]["type"], "Stamp");
}

TEST_F(Note, NamesItsRecordOnOneLine)
{
    // The break between the words becomes one space, and the space and break at the end are
    // dropped.
    Create(R"(text("Check\nthis \r\n"))");
    EXPECT_EQ(Markups()[0]["name"], "Check this");
    EXPECT_EQ(Markups()[0]["label"], "Check this");
}

TEST_F(Note, AlignsAllNineWays)
{
    Create(R"(text("ab\nabcd"))", "29=0.1 NoBorder=true");
    Run("click 1.15 2.8");
    // Indexed by the column, code % 3: left, centre, right. The margin of 0.1 leaves 1.1 to 3.9
    // for the text; "ab" is 2/12 wide, so it starts half of that before the centre at 2.5, or all
    // of it before 3.9.
    const double firstLeft[] = {1.1, 2.5 - 1 / 12.0, 3.9 - 2 / 12.0};
    const double secondLeft[] = {1.1, 2.5 - 2 / 12.0, 3.9 - 4 / 12.0};
    // Indexed by the row, code / 3: top, middle, bottom. Two lines take 30 points and the last
    // baseline is 3 points above their bottom, hence 27 points below the top, or 15 - 3 = 12 below
    // the middle.
    const double lastBaseline[] = {2.9 - 27 / 72.0, 2.5 - 12 / 72.0, 2.1 + 3 / 72.0};
    // Create leaves the alignment at 0, so counting down from 8 makes every pass a real change.
    for (int code = 8; code >= 0; --code) {
        ExpectOneStep("format 1506 " + std::to_string(code));
        const auto lines = DrawnTexts();
        EXPECT_TRUE(Near(lines.at(0)["args"], {firstLeft[code % 3], lastBaseline[code / 3] + 15 / 72.0})) << code;
        EXPECT_TRUE(Near(lines.at(1)["args"], {secondLeft[code % 3], lastBaseline[code / 3]})) << code;
    }
}

TEST_F(Note, AGripLocksTheWidthAndWrapsTheLines)
{
    Create(R"(text("one two three"))");
    Run("click 1 2.5");
    // The lower right corner is dragged by way of (3, 2) to (1.75, 1.5), while the top left stays
    // at (1, 3). The box becomes 0.75 wide and 1.5 high, too narrow for the 13 characters, which
    // need 13/12 inch.
    ExpectOneStep("drag 4 2 3 2 1.75 1.5");
    EXPECT_EQ(Box(), "1. 1.5 0.75 1.5 1.5 -1");
    EXPECT_EQ(DrawnLines(), (Texts{"one two", "three"}));
    ExpectToSurvive(1);

    // The grip halfway up the right side, at (1.5 + 3) / 2 = 2.25, is pulled onto the left side.
    // With no width left each letter gets a line of its own and the spaces get none: 3 + 3 + 5 =
    // 11.
    Run("click 1 2.25\ndrag 1.75 2.25 1 2.25");
    EXPECT_EQ(DrawnLines().size(), 11U);
}

TEST_F(Note, IsMovedAndTurnedByDragging)
{
    Create(R"(text("Hello"))");
    Run("click 1 2.7");
    ExpectOneStep("drag 1 2.7 2 3.7");
    EXPECT_EQ(Box(), "2. 3. 3. 1. 1. 0");

    // The grip for turning is found as the drawable with the greatest Y. The moved box has its
    // centre at (3.5, 3.5), so dragging from straight above it to its right is a quarter turn
    // clockwise. The saved box is that of the unturned note and stays the same.
    const auto grips = Drawing(2);
    const auto highest = std::ranges::max(grips, {}, [](const Json& grip) { return grip["args"][1].get<double>(); });
    ExpectOneStep("drag 3.5 " + highest["args"][1].dump() + " 9 3.5");
    EXPECT_EQ(Saved("Text2D", "Rotation"), "-90.");
    EXPECT_EQ(Box(), "2. 3. 3. 1. 1. 0");
}

TEST_F(Note, ModifyCommandPlacesTheBox)
{
    // 23 and 24 place the lower left corner, 21 and 22 the centre: (5, 6) with a size of 3 by 2
    // gives the corner (3.5, 5). In the last case 21 comes without 22, and the box is left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"23=5.0 24=6.0", "5. 6. 1. 1. 1. -1"},
        {"21=5.0 22=6.0 25=3.0 26=2.0", "3.5 5. 3. 2. 2. 0"},
        {"23=5.0 24=6.0 25=2.0 26=2.0 27=true", "5. 6. 2. 2. 1. 0"},
        {"23=5.0 24=6.0 25=2.0 26=2.0 27=-1", "5. 6. 2. 2. 2. -1"},
        {"21=5.0 23=5.0 24=6.0", "1. 2. 3. 1. 1. 0"},
    };
    Create(R"(text("Hello"))");
    for (const auto& [params, box] : cases) {
        Run(std::string(R"(do ModifyTextCmd 1=1 2="A1" )") + params);
        EXPECT_EQ(Box(), box) << params;
        Run("undo");
        EXPECT_EQ(Box(), "1. 2. 3. 1. 1. 0") << params;
    }
}

TEST_F(Note, CharacterCommandsChangeExactlyTheirRange)
{
    const Texts whole{"Hel", "lo/bold", "World"};
    // Both ends are included: from 1 to 3 in "World" removes "orl" and leaves "Wd".
    const auto remove = [](int startPhrase, int start, int endPhrase, int end) {
        return R"(DeleteCharsCmd 7="A1" 3=)" + std::to_string(startPhrase) + " 5=" + std::to_string(start)
               + " 4=" + std::to_string(endPhrase) + " 6=" + std::to_string(end);
    };
    const auto insert = [](int phrase, int before, const std::string& state) {
        return R"(InsertCharsCmd 6="A1" 3=)" + std::to_string(phrase) + " 4=" + std::to_string(before) + " 5=" + state;
    };
    const std::string xy = State({{u"X", {.italic = true}}, {u"Y", {.italic = true}}});
    // An end or an insertion point beyond its phrase counts as the phrase's end, as with INT32_MAX
    // and 9. A missing phrase, a negative index, a start past the phrase or an end before the
    // start changes nothing. Deleting everything still leaves one empty phrase.
    const std::pair<std::string, Texts> cases[] = {
        {remove(2, 1, 2, 3), {"Hel", "lo/bold", "Wd"}},
        {remove(0, 2, 2, 1), {"He", "rld"}},
        {remove(1, 0, 1, INT32_MAX), {"Hel", "World"}},
        {remove(0, 0, 2, 4), {""}},
        {remove(2, 3, 2, 1), whole},
        {remove(2, 0, 0, 1), whole},
        {remove(0, 4, 1, 0), whole},
        {remove(0, 0, 3, 0), whole},
        {remove(0, -1, 0, 1), whole},
        {insert(2, 2, xy), {"Hel", "lo/bold", "Wo", "XY/italic", "rld"}},
        {insert(0, 0, xy), {"XY/italic", "Hel", "lo/bold", "World"}},
        {insert(0, 9, xy), {"Hel", "XY/italic", "lo/bold", "World"}},
        {insert(3, 0, xy), whole},
        {insert(0, -1, xy), whole},
        {insert(0, 1, R"("")"), whole},
        {insert(0, 1, R"("12|0|255|-1|5|99|Arial")"), whole},
    };
    Create(State({{u"Hel", {}}, {u"lo", {.bold = true}}, {u"World", {}}}));
    for (const auto& [command, phrases] : cases) {
        SCOPED_TRACE(command);
        Run("do " + command + " 1=1");
        EXPECT_EQ(PhraseList(), phrases);
        // This must restore the three phrases after a case that changed nothing, too, and not
        // reach back to Create.
        Run("undo");
        EXPECT_EQ(PhraseList(), whole);
        Run("redo");
        EXPECT_EQ(PhraseList(), phrases);
        Run("undo");
    }
}

TEST_F(Note, CharactersThatTheFaceLacksGetOneThatHasThem)
{
    // No face has the Thai letter, so it and all that follows stay one Arial phrase, even the last
    // character, which Han has. The emoji needs no other face, because Arial claims the
    // surrogates.
    const std::pair<const char*, Texts> cases[] = {
        {"A漢字B漢", {"A", "漢字/Han", "B", "漢/Han"}},
        {"漢B", {"漢/Han", "B"}},
        {"漢กA漢", {"漢/Han", "กA漢"}},
        {"é😀", {"é😀"}},
    };
    for (const auto& [text, phrases] : cases) {
        Create(std::string("text(\"") + text + "\")");
        EXPECT_EQ(PhraseList(), phrases);
        Run("undo");
    }
}

// Based on Review and not on Note, whose SetUp would put PlainFonts in place of the fonts this
// test is about.
TEST_F(Review, AnInstalledFaceStandsInForWhatArialLacks)
{
    Run(R"(do CreateTextCmd 1=1 2="A1" 3=0 21=1.0 22=2.0 30=true 27=text("Größe ⠁"))");
    const auto drawn = Drawing();
    ASSERT_EQ(drawn.size(), 3U);
    EXPECT_EQ(drawn[1]["font"][0], "Arial");
    EXPECT_EQ(drawn[2]["text"], "⠁");
    EXPECT_NE(drawn[2]["font"][0], "Arial");

    // Arial claims the mathematical operators but lacks this one, and no face has the other character.
    EXPECT_NE(Fonts().Advance({}, U'∰'), Fonts().Advance({}, U'\U0010FFFD'));
}

TEST_F(Note, UndoOfAFormatBringsBackMixedPhrasesAndTheBox)
{
    Create(State({{u"big", {.height = 20, .bold = true}}, {u"small", {.face = u"Han", .colour = 0xFF0000FF}}}),
           "LineWeight=1.0 NoBorder=false");
    Run("click 1 2.5");
    EXPECT_THAT(Saved(), HasSubstr(R"(StrValue="NOVALUE")"));
    // Each list starts from the mixed phrases, so a case also checks the undo before it. The first
    // command gives one size, 24, to phrases of 20 and 12 points. The last two alter nothing that
    // PhraseList shows, but must still make a step.
    const std::pair<const char*, Texts> cases[] = {
        {"format 10163", {"big/24/bold", "small/Han/24"}},
        {"format 1503 true", {"big/20/bold", "small/Han/bold"}},
        {R"(format 1501 "Serif")", {"big/Serif/20/bold", "small/Serif"}},
        {"format 1507 0x00ff00ff", {"big/20/bold", "small/Han"}},
        {"format 10019", {"big/20/bold", "small/Han"}},
    };
    for (const auto& [change, phrases] : cases) {
        ExpectOneStep(change);
        EXPECT_EQ(PhraseList(), phrases) << change;
        Run("undo");
    }
    ExpectToSurvive(1);
}

TEST_F(Note, TheLaterPhrasesOfAStampAreSmaller)
{
    Create(State({{u"T", {.height = 24}}, {u"s", {.height = 15}}}), "28=true");
    // In a stamp, phrases of different sizes do not count as a mixed format.
    EXPECT_THAT(Saved(), testing::Not(HasSubstr("NOVALUE")));
    // Nothing is undone in between, so 30 is applied to the sizes 2 and 1 left by the case before.
    // A request for 1 gives the first phrase 2, which leaves 1 for the later one.
    const std::pair<const char*, Texts> cases[] = {
        {"36", {"T/36", "s/24"}}, {"1", {"T/2", "s/1"}}, {"30", {"T/30", "s/10"}}};
    for (const auto& [size, phrases] : cases) {
        Run(std::string(R"(do FormatPropertyChangeCmd 1=1 2="A1" Fontsize=)") + size);
        EXPECT_EQ(PhraseList(), phrases);
    }
}

TEST_F(Note, OffersTheFormatsOfItsFrameOnlyWithABorder)
{
    const auto offers = [&](FormatPropertyType type) {
        VARIANT_BOOL enabled = VARIANT_FALSE;
        EXPECT_EQ(Model(1)->IsFormatPropertyEnabled(type, &enabled), S_OK);
        return enabled == VARIANT_TRUE;
    };
    // A stamp offers the weight of its line but not the pattern. With no parameter at all the note
    // is treated as having no border.
    const std::tuple<const char*, bool, bool> cases[] = {{"NoBorder=false", true, true},
                                                         {"NoBorder=false 28=true", true, false},
                                                         {"NoBorder=true", false, false},
                                                         {"", false, false}};
    for (const auto& [params, weight, pattern] : cases) {
        Create(R"(text("a"))", params);
        EXPECT_EQ(offers(FormatProperty_LineWeight), weight) << params;
        EXPECT_EQ(offers(FormatProperty_LinePattern), pattern) << params;
        Run("undo");
    }
}

TEST_F(Note, ShowsAnOutlineWhereItsFrameIsInvisible)
{
    const std::pair<const char*, int> cases[] = {{"", 0},
                                                 {"LineColor=0xff000000", 1},
                                                 {"NoBorder=true", 0},
                                                 {"NoBorder=true NoFill=false FillColor=0xffff0080", 1}};
    for (const auto& [params, outlines] : cases) {
        Create(R"(text("Hello"))", params);
        Run("click 1.2 2.9");
        // The grips of the selected note are drawn at this level as well, so only the rectangles
        // are counted.
        EXPECT_EQ(std::ranges::count(Drawing(2), "AddInchRectangle", [](const Json& item) { return item["op"]; }),
                  outlines)
            << params;
        Run("undo");
        EXPECT_TRUE(Drawing(2).empty());
    }
}

TEST_F(Note, TakesNoStatusHighlight)
{
    Create(R"(text("Hello"))");
    const auto view = Query<IDrawObjectView2D2>(host::ViewOf(*Model(1)));
    view->SetStatusHighlightInfo(1, 0, 0, 255, 90);
    view->Stylize();
    EXPECT_TRUE(Drawing(1).empty());
}

TEST_F(Note, MeasuresItsLinesAndItsBorderBand)
{
    Create(R"(text("a\nb"))", "29=0.25 NoBorder=true");
    const auto text = Model<IText2D>(1);
    EXPECT_NEAR(GetValue(*text, &IText2D::get_CalculatedTextHeight), 30 / 72.0, 1e-9);

    // The margin of 0.25 leaves 1.25 to 3.75 by 2.25 to 2.75 for the text. Points in there give 0;
    // those in the margin give 1, and so does (9, 9), far outside the box.
    const std::pair<Point, LONG> cases[] = {{{1.3, 2.3}, 0}, {{3.7, 2.7}, 0}, {{1.2, 2.5}, 1}, {{3.8, 2.5}, 1},
                                            {{2, 2.2}, 1},   {{2, 2.8}, 1},   {{9, 9}, 1}};
    for (const auto& [point, expected] : cases) {
        const DevicePoint pixel = Sheet().Scene().GetOverlay(0)->InchToScreenSpace(point);
        LONG isBorder = 0;
        EXPECT_EQ(text->IsBorder(pixel.x, pixel.y, &isBorder), S_OK);
        EXPECT_EQ(isBorder, expected) << point.x << ", " << point.y;
    }
}

TEST_F(Note, NonsenseChangesNothing)
{
    Create(R"("not a state string")");
    EXPECT_FALSE(Model(1));

    Create(R"(text("Hello"))");
    for (const char* size : {"0", "-5", "2000000000"}) {
        Run(std::string(R"(do FormatPropertyChangeCmd 1=1 2="A1" Fontsize=)") + size);
        EXPECT_EQ(PhraseList(), Texts{"Hello"}) << size;
        EXPECT_EQ(Box(), "1. 2. 3. 1. 1. 0") << size;
    }
    // A script cannot give a named property a value of another type; the next test gives the library such values.
    EXPECT_THAT(ErrorOf(R"(do FormatPropertyChangeCmd 1=1 2="A1" Bold="NOVALUE")"),
                testing::EndsWith("Bold is given a string. Bold takes true or false"));
    EXPECT_THAT(ErrorOf(R"(do FormatPropertyChangeCmd 1=1 2="A1" Fontface=5)"),
                testing::EndsWith("Fontface is given an integer. Fontface takes a font's name as a \"string\""));
    EXPECT_EQ(PhraseList(), Texts{"Hello"});
}

TEST_F(Note, AChangeIsHandledOnlyWhereAPhraseTookIt)
{
    const std::tuple<FormatPropertyType, Variant, VARIANT_BOOL> cases[] = {
        {FormatProperty_Fontface, Variant(u"Han"), VARIANT_TRUE},
        {FormatProperty_Fontface, Variant(5), VARIANT_FALSE},
        {FormatProperty_Bold, Variant(u"NOVALUE"), VARIANT_FALSE},
        {FormatProperty_Fontsize, Variant(u"NOVALUE"), VARIANT_FALSE},
        {FormatProperty_Fontsize, Variant(24), VARIANT_TRUE},
        {FormatProperty_TextAlignment, Variant(4), VARIANT_TRUE},
        {FormatProperty_LineColor, Variant(0xff0000ffU), VARIANT_FALSE},
    };
    Create(R"(text("Hello"))");
    for (const auto& [type, value, expected] : cases) {
        const auto property = CreateFormatProperty(type, value, VARIANT_TRUE);
        // Starts as true, so that a case expecting false passes only if the call writes its
        // answer.
        VARIANT_BOOL handled = VARIANT_TRUE;
        EXPECT_EQ(Model(1)->FormatPropertyChanged(Variant::ByRef<FormatProperty>(property.get()), &handled), S_OK);
        EXPECT_EQ(handled, expected) << type;
    }
}

TEST_F(Note, LoadsAbsurdNumbersAndStillDrawsAndEdits)
{
    // 1e999 is beyond the range of a double and is read as 0, whereas 1e300 still fits. An unknown
    // attribute has to be saved again with its value.
    LoadSheet(kTextElement + std::string(R"(X="1e999" Y="2" Width="1e300" Height="-1" IsMarkup="true" Extra="kept">)")
              + PhraseElement("a", R"(FontHeight="0")") + PhraseElement("b", R"(FontHeight="-7")")
              + PhraseElement("c", R"(FontHeight="2147483647")") + "</Text2D>");
    EXPECT_EQ(Saved("Text2D", "X"), "0.");
    EXPECT_EQ(Saved("Text2D", "Extra"), "kept");
    EXPECT_EQ(DrawnLines(), (Texts{"a", "b", "c"}));
    Run("render \"absurd.png\"\nmenu select-all\ndblclick 9 9\ntype \"d\"");
    Leave();
    EXPECT_EQ(Text().size(), 4U);
}

TEST_F(Note, ALoadedStampHasItsThirdPhraseAndAllBelowOnTheRight)
{
    LoadSheet(kTextElement + std::string(R"(X="1" Y="2" Width="3" Height="1" Rounded="true" IsMarkup="true">)")
              + PhraseElement("a&#10;", R"(Bold="yes")") + PhraseElement("b&#10;") + PhraseElement("c&#10;")
              + PhraseElement("d") + "</Text2D>");
    std::vector<double> lefts;
    for (const Json& line : DrawnTexts())
        lefts.push_back(line["args"][0]);
    // The first two lines are centred, at 2.5 less half a character, 1/24. The others end half a
    // point before the right side: 4 - 0.5/72 - 1/12 = 3.909722.
    EXPECT_TRUE(Near(lefts, {2.458333, 2.458333, 3.909722, 3.909722}));
    EXPECT_EQ(Markups()[0]["type"], "Stamp");
    ExpectToSurvive(Markups()[0]["id"]);
}

} // namespace
} // namespace vexal
