/*
 * Checks the commands that work on any kind of markup, and what a command tells about itself once
 * it has been transmitted. The first tests run scripts against three squares and compare drawing,
 * order and saved document before and after undo. The later ones build command objects, transmit
 * them and query the same objects for whether they acted, what they read and what stopped them.
 * The last one asks a markup's model which format tools it takes.
 */
#include "host/editing/commands.h"
#include "interfaces/classes.h"
#include "interfaces/command_outcome.h"
#include "interfaces/command_refusal.h"
#include "interfaces/format_tool_needs.h"
#include "support/review.h"

namespace vexal {
namespace {

/// Three squares in a row, red, green and blue.
class CommonCommands : public Review
{
protected:
    // The base fixture has to be set up first, since Run needs its viewer. The squares get ids 1,
    // 2 and 3 from left to right, one unit wide with a gap of one between them; later tests count
    // on these places.
    void SetUp() override
    {
        Review::SetUp();
        Run(R"(do CreateRectangleCmd 1=1 3=0 2="A1" 122="Rectangle" 4=1.0 5=1.0 6=2.0 7=2.0 8=0.0 LineColor=0xff0000ff
               do CreateRectangleCmd 1=2 3=0 2="A1" 122="Rectangle" 4=3.0 5=1.0 6=4.0 7=2.0 8=0.0 LineColor=0x00ff00ff
               do CreateRectangleCmd 1=3 3=0 2="A1" 122="Rectangle" 4=5.0 5=1.0 6=6.0 7=2.0 8=0.0 LineColor=0x0000ffff)");
    }

    // The ids come in the order of the collection, so comparing them checks order as well as
    // presence.
    std::vector<int> Ids()
    {
        std::vector<int> ids;
        for (const Json& markup : Markups())
            ids.push_back(markup["id"]);
        return ids;
    }
};

TEST_F(CommonCommands, EditsKeepTheDrawingOrder)
{
    ExpectOneStep(R"(do MoveCmd 1=1 2=0.5 3=-1.0 4="A1")");
    ExpectOneStep(R"(do FormatPropertyChangeCmd 1=1 2="A1" LineColor=0x123456ff)");
    // The square from (1, 1) to (2, 2) moved by (0.5, -1). It is still first in the drawing, so
    // neither edit put it on top of the others.
    EXPECT_TRUE(Near(Drawing()[0]["args"], {1.5, 0, 2.5, 1, 0}));
    EXPECT_EQ(Drawing()[0]["color"], "123456ff");
}

TEST_F(CommonCommands, UndoingADeleteBringsBackRecordPlaceAndDrawingOrder)
{
    // The note is there to show that undo restores the record with its edits, not just a square of
    // the same shape.
    Run(R"(do UpdateMetaDataCmd 1=2 2="A1" 100="Notes" 101="Too narrow")");
    ExpectOneStep(R"(do DeleteDrawObjectCmd 1=2 2="A1")");
    EXPECT_EQ(Ids(), (std::vector{1, 3}));
    Run("undo");
    EXPECT_EQ(Drawing()[1]["color"], "00ff00ff");
    ExpectToSurvive(2);
}

TEST_F(CommonCommands, ADeleteWithoutAPageNamesTheOneItFoundAndComesUndone)
{
    const std::string saved = Saved();
    // Only the id is given, so the command has to look for the page itself. It must remember what
    // it found, both to report it and to undo the delete there.
    const auto remove = host::NewCommand(classes::DeleteDrawObjectCmd, {{1, 2}});
    Viewer().Transmit(remove);
    EXPECT_EQ(Ids(), (std::vector{1, 3}));
    Variant pages;
    ASSERT_EQ(remove->get_AffectedPages(&pages), S_OK);
    ASSERT_EQ(pages.vt, VT_BSTR);
    EXPECT_EQ(TextOf(pages.bstrVal), u"A1");
    Run("undo");
    EXPECT_EQ(Saved(), saved);
}

TEST_F(CommonCommands, TheWholeHistoryCanBeWalkedAcrossADelete)
{
    // "undo all" also takes back the three creations of the fixture, hence no record is left.
    // "redo all" has to replay the creations and then the delete, which leaves 2 and 3.
    Run("do DeleteDrawObjectCmd 1=1 2=\"A1\"\nundo all");
    EXPECT_EQ(Saved("Record", "Id"), "(none)");
    EXPECT_TRUE(Drawing().empty());
    Run("redo all");
    EXPECT_EQ(Ids(), (std::vector{2, 3}));
}

TEST_F(CommonCommands, AChangeOfIndexReordersTheCollection)
{
    const auto drawn = Drawing();
    ExpectOneStep(R"(do ChangeIndexCmd 1=1 2=3 4="A1")");
    EXPECT_EQ(Ids(), (std::vector{2, 3, 1}));
    Run("undo");
    EXPECT_EQ(Drawing(), drawn);
}

TEST_F(CommonCommands, EveryFieldOfARecordIsChangedAndTakenBack)
{
    for (const std::string field : {"Label", "Name", "Author", "Notes", "Status", "_Version", "_view"})
        ExpectOneStep(R"(do UpdateMetaDataCmd 1=1 2="A1" 100=")" + field + "\" 101=\"New " + field + '"');
}

TEST_F(CommonCommands, AStatusHighlightFollowsItsMarkup)
{
    Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Status" 101="Question")");
    const auto question = Drawing(1);
    ASSERT_FALSE(question.empty());
    Run(R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Status" 101="Done"
           do MoveCmd 1=1 2=1.0 3=0.0 4="A1")");
    ASSERT_EQ(Drawing(1).size(), question.size());
    // The highlight is drawn in layer 1, apart from the markup. A new status recolours it without
    // adding or removing a shape, and the move shifts it by the same 1.0 as the square.
    EXPECT_NE(Drawing(1)[0]["color"], question[0]["color"]);
    EXPECT_NEAR(Drawing(1)[0]["args"][0], question[0]["args"][0].get<double>() + 1, 1e-9);
    Run(R"(do DeleteDrawObjectCmd 1=1 2="A1")");
    EXPECT_TRUE(Drawing(1).empty());
}

