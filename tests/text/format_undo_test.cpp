/*
 * Checks that undo and redo of text changes give back the saved file exactly, with the formats
 * kept beside the characters. The tests save the document before and after a change, then expect
 * undo to restore the first text and redo the second. They cover changes inside an edit, commands
 * that change characters without one, and formats that make a callout refit its text. NOVALUE in a
 * file stands for a format in which the phrases differ, so a plain text must be saved without it.
 */
#include "text/note_fixture.h"

namespace vexal {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The order in which a callout's parts are drawn is not this file's affair.
std::vector<Json> Sorted(std::vector<Json> drawing)
{
    // Sorting by the dumped text brings the same drawables into the same sequence, whatever order
    // they were drawn in, and SameDrawing can then compare them place by place.
    std::ranges::sort(drawing, {}, [](const Json& drawable) { return drawable.dump(); });
    return drawing;
}

std::vector<std::string> Checked(const std::vector<Json>& menu)
{
    return menu.at(0)["checked"].get<std::vector<std::string>>();
}

TEST_F(Note, UndoAndRedoOfAnEditGiveBackTheFormatSetWithThePhrases)
{
    // The first edit formats every character and so keeps the text uniform. The others reach a
    // part of it: the last three letters, or the characters typed next.
    const char* edits[] = {
        "menu select-all\nformat 1503 true\nformat 10163",
        "set shift on\nkey left\nkey left\nkey left\nset shift off\nformat 1503 true",
        "format 10163\ntype \" big\"",
    };
    Create(R"(text("plain note"))");
    const std::string before = Saved();
    for (const char* edit : edits) {
        SCOPED_TRACE(edit);
        Run("click 1 2.5\ndblclick 1.5 2.9\n" + std::string(edit));
        Leave();
        const std::string edited = Saved();
        ASSERT_NE(edited, before);

        Run("undo");
        EXPECT_EQ(Saved(), before);
        EXPECT_THAT(Saved(), Not(HasSubstr("NOVALUE")));
        // The size ticked in the menu must be the old one as well, not just the one in the file.
        EXPECT_EQ(Checked(Run("click 1 2.5\nprint menu")), std::vector<std::string>{"kFONTSIZE_ITEMS_11"});
        Run("redo");
        EXPECT_EQ(Saved(), edited);
        // Back to the unedited note, because the next edit compares with the same before.
        Run("undo");
    }
}

// Only a callout's text may be edited to nothing, and then the step deletes the characters and inserts none.
TEST_F(Review, RedoOfAnEditThatEmptiedAMixedTextGivesBackItsSet)
{
    // The shape command names the rectangle, the line and the text by their ids 1, 2 and 3, so
    // these have to be created ahead of it.
    Run(R"(group
        do CreateRectangleCmd 1=1 2="A1" 3=0 21=1.0 22=0.6 23=4.0 24=5.0 25=0.0
        do CreatePolyline2DCmd 21=2 22=0 23="A1" 35=1 24=[4.5 5 4.75 5 7 4]
        do CreateTextCmd 1=3 2="A1" 3=0 21=3.7 22=4.85 23=0.6 25=0.3 26=0.3 27=text("D4")
        do CreateShapeCmd 21=4 22=0 23="A1" 30=0s 25=1 26=2 27=3 Fontface="Arial" Fontsize=12 TextColor=0x000000ff
        end)");
    // Colours the last character alone, so D and 4 differ in format before the next edit deletes
    // both.
    Run("dblclick 3.75 5\nkey end\nset shift on\nkey left\nset shift off\nformat 1507 0x20a020ff\nclick -100 -100");
    Run("dblclick 3.75 5\nmenu select-all\nkey backspace\nclick -100 -100");
    const std::string emptied = Saved();
    ASSERT_THAT(emptied, HasSubstr(R"(String="")"));
    Run("undo\nredo");
    EXPECT_EQ(Saved(), emptied);
    // Without characters there is nothing left to differ, so the emptied text must be saved with
    // plain values.
    EXPECT_THAT(emptied, Not(HasSubstr("NOVALUE")));
}

// A change of the frame during an edit is a step of its own before the edit's, and takes the set as the edit shows it.
TEST_F(Review, AFrameChangedDuringAnEditIsUndoneWithoutTheCharactersOfTheEdit)
{
    const std::pair<const char*, const char*> texts[] = {
        {R"(do CreateTextCmd 1=1 2="A1" 3=0 30=true 21=1.0 22=2.0 23=3.0 25=1.0 27=text("plain note") Fontface="Arial")"
         " Fontsize=12 Bold=false TextColor=0x000000ff LineWeight=1.0 NoBorder=false",
         "click 1 2.5\ndblclick 1.5 2.9"},
        {R"(group
            do CreateRectangleCmd 1=1 2="A1" 3=0 21=1.0 22=0.6 23=4.0 24=5.0 25=0.0
            do CreatePolyline2DCmd 21=2 22=0 23="A1" 35=1 24=[4.5 5 4.75 5 7 4]
            do CreateTextCmd 1=3 2="A1" 3=0 21=3.7 22=4.85 23=0.6 25=0.3 26=0.3 27=text("D4")
            do CreateShapeCmd 21=4 22=0 23="A1" 30=0s 25=1 26=2 27=3 Fontface="Arial" Fontsize=12 Bold=false TextColor=0x000000ff LineWeight=0.25
            end)",
         "dblclick 3.75 5"},
    };
    // Loading this empty document at the start of each round lets every case create the same ids
    // again.
    Run("save \"empty.xml\"");
    for (const auto& [text, open] : texts) {
        for (const char* characters : {"format 1503 true", "format 10163", "format 1507 0x20a020ff"}) {
            SCOPED_TRACE(std::string(text) + "\n" + characters);
            Run("load \"empty.xml\"");
            Run(text);
            const std::string before = Saved();
            // The character format comes first, so it is already shown but not yet committed when
            // format 10020 changes the frame. Leaving the edit then commits the characters as the
            // second step.
            Run(open + std::string("\n") + characters + "\nformat 10020\nclick -100 -100");
            const std::string after = Saved();
            Run("undo 2");
            EXPECT_EQ(Saved(), before);
            Run("redo 2");
            EXPECT_EQ(Saved(), after);
        }
    }
}

