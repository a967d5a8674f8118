/*
 * Opens a text note by script, types, formats and moves the caret in it, then leaves the edit and
 * checks the document. Two histories are in play: menu undo and menu redo step through the
 * keystrokes while the edit is open, whereas plain undo and redo step through the document, where
 * the characters of a whole edit are one step. During an edit the note is missing from drawing
 * level 0 and its text is drawn at level 1, which is how the tests tell the two states apart.
 */
#include "host/text/text_wrapper.h"
#include "platform/com/server.h"
#include "text/note_fixture.h"

namespace vexal {
namespace {

using testing::HasSubstr;

TEST_F(Note, AnEditIsOneStepThatFitsTheBox)
{
    Create(R"(text("Hello"))");
    // Each typed character is an inner step of its own, so this menu undo takes back the
    // exclamation mark alone.
    Run("click 1 2.5\ndblclick 3.5 2.9\ntype \" World!\"\nmenu undo");
    EXPECT_TRUE(Drawing().empty());
    EXPECT_TRUE(Drawing(2).empty());
    EXPECT_EQ(DrawnLines(1), Texts{"Hello World"});
    Leave();

    // The fit shrinks the box but keeps its top edge: the second and fourth numbers add up to 3
    // before the edit (2 + 1) and after it (2.778 + 0.222).
    const std::string edited = "1. 2.77777777778 0.951388888889 0.222222222222 0.222222222222 -1";
    EXPECT_EQ(Box(), edited);
    EXPECT_EQ(PhraseList(), Texts{"Hello World"});
    EXPECT_EQ(Markups()[0]["name"], "Hello World");
    EXPECT_TRUE(Near(DrawnTexts().at(0)["args"], {1.006944, 2.826389}));
    EXPECT_TRUE(Drawing(1).empty());

    Run("undo");
    // The undo must bring back the unfitted box as it was created, not a box fitted to the old
    // text.
    EXPECT_EQ(Box(), "1. 2. 3. 1. 1. 0");
    EXPECT_EQ(DrawnLines(), Texts{"Hello"});
    EXPECT_EQ(Markups()[0]["name"], "Hello");
    Run("redo");
    EXPECT_EQ(Box(), edited);

    // The edit's scale is forgotten, so a refit after a zoom is right.
    Run("set zoom 288");
    ExpectOneStep(R"(do FormatPropertyChangeCmd 1=1 2="A1" Fontsize=24)");
    EXPECT_EQ(Box(), "1. 2.56944444444 1.86458333333 0.430555555556 0.222222222222 -1");
}

TEST_F(Note, ZoomingDuringAnEditDoesNotChangeItsOutcome)
{
    Create(R"(text("Hello"))");
    Open();
    Viewer().workspace.SetZoom(500);
    Run(R"(type " World")");
    EXPECT_TRUE(IsEditing());
    Leave();
    // The same width as the first test gets for Hello World without a zoom, so the fit does not
    // depend on the zoom set meanwhile.
    EXPECT_EQ(Saved("Text2D", "Width"), "0.951388888889");
}

TEST_F(Note, KeysAndMenuItemsEditAtTheCaret)
{
    // The caret starts behind the last character, which is why key delete does nothing there. One
    // backspace removes a whole line break of two characters, and one a whole emoji. In the case
    // that types 123, two undos leave 1, the redo gives 12, and X lands behind it.
    const std::pair<const char*, const char*> cases[] = {
        {"dblclick 1.1 2.9\ntype \"X\"", "aXb\ncd"},
        {"key home\nkey backspace", "abcd"},
        {"key home\nkey left\nkey left\nkey delete\nkey end\nkey enter", "a\n\ncd"},
        {"key delete\nkey right\ntype \"X\"", "ab\ncdX"},
        {"type \"😀\\r\\n😀\"\nkey left\nkey backspace\nkey backspace", "ab\ncd😀"},
        {"set shift on\nkey home\nkey left\nset shift off\ntype \"XY\"", "abXY"},
        {"set shift on\nkey home\nset shift off\nkey right\ntype \"X\"", "ab\ncdX"},
        {"set shift on\nkey left\nset shift off\nmenu cut\nkey home\nmenu paste\nmenu paste", "ab\nddc"},
        {"menu select-all\nmenu copy\nmenu delete\ntype \"X\"\nmenu paste", "Xab\ncd"},
        {"menu select-all\ntype \"X\"\nmenu undo", "ab\ncd"},
        {"key home\ntype \"123\"\nmenu undo\nmenu undo\nmenu redo\ntype \"X\"", "ab\n12Xcd"},
    };
    Create(R"(text("ab\ncd"))");
    for (const auto& [input, text] : cases) {
        SCOPED_TRACE(input);
        Open();
        Run(input);
        Leave();
        EXPECT_EQ(Text(), text);
        // Leaves just the step that created the note, so each case starts from the same text
        // whether or not the one before added a step.
        Run("undo " + std::to_string(Steps() - 1));
    }

    // The document has a step to redo at this point, yet menu redo is disabled, because a new edit
    // starts with an empty history of its own. Copy is disabled for want of a selection.
    Open();
    for (const char* item : {"menu undo", "menu redo", "menu copy"})
        EXPECT_THAT(ErrorOf(item), HasSubstr("disabled"));
    Leave();
    EXPECT_THAT(ErrorOf("key enter"), HasSubstr("no text is being edited"));
}

TEST_F(Note, EveryCharacterSurvivesEditingUndoAndAReload)
{
    // Brings together what is easily lost on the way to a file and back: XML's special characters,
    // a tab, a two-character line break, an emoji that takes two UTF-16 units, and spaces at both
    // ends.
    const std::string text = " <&\"|>\té\r\n😀 |1|\n ";
    Create(R"(text(""))");
    Open();
    Run("type " + Json(text).dump() + "\nkey backspace\nmenu undo");
    Run("click -9 -9\nundo\nredo");
    EXPECT_EQ(Text(), text);
    ExpectToSurvive(1);
    EXPECT_EQ(Text(), text);
}

/// Undo inside an edit keeps only what each keystroke changed, and must still give each earlier state back exactly, in
/// its phrases and their formats, as the edit's window draws them.
TEST_F(Note, UndoInsideAnEditGivesBackEveryStateAndRedoTakesThemAgain)
{
    // Two of the phrases are empty and neighbours differ in format, so the caret and the deletions
    // below have to cross such borders.
    Create(State(
        {{u"", {}}, {u"Hel", {.bold = true}}, {u"lo", {}}, {u"", {.italic = true}}, {u" World", {.face = u"Han"}}}));
    Open();
    // Each is one step of the edit's history.
    const char* const steps[] = {
        "type \"a\"",
        "key home\ntype \"X\"",
        "key right\nkey right\nkey backspace",
        "key delete",
        "key end\nkey enter",
        "type \"😀\"",
        "key left\nkey backspace",
        "set shift on\nkey home\nset shift off\ntype \"Y\"",
        "menu select-all\nformat 1504 true",
        "key end\ntype \"!\"",
        "menu select-all\nmenu delete",
        "type \"Z\"",
    };
    // The state before the first step is kept too, so states[n] is what steps[n] started from and
    // states[n + 1] what it led to.
    std::vector<std::vector<Json>> states{DrawnTexts(1)};
    for (const char* step : steps) {
        Run(step);
        states.push_back(DrawnTexts(1));
    }

    // Twelve steps give thirteen states. The loop's first pass has back at 11: undoing the last
    // step, the typed Z, must show states[11], and the last pass ends at states[0].
    for (std::size_t back = states.size() - 1; back-- > 0;) {
        Run("menu undo");
        EXPECT_EQ(DrawnTexts(1), states[back]) << "undoing " << steps[back];
    }
    for (std::size_t ahead = 1; ahead < states.size(); ++ahead) {
        Run("menu redo");
        EXPECT_EQ(DrawnTexts(1), states[ahead]) << "redoing " << steps[ahead - 1];
    }
    Leave();
    EXPECT_EQ(Text(), "Z");
}

/// What is typed goes into the phrase typed into, until that is long; each keystroke stays a step of its own, undone
/// and redone across the phrases that filled, and the edit leaves one phrase.
TEST_F(Note, TypingIntoAPhraseUntilItIsLongUndoesKeyByKey)
{
    Create(R"(text("Hello"))");
    Open();
    std::string typed;
    std::vector<std::vector<Json>> states{DrawnTexts(1)};
    // Ten letters and a space in turn, so the text grows to 155 characters made of words that can
    // wrap.
    for (int key = 0; key < 150; ++key) {
        typed += static_cast<char>(key % 11 == 10 ? ' ' : 'a' + key % 11);
        Run("type \"" + typed.substr(typed.size() - 1) + "\"");
        states.push_back(DrawnTexts(1));
    }
    EXPECT_EQ(Text(), "Hello" + typed);

    for (std::size_t back = states.size() - 1; back-- > 0;) {
        Run("menu undo");
        // Stops at the first mismatch, since later states would differ as well and bury the key
        // that went wrong.
        ASSERT_EQ(Text(), "Hello" + typed.substr(0, back));
        ASSERT_EQ(DrawnTexts(1), states[back]) << back;
    }
    for (std::size_t ahead = 1; ahead < states.size(); ++ahead) {
        Run("menu redo");
        ASSERT_EQ(DrawnTexts(1), states[ahead]) << ahead;
    }
    Leave();
    EXPECT_EQ(PhraseList(), Texts{"Hello" + typed});
}

TEST_F(Note, FormatsInAnEditApplyToTheSelectionOrToWhatIsTyped)
{
    Create(State({{u"one two", {.face = u"Han"}}}));
    Open();
    // With three characters selected, both formats go to the word two; the undo takes back the
    // second, so bold is what remains.
    Run("set shift on\nkey left\nkey left\nkey left\nset shift off\nformat 1503 true\nformat 10163\nmenu undo");
    // Nothing is selected now, so the format waits for the next characters typed, which also take
    // on the bold of the word before them.
    Run("key end\nformat 1504 true\ntype \"!?\"");
    EXPECT_EQ(Steps(), 1U);
    EXPECT_FALSE(IsEnabled("kLINECOLOR"));
    Run("format 1506 2");
    EXPECT_TRUE(IsEditing());
    Leave();
    EXPECT_EQ(PhraseList(), (Texts{"one /Han", "two/Han/bold", "!?/Han/bold/italic"}));
    // Format 1506 leaves the right edge where the created box had it, at 1 + 3 = 4, while the fit
    // narrows the note from the left.
    EXPECT_NEAR(Markups()[0]["bounds"][2], 4, 1e-9);
}

TEST_F(Note, UndoOfAWeightChosenInAnEditLeavesTheBoxAlone)
{
    Create(R"(text("Hello"))", "LineWeight=1.0 NoBorder=false");
    const std::string before = Saved();
    Open();
    Run("format 10019\ntype \"!\"");
    Leave();
    const std::string after = Saved();
    // The weight is a document step of its own beside the typed character, hence two undos. Had
    // the first of them refitted the box, the file would differ from before.
    Run("undo 2");
    EXPECT_EQ(Saved(), before);
    Run("redo 2");
    EXPECT_EQ(Saved(), after);
}

TEST_F(Note, RedoOfAnEditIsRightAfterDrawingHasSplitThePhrases)
{
    Create(R"(text("A"))");
    Run(R"(do InsertCharsCmd 1=1 6="A1" 3=0 4=1 5=text("漢B"))");
    Open();
    Run("menu select-all\ntype \"new\"\nclick -9 -9\nundo");
    EXPECT_EQ(Text(), "A漢B");
    // The redo has to take out all of the old characters, however they are now divided into
    // phrases; a leftover would show up beside new.
    Run("redo");
    EXPECT_EQ(PhraseList(), Texts{"new"});
}

TEST_F(Note, EditedToNothingKeepsItsTextAndIsDrawnAgain)
{
    Create(R"(text("Hello"))");
    Open();
    Run("menu select-all\nkey delete");
    Leave();
    EXPECT_EQ(Steps(), 1U);
    EXPECT_EQ(DrawnLines(), Texts{"Hello"});
    // The note takes changes from a text window only while it is being edited, so a late one is
    // refused.
    EXPECT_EQ(Query<ITextEdit>(Model(1))->InsertChars({}, {host::NewPhrase(u"late")}), E_FAIL);
}

TEST_F(Note, ALockedWidthDoesNotCreep)
{
    Create(R"(text("abcdefghijklmnopqrstuvwx"))", "23=1.02 24=true TextAlignment=2");
    // Nothing is typed in either round. The second one would show a width that grows a little with
    // each edit.
    for (int edit = 0; edit < 2; ++edit) {
        Run("click 1.5 2.9\ndblclick 1.5 2.9");
        Leave();
        EXPECT_EQ(Box(), "1. 2.56944444444 1.02 0.430555555556 0.430555555556 -1");
    }
}

TEST_F(Note, ALockedNoteDoesNotOpen)
{
    Create(R"(text("Hello"))");
    Run("click 1 2.5\nmenu lock");
    Open();
    EXPECT_FALSE(IsEditing());
    EXPECT_EQ(DrawnLines(), Texts{"Hello"});
}

TEST_F(Note, EveryWayOutOfAnEditCommitsOnceAndGivesTheMenuBack)
{
    const std::function<void()> exits[] = {
        [&] { host::ControlOf(*Model(1))->OnLeftMouseDown(1, 2.5); },
        [&] { Model(1)->put_Lock(Lock_Unlocked, VARIANT_TRUE); },
        [&] { Wrapper()->StopEdit(); },
        [&] {
            // Edit2 on an open note ends the running edit, which commits Hello!, and starts
            // another. That one is emptied, so it adds no step and the text stays, and the counts
            // below hold for this exit too.
            Model<IText2DModify2>(1)->Edit2(nullptr, 0, 0);
            EXPECT_TRUE(Drawing().empty());
            Run("menu select-all\nkey delete");
            Model<IText2DModify2>(1)->StopEdit();
        },
    };
    Create(R"(text("Hello"))");
    for (const auto& exit : exits) {
        Open();
        Run(R"(type "!")");
        EXPECT_FALSE(IsEnabled("kUNDO"));
        exit();
        EXPECT_FALSE(IsEditing());
        EXPECT_EQ(DrawnLines(), Texts{"Hello!"});
        EXPECT_EQ(Steps(), 2U);
        EXPECT_TRUE(IsEnabled("kUNDO") && IsEnabled("kCOPYTOCLIPBOARD"));
        Run("undo");
    }
}

TEST_F(Note, ClosingGivesAnEditUp)
{
    Create(R"(text("Hello"))");
    Open();
    Run(R"(type "!")");
    Model(1)->Close();
    // The one step is the note's creation; the typed character never reached the document.
    EXPECT_EQ(Steps(), 1U);
    EXPECT_TRUE(Drawing(1).empty());
}

TEST_F(Note, AnotherCallbackGetsTheChangesOfItsEditOnly)
{
    Create(R"(text("Hello"))");
    Run(R"(do CreateTextCmd 1=2 2="A1" 3=0 21=9.0 22=9.0)");
    Run("click 1 2.5");
    // The other text is in no edit, so it refuses every change.
    ASSERT_EQ(Model<IText2DModify2>(1)->Edit(Model<ITextEdit>(2).Get()), S_OK);
    Run("type \"lost\"\nclick -9 -9\nundo");
    EXPECT_EQ(Text(), "Hello");

    // The callback held for the one edit it was given to: what is typed in the next edit reaches
    // the note again.
    Open();
    Run(R"(type "!")");
    Leave();
    EXPECT_EQ(Text(), "Hello!");
}

TEST_F(Note, AWindowThatCannotOpenLeavesAllAsItWas)
{
    struct WithoutWindow : host::TextWrapper
    {
        ComPtr<ITextWrapper> Clone() override { return MakeObject<host::TextWrapper>(); }
    };
    RegisterClass<WithoutWindow>();
    Create(R"(text("Hello"))");
    Run("click 1 2.5");
    const auto menu = Run("print menu");
    const auto grips = Drawing(2).size();

    // Calls the handler itself, since its result could not be seen through a script.
    EXPECT_EQ(host::ControlOf(*Model(1))->OnLeftButtonDoubleClick(2, 2.5), E_FAIL);
    EXPECT_FALSE(IsEditing());
    EXPECT_EQ(DrawnLines(), Texts{"Hello"});
    EXPECT_EQ(Drawing(2).size(), grips);
    for (const Json& item : menu[0]["enabled"])
        EXPECT_TRUE(IsEnabled(item.get<std::string>())) << item;
}

} // namespace
} // namespace vexal