TEST_F(CommonCommands, HalosKeepTheOrderOfTheirMarkupsThroughADeleteAndItsUndo)
{
    // Rectangle 4, polyline 5 and text 6 become the parts of shape 7, so the halos also cover a
    // markup made of others. Markup 8 is a freehand line.
    Run(R"(group
           do CreateRectangleCmd 1=4 2="A1" 3=0 21=1.0 22=0.6 23=4.0 24=5.0 25=0.0
           do CreatePolyline2DCmd 21=5 22=0 23="A1" 35=1 24=[4.5 5 4.75 5 7 4]
           do CreateTextCmd 1=6 2="A1" 3=0 21=3.7 22=4.85 23=0.6 25=0.3 26=0.3 27=text("D4")
           do CreateShapeCmd 21=7 22=0 23="A1" 30=0s 25=4 26=5 27=6
           end
           do CreatePolyline2DCmd 21=8 22=0 23="A1" 122="Freehand" 30=true 24=[1 6 2 7 3 6])");
    // The parts 4, 5 and 6 get no status of their own; only the shape that holds them does.
    for (const int id : {1, 2, 3, 7, 8})
        Run(R"(do UpdateMetaDataCmd 1=)" + std::to_string(id) + R"( 2="A1" 100="Status" 101="Question")");
    const auto halos = Drawing(1);
    for (const int id : {1, 2, 7, 8, 3}) {
        SCOPED_TRACE(id);
        // Each markup is deleted and restored on its own, wherever it stands in the order. A halo
        // put back at the end instead of in its old place would differ from the first drawing.
        Run(R"(do DeleteDrawObjectCmd 1=)" + std::to_string(id) + " 2=\"A1\"\nundo");
        EXPECT_TRUE(SameDrawing(Drawing(1), halos));
    }
}

TEST_F(CommonCommands, UndoFindsItsOwnSheet)
{
    // The resize happens on "A1" but the undo is given while "A2" is shown. The square must be
    // back at its first size, so the step has to be undone on the sheet it was made on.
    Run(R"(click 1 1.5
           drag 2 2 3 3
           sheet "A2"
           undo
           sheet "A1")");
    EXPECT_TRUE(Near(Markups()[0]["bounds"], {1, 1, 2, 2}));
}