TEST_F(Review, CharacterCommandsOutsideAnEditAreDrawnAndUndoneWithTheirFormat)
{
    // Joins the texts in the order they are drawn, as one line may be drawn in several pieces, and
    // passes over drawables without text.
    const auto drawnText = [&] {
        std::string text;
        for (const Json& drawable : Drawing())
            if (drawable.contains("text"))
                text += drawable["text"].get<std::string>();
        return text;
    };
    Run(R"(do CreateTextCmd 1=5 2="A1" 3=0 30=true 21=1.0 22=2.0 23=3.0 25=0.5 26=0.5 27=text("Check the door"))"
        " Fontsize=12 Bold=false");
    // Positions count from 0. Check and the space after it take up ten characters together with
    // the next word and its space, so fire goes in at 10, right before door. The end of a deletion
    // is included: 6=5 removes the six characters from 0 to 5.
    const std::pair<const char*, const char*> commands[] = {
        {R"(do InsertCharsCmd 1=5 6="A1" 3=0 4=10 5=text("fire "))", "Check the fire door"},
        {R"(do DeleteCharsCmd 1=5 7="A1" 3=0 4=0 5=0 6=5)", "the door"},
    };
    for (const auto& [command, text] : commands) {
        SCOPED_TRACE(command);
        // Ends with its redo done, so the changed text is what is drawn on return.
        ExpectOneStep(command);
        EXPECT_EQ(drawnText(), text);
        Run("undo");
        EXPECT_EQ(drawnText(), "Check the door");
        Run("redo");
        EXPECT_EQ(drawnText(), text);
        Run("undo");
    }

    // A bold word makes the text mixed; without it, by undo or by a deletion, the text is plain again.
    const std::string before = Saved();
    // Built as a state string because the phrase has to carry its bold, and dumped as JSON to
    // quote and escape it for the script.
    const Json bold = ToUtf8(host::ToStateString({host::NewPhrase(u"Do ", {.bold = true})}));
    Run(R"(do InsertCharsCmd 1=5 6="A1" 3=0 4=0 5=)" + bold.dump());
    const std::string mixed = Saved();
    EXPECT_THAT(mixed, HasSubstr("NOVALUE"));
    Run("undo");
    EXPECT_EQ(Saved(), before);
    Run("redo");
    EXPECT_EQ(Saved(), mixed);
    // Takes out the three characters from 0 to 2, which are exactly the bold ones.
    Run(R"(do DeleteCharsCmd 1=5 7="A1" 3=0 4=0 5=0 6=2)");
    EXPECT_EQ(Saved(), before);
    Run("undo");
    EXPECT_EQ(Saved(), mixed);

    // A text that is all of another size now shows that size.
    const Json large = ToUtf8(host::ToStateString({host::NewPhrase(u"Exit", {.height = 24})}));
    // The end at 99 lies past the text, so nothing of it remains and the word inserted next
    // decides the format alone.
    Run(R"(do DeleteCharsCmd 1=5 7="A1" 3=0 4=1 5=0 6=99)");
    Run(R"(do InsertCharsCmd 1=5 6="A1" 3=0 4=0 5=)" + large.dump());
    EXPECT_THAT(Saved(), HasSubstr(R"(Name="FONTSIZE" Enabled="true" IntValue="24")"));
    EXPECT_THAT(Saved(), Not(HasSubstr("NOVALUE")));
}

/// After a change of characters outside an edit, a double click finds the text where it is drawn now: an unfilled text
/// is hit only on its frame and its characters, so the place where the longer text stood before the change is empty.
TEST_F(Review, ATextChangedOutsideAnEditIsOpenedWhereItIsDrawn)
{
    // The insertion makes it Check the fire, a line break and door; the deletion then drops the
    // first six characters. The first line thereby becomes shorter than it was in between.
    constexpr std::string_view kChanged =
        R"(do CreateTextCmd 1=1 2="A1" 3=0 30=true 21=2.0 22=2.0 23=2.0 24=true 25=0.5 26=0.5 29=0.08 27=text("Check the door") Fontface="Arial" Fontsize=18 Bold=false TextAlignment=0 NoFill=false
           do InsertCharsCmd 1=1 6="A1" 3=0 4=10 5=text("fire\n")
           do DeleteCharsCmd 1=1 7="A1" 3=0 5=0 4=0 6=5
)";
    const std::string typed = "\nformat 1503 true\ntype \"today\"\nkey backspace\nclick 20 20";
    Run(kChanged);
    // The double click hits nothing here, so the format after it fails and the script stops before
    // it types. The document is unchanged for the second try.
    EXPECT_THAT(ErrorOf("dblclick 3 2.25" + typed), HasSubstr("nothing is selected"));
    // This point lies at the end of the first line as drawn now, so the typed characters follow
    // fire. They are bold and therefore form a phrase of their own.
    Run("dblclick 2.6 2.3" + typed);
    EXPECT_EQ(Markups().at(0)["name"], "the firetoda\ndoor");
    EXPECT_EQ(Saved("TextPhrase", "String"), "the fire");
    EXPECT_THAT(Saved(), HasSubstr(R"(String="toda" FontFace="Arial" FontHeight="12" Bold="true")"));
}

// Callout 10 of a leader 11, a body 12, a text 14 and another leader 15; the reviewer has sized the body.
class SizedCallout : public Review
{
protected:
    // The body command must create id 12, and kind has to suit it: the tests pair 0 with a
    // rectangle, 1 with a tag of 24=1 and 2 with a tag of 24=3. The shape command takes one
    // leader, 11, so 15 is added afterwards. The sizing may be empty. The two closing clicks leave
    // the callout selected, as a format statement needs.
    void Create(const std::string& body, int kind, const std::string& sizing)
    {
        Run("group\n" + body + "\n" + R"(do CreatePolyline2DCmd 21=11 22=0 23="A1" 35=1 24=[6 5.25 7 5.25 9 3]
do CreateTextCmd 1=14 3=0 2="A1" 21=4.6 22=4.8 23=0.8 25=0.4 26=0.1 27=text("Door")
do CreateShapeCmd 21=10 22=0 23="A1" 25=12 26=11 27=14 LineColor=0xff0000ff NoBorder=false Fontsize=12 Fontface="Arial" Bold=false LineWeight=1.0 TextAlignment=0 30=)"
            + std::to_string(kind) + "s\nend\n" + R"(do AddLeaderCmd 21=15 24=10 22=0 23="A1" 26=[4 5 3 6 2 6])" + "\n"
            + sizing + "\nclick -9 -9\nclick 4 5");
    }
};