/// What the transmitter cannot learn from S_OK, a viewer can ask afterwards.
TEST_F(CommonCommands, SayWhetherTheyActed)
{
    const auto acted = [&](const ComPtr<IDataChangeCommand>& command) {
        Viewer().Transmit(command);
        return GetValue(*Query<ICommandOutcome>(command), &ICommandOutcome::get_HasActed);
    };
    // The three moves differ in one value each: a double distance acts, the integer 1 in its place
    // does not, and neither does an id that no markup has.
    EXPECT_EQ(acted(host::NewCommand(classes::MoveCmd, {{1, 2}, {4, u"A1"}, {2, 1.0}, {3, 0.0}})), VARIANT_TRUE);
    EXPECT_EQ(acted(host::NewCommand(classes::MoveCmd, {{1, 2}, {4, u"A1"}, {2, 1}, {3, 0.0}})), VARIANT_FALSE);
    EXPECT_EQ(acted(host::NewCommand(classes::MoveCmd, {{1, 9}, {4, u"A1"}, {2, 1.0}, {3, 0.0}})), VARIANT_FALSE);
    // A page that is given but does not exist stops the delete. The command looks for the page
    // itself only when none is given, so markup 2 is still there for the next line.
    EXPECT_EQ(acted(host::NewCommand(classes::DeleteDrawObjectCmd, {{1, 2}, {2, u"B9"}})), VARIANT_FALSE);
    EXPECT_EQ(acted(host::NewCommand(classes::DeleteDrawObjectCmd, {{1, 2}, {2, u"A1"}})), VARIANT_TRUE);
    EXPECT_EQ(Ids(), (std::vector{1, 3}));
    // A field outside the record's changes nothing, however close its name is to one.
    const std::string before = Saved();
    EXPECT_EQ(
        acted(host::NewCommand(classes::UpdateMetaDataCmd, {{1, 1}, {2, u"A1"}, {100, u"Lable"}, {101, u"Door"}})),
        VARIANT_FALSE);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(
        acted(host::NewCommand(classes::UpdateMetaDataCmd, {{1, 1}, {2, u"A1"}, {100, u"Label"}, {101, u"Door"}})),
        VARIANT_TRUE);

    const auto command = host::NewCommand(classes::CreateEllipse2DCmd, {});
    // The null pointer is refused even on a command that was never transmitted.
    EXPECT_EQ(Query<ICommandOutcome>(command)->get_HasActed(nullptr), E_POINTER);
}

/// However many parameters a command has, one given twice counts with its last value, for the reader and for the record
/// of what it misread. The other parameters come first, so that the counts put the first value on either side of the
/// length from which the library finds parameters through an index.
TEST_F(CommonCommands, AParameterGivenTwiceCountsWithItsLastValue)
{
    for (const int others : {0, 11, 12, 40}) {
        SCOPED_TRACE(others);
        std::vector<std::pair<ParamId, Variant>> params{{1, 2}, {4, u"A1"}};
        std::string line = R"(do MoveCmd 1=2 4="A1")";
        // These fillers only make the list longer. Their ids mean nothing to the move, and they
        // must not show up as misread either.
        for (int id = 1000; id < 1000 + others; ++id) {
            params.emplace_back(id, id);
            line += ' ' + std::to_string(id) + '=' + std::to_string(id);
        }

        // The distance is 1.0, not 9.0 and not the sum: square 2 goes from x = 3 to x = 4.
        ExpectOneStep(line + " 2=9.0 3=0.0 2=1.0");
        EXPECT_TRUE(Near(Drawing()[1]["args"], {4, 1, 5, 2, 0}));
        Run("undo");

        // Now the last value is an integer while the first is a fitting double. The command must
        // report parameter 2 as mistyped and leave the square at x = 3, not fall back on 9.0.
        params.insert(params.end(), {{2, 9.0}, {3, 0.0}, {2, 1}});
        const auto move = host::NewCommand(classes::MoveCmd.progId, params);
        Viewer().Transmit(move);
        const auto outcome = Query<ICommandRefusal>(move);
        ParamId id = 0;
        VARTYPE wanted = VT_EMPTY;
        EXPECT_EQ(outcome->GetMistypedParam(0, &id, &wanted), S_OK);
        EXPECT_EQ(std::pair(id, wanted), std::pair(ParamId{2}, VARTYPE{VT_R8}));
        // S_FALSE at index 1 means the list ends there, so the misread parameter is noted once
        // although it was given twice.
        EXPECT_EQ(outcome->GetMistypedParam(1, &id, &wanted), S_FALSE);
        EXPECT_TRUE(Near(Drawing()[1]["args"], {3, 1, 4, 2, 0}));
    }
}

/// What a command read, by which a viewer tells why it did not act: the parameters that it found in another type than
/// it read, and the markups that it named, to make or to find.
TEST_F(CommonCommands, SayWhatTheyRead)
{
    struct Read
    {
        std::vector<std::pair<ParamId, VARTYPE>> mistyped;
        std::vector<std::pair<LONG, bool>> named;
    };
    // Both lists are read by counting up until the call returns something other than S_OK; there
    // is no call for their length. The flag with each named markup tells one to be made (true)
    // from one to be found (false).
    const auto read = [&](const ComPtr<IDataChangeCommand>& command) {
        Viewer().Transmit(command);
        const auto outcome = Query<ICommandRefusal>(command);
        Read found;
        ParamId id = 0;
        VARTYPE wanted = VT_EMPTY;
        for (LONG i = 0; outcome->GetMistypedParam(i, &id, &wanted) == S_OK; ++i)
            found.mistyped.emplace_back(id, wanted);
        Variant markup;
        VARIANT_BOOL isNew = VARIANT_FALSE;
        for (LONG i = 0; outcome->GetNamedMarkup(i, markup.Out(), &isNew) == S_OK; ++i)
            found.named.emplace_back(markup.lVal, isNew != VARIANT_FALSE);
        return found;
    };
    using Mistyped = std::vector<std::pair<ParamId, VARTYPE>>;
    using Named = std::vector<std::pair<LONG, bool>>;

    // A double given as an integer stops the reading there; one that acted misread nothing.
    Read move = read(host::NewCommand(classes::MoveCmd, {{1, 2}, {4, u"A1"}, {2, 1}, {3, 0.0}}));
    EXPECT_EQ(move.mistyped, (Mistyped{{2, VT_R8}}));
    // The id was read before the distance, so the markup is named although the command did not
    // act.
    EXPECT_EQ(move.named, (Named{{2, false}}));
    move = read(host::NewCommand(classes::MoveCmd, {{1, 2}, {4, u"A1"}, {2, 1.0}, {3, 0.0}}));
    EXPECT_EQ(move.mistyped, Mistyped{});

    // Parameter 30 is given as a 32-bit integer where a 16-bit one is wanted. Reading stops there,
    // so markup 1, given as parameter 25, is not among the named ones.
    const Read create =
        read(host::NewCommand(classes::CreateShapeCmd, {{21, 4}, {22, 0}, {23, u"A1"}, {30, 1}, {25, 1}}));
    EXPECT_EQ(create.mistyped, (Mistyped{{30, VT_I2}}));
    EXPECT_EQ(create.named, (Named{{4, true}}));
    const Read leader = read(host::NewCommand(
        classes::AddLeaderCmd,
        {{21, 5}, {22, 0}, {23, u"A1"}, {24, 4}, {26, Variant::Doubles(std::vector<double>{1, 1, 2, 2})}}));
    // Markup 4 does not exist, as the creation above failed, yet it is named: the list holds what
    // the command asked for, not what it found.
    EXPECT_EQ(leader.named, (Named{{5, true}, {4, false}}));

    // This command is never transmitted, so its lists are empty and it has no cause. Null
    // out-pointers are still refused first, with E_POINTER rather than the S_FALSE of an empty
    // list.
    const auto outcome = Query<ICommandRefusal>(host::NewCommand(classes::MoveCmd, {}));
    Variant markup;
    ParamId id = 0;
    VARTYPE wanted = VT_EMPTY;
    VARIANT_BOOL isNew = VARIANT_FALSE;
    EXPECT_EQ(outcome->GetMistypedParam(0, nullptr, &wanted), E_POINTER);
    EXPECT_EQ(outcome->GetMistypedParam(0, &id, nullptr), E_POINTER);
    EXPECT_EQ(outcome->GetNamedMarkup(0, nullptr, &isNew), E_POINTER);
    EXPECT_EQ(outcome->GetNamedMarkup(0, markup.Out(), nullptr), E_POINTER);
    // An index below zero counts as past the end, not as an error.
    EXPECT_EQ(outcome->GetMistypedParam(-1, &id, &wanted), S_FALSE);
    CommandCause cause = CommandCause_None;
    Bstr detail;
    EXPECT_EQ(outcome->GetCause(nullptr, &id, detail.Out()), E_POINTER);
    EXPECT_EQ(outcome->GetCause(&cause, nullptr, detail.Out()), E_POINTER);
    EXPECT_EQ(outcome->GetCause(&cause, &id, nullptr), E_POINTER);
    EXPECT_EQ(outcome->GetCause(&cause, &id, detail.Out()), S_FALSE);
    EXPECT_EQ(cause, CommandCause_None);
}