TEST_F(SizedCallout, UndoOfAFormatGivesBackBodyTextAndLeaders)
{
    // Each row holds a body, its kind and the statements that size it: the rectangle is dragged by
    // its corner, the tags are given new numbers.
    const std::string bodies[][3] = {
        {R"(do CreateRectangleCmd 1=12 3=0 2="A1" 4=4.0 5=4.5 6=6.0 7=5.5 8=0.0)", "0",
         "click 4 5\nclick 4 5\ndrag 6 5.5 6.5 5.75"},
        {R"(do CreateTagCmd 1=12 3=0 2="A1" 24=1 21=2.0 22=5.0 23=5.0)", "1",
         R"(do ModifyTagCmd 1=12 2="A1" 24=1 21=2.5 22=5.1 23=5.2)"},
        {R"(do CreateTagCmd 1=12 3=0 2="A1" 24=3 21=2.0 22=5.0 23=5.0)", "2",
         R"(do ModifyTagCmd 1=12 2="A1" 24=3 21=2.5 22=5.1 23=5.2)"},
    };
    Run("save \"empty.xml\"");
    const char* changes[] = {"format 10163", "Fontsize=24", "Fontface=\"Han\"", "Bold=true", "LineWeight=3.0"};
    for (const auto& [body, kind, sizing] : bodies) {
        for (const char* change : changes) {
            SCOPED_TRACE(body + " " + change);
            Run("load \"empty.xml\"");
            Create(body, std::stoi(kind), sizing);
            const std::string sized = Saved();
            const auto drawn = Drawing();
            // A small f marks a complete format statement. Anything else, such as Fontsize=24 with
            // its capital, is a property and is put into a command on callout 10.
            const std::string command =
                change[0] == 'f' ? change : R"(do FormatPropertyChangeCmd 1=10 2="A1" )" + std::string(change);
            Run(command);
            const std::string changed = Saved();
            // A change without effect would let the undo and redo checks pass without testing
            // anything.
            ASSERT_NE(changed, sized);
            Run("undo");
            EXPECT_EQ(Saved(), sized);
            EXPECT_TRUE(SameDrawing(Sorted(Drawing()), Sorted(drawn)));
            Run("redo");
            EXPECT_EQ(Saved(), changed);
        }
    }
}

// A refit measures the text at the zoom of the moment; a Redo gives back the one that the change made.
TEST_F(SizedCallout, ARedoGivesBackTheRefitOfItsChangeUnderAnyZoom)
{
    const std::pair<std::string, int> bodies[] = {
        {R"(do CreateRectangleCmd 1=12 3=0 2="A1" 4=4.0 5=4.5 6=6.0 7=5.5 8=0.0)", 0},
        {R"(do CreateTagCmd 1=12 3=0 2="A1" 24=1 21=2.0 22=5.0 23=5.0)", 1},
        {R"(do CreateTagCmd 1=12 3=0 2="A1" 24=3 21=2.0 22=5.0 23=5.0)", 2},
    };
    Run("save \"empty.xml\"");
    for (const auto& [body, kind] : bodies) {
        for (const char* change : {"format 10144", "format 1501 \"Times New Roman\"", "format 1503 true"}) {
            SCOPED_TRACE(body + " " + change);
            Run("load \"empty.xml\"\nset zoom 240");
            Create(body, kind, "");
            Run(change);
            const std::string changed = Saved();
            // The change was made at zoom 240. A redo that measured the text again at 50 could
            // arrive at another size, so equality shows that the stored result is used.
            Run("undo\nset zoom 50\nredo");
            EXPECT_EQ(Saved(), changed);
            Run("set zoom 100");
        }
    }
}

} // namespace
} // namespace vexal