/// Why a command changed nothing, as the command itself notes it: the first cause that stopped it, with its parameter
/// and the library's own words; none once it acts.
TEST_F(CommonCommands, NoteTheCauseThatStoppedThem)
{
    struct Case
    {
        ComPtr<IDataChangeCommand> command;
        CommandCause cause;
        ParamId param;
        std::u16string detail;
    };
    using Param = std::pair<ParamId, Variant>;
    // Starts from parameters that would make a valid rectangle 4 and swaps a single one, so the
    // cause can only come from that one. The parameter passed in must be in the list already,
    // since the result of the search is used unchecked.
    const auto rectangle = [](const Param& changed) {
        std::vector<Param> params = {{1, 4},   {2, u"A1"}, {3, 0},  {122, u"Rectangle"}, {4, 2.0}, {5, 2.0},
                                     {6, 3.0}, {7, 3.0},   {8, 0.0}};
        std::ranges::find(params, changed.first, &Param::first)->second = changed.second;
        return host::NewCommand(classes::CreateRectangleCmd.progId, params);
    };
    // The detail is empty where cause and parameter say it all, and names what would have fitted
    // where the value was of the right type but unusable. An empty page name counts as no page. In
    // the last case markup 1 exists but is a rectangle, which cannot be the text of a callout.
    const Case cases[] = {
        {rectangle({3, 2}), CommandCause_UnfitValue, 3,
         u"the level of one of the viewer's overlays for markups, which the grips' is not"},
        {rectangle({1, 1}), CommandCause_IdTaken, 1, u""},
        {rectangle({1, 0}), CommandCause_UnfitValue, 1, u"a markup id, a whole number above 0"},
        {rectangle({2, u"B9"}), CommandCause_NoPage, 2, u""},
        {rectangle({6, 3}), CommandCause_MistypedParam, 6, u""},
        {host::NewCommand(classes::MoveCmd, {{1, 7}, {4, u"A1"}, {2, 1.0}, {3, 0.0}}), CommandCause_NoMarkup, 1, u""},
        {host::NewCommand(classes::MoveCmd, {{1, 1}, {4, u"A1"}, {3, 0.0}}), CommandCause_MissingParam, 2, u""},
        {host::NewCommand(classes::UpdateMetaDataCmd, {{1, 1}, {2, u""}, {100, u"Name"}, {101, u"Door"}}),
         CommandCause_NoPage, 2, u""},
        {host::NewCommand(classes::UpdateMetaDataCmd, {{1, 1}, {2, u"A1"}, {100, u"Lable"}, {101, u"Door"}}),
         CommandCause_UnfitValue, 100, u"one of Author, Label, Modified, Name, Notes, Status, _Version and _view"},
        {host::NewCommand(classes::CreateShapeCmd, {{21, 4}, {22, 0}, {23, u"A1"}, {30, std::int16_t{3}}, {27, 1}}),
         CommandCause_UnfitPart, 27, u"a rectangle, which a callout cannot take as its text"},
    };
    // The cases share one document. As each of them changes nothing, id 4 stays free for the next
    // rectangle.
    for (const Case& test : cases) {
        Viewer().Transmit(test.command);
        const auto refusal = Query<ICommandRefusal>(test.command);
        CommandCause cause = CommandCause_None;
        ParamId param = 0;
        Bstr detail;
        EXPECT_EQ(refusal->GetCause(&cause, &param, detail.Out()), S_OK) << int(test.cause);
        EXPECT_EQ(std::tuple(cause, param, std::u16string(detail.View())),
                  std::tuple(test.cause, test.param, test.detail));
    }

    // A command that acts at its next Execute has no cause left.
    const auto move = host::NewCommand(classes::MoveCmd, {{1, 9}, {4, u"A1"}, {2, 1.0}, {3, 0.0}});
    Viewer().Transmit(move);
    Run(R"(do CreateRectangleCmd 1=9 2="A1" 3=0 122="Rectangle" 4=2.0 5=2.0 6=3.0 7=3.0 8=0.0)");
    Viewer().Transmit(move);
    EXPECT_EQ(GetValue(*Query<ICommandOutcome>(move), &ICommandOutcome::get_HasActed), VARIANT_TRUE);
    // Both start with values other than "none", so the check below proves that GetCause resets the
    // cause even when it returns S_FALSE.
    CommandCause cause = CommandCause_NoMarkup;
    ParamId param = 1;
    Bstr detail;
    EXPECT_EQ(Query<ICommandRefusal>(move)->GetCause(&cause, &param, detail.Out()), S_FALSE);
    EXPECT_EQ(cause, CommandCause_None);
}

/// What a markup of each kind and shape is to be created with for a format tool to work; its entry points keep the
/// library's rules for null pointers.
TEST_F(CommonCommands, SayWhatFormatToolsNeed)
{
    // An open line has ends but no area, so it takes the arrow tool and not the fill tool.
    Run(R"(do CreatePolyline2DCmd 21=5 22=0 23="A1" 122="Polyline" 24=[6 1 9 1 9 3])");
    const auto needs = Query<IFormatToolNeeds>(Sheet().Models().GetItemModel(5));
    ASSERT_TRUE(needs);
    VARIANT_BOOL takes = VARIANT_TRUE;
    EXPECT_EQ(needs->TakesTool(FormatProperty_FillColor, &takes), S_OK);
    EXPECT_EQ(takes, VARIANT_FALSE);
    EXPECT_EQ(needs->TakesTool(FormatProperty_EndArrowStyle, &takes), S_OK);
    EXPECT_EQ(takes, VARIANT_TRUE);
    FormatPropertyType property = FormatProperty_None;
    Variant value;
    EXPECT_EQ(needs->GetToolNeed(FormatProperty_EndArrowStyle, 0, &property, value.Out()), S_OK);
    EXPECT_EQ(property, FormatProperty_EndArrowStyle);
    // An empty value means that the property is needed but any value of it will do.
    EXPECT_EQ(value.vt, VT_EMPTY);
    EXPECT_EQ(needs->GetToolNeed(FormatProperty_EndArrowStyle, 1, &property, value.Out()), S_FALSE);
    // A tool that the markup does not take has no needs to list, and the property left by the
    // earlier call is reset.
    EXPECT_EQ(needs->GetToolNeed(FormatProperty_FillColor, 0, &property, value.Out()), S_FALSE);
    EXPECT_EQ(property, FormatProperty_None);
    // Where any value does, the out-value is emptied, whatever the caller left in it.
    VARIANT left{};
    left.vt = VT_I4;
    left.lVal = 7;
    // The plain VARIANT is passed with its old content, so only the callee can have emptied it.
    EXPECT_EQ(needs->GetToolNeed(FormatProperty_EndArrowStyle, 0, &property, &left), S_OK);
    EXPECT_EQ(left.vt, VT_EMPTY);
    // The null checks come before the question whether the tool is taken: the fill tool, refused
    // above, gives E_POINTER here and not S_FALSE.
    EXPECT_EQ(needs->TakesTool(FormatProperty_FillColor, nullptr), E_POINTER);
    EXPECT_EQ(needs->GetToolNeed(FormatProperty_FillColor, 0, nullptr, value.Out()), E_POINTER);
    EXPECT_EQ(needs->GetToolNeed(FormatProperty_FillColor, 0, &property, nullptr), E_POINTER);
}

} // namespace
} // namespace vexal
