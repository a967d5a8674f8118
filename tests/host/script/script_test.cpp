/*
 * Feeds short scripts to the host and compares the error text that comes back with the text
 * expected, a message being led by "script:" and the number of the line that failed. Most tests
 * walk a table of scripts and messages, and then look at the markups, the saved document or the
 * files on disk to see that a refused line left nothing behind. Where the scripts of a table
 * create markups, the sheet is loaded anew before each row, because the rows use the same ids
 * again. Scripts that must pass stand beside those that must fail, so that a host that refused too
 * much would be caught as well.
 */
#include "host/files/files.h"
#include "support/review.h"

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace vexal {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Takes the id 1 on the sheet A1 and spans 2,2 to 3,3, so that a click at 2 2.5 meets its left
// edge. It ends without a blank or a line end: tests append further parameters to it after a
// blank, or another statement after a line end. Run twice on one sheet, it fails the second time,
// as the id is taken.
constexpr std::string_view kSquare = R"(do CreateRectangleCmd 1=1 2="A1" 3=0 4=2.0 5=2.0 6=3.0 7=3.0 8=0.0)";

using Scripts = Review;

/// The check list of a line whose command changed nothing for a cause that the host cannot see.
std::string CheckList(std::string_view command)
{
    // The view is copied into a string first, since a string view cannot be joined to a literal
    // with a plus. The words up to "changed nothing. " matter to the caller too: it cuts them off
    // by their length to get the check list alone, so a change here needs the same change there.
    return std::string(command) + " changed nothing. Check that each parameter has the type that docs/commands.md "
           + "gives it (2.0, not 2, for a double), that the sheet and the markups that it names are there, and that a "
           + "new markup's id is free";
}

/// A format property named in a create command takes a value of its own type, or stops the line and says which it is.
TEST_F(Scripts, RefuseANamedFormatPropertyOfAnotherType)
{
    // The blank at the end lets each row append its property directly.
    const std::string rectangle =
        R"(do CreateRectangleCmd 1=1 2="A1" 3=0 122="Rectangle" 4=2.0 5=2.0 6=7.0 7=4.0 8=0.0 )";
    // The first five rows give a value of another type, and the message names both the type given
    // and the type wanted. The last one gives LinePattern the string "2", which is answered with
    // the quoted value and the range instead.
    for (const auto& [given, message] : std::vector<std::pair<std::string, std::string>>{
             {R"(LineWeight="3")", "LineWeight is given a string. LineWeight takes a double, in points"},
             {"LineWeight=3", "LineWeight is given an integer. LineWeight takes a double, in points"},
             {R"(NoFill="false")", "NoFill is given a string. NoFill takes true or false"},
             {"Fontsize=3.5", "Fontsize is given a double. Fontsize takes an integer, in points"},
             {"EndArrowStyle=1.5",
              "EndArrowStyle is given a double. EndArrowStyle takes an integer, the arrowhead's style"},
             {R"(LinePattern="2")", "\"2\" makes no sense here. LinePattern takes an integer from 1 to 4"},
         }) {
        // The rows all create the markup 1, so each starts from a fresh sheet. Otherwise a row
        // that wrongly created it would make the next one fail for a taken id.
        LoadSheet("");
        EXPECT_EQ(HostErrorOf(rectangle + given), "script:1: " + message) << given;
        // The property is refused before the command acts: a rectangle created without the bad
        // property would be wrong too.
        EXPECT_TRUE(Markups().empty()) << given;
    }
    // The same properties with values of the right types pass together in one command, which shows
    // that the rows above fail for the type and not for the property's name.
    LoadSheet("");
    EXPECT_EQ(HostErrorOf(rectangle + "LineWeight=3.0 NoFill=false Fontsize=12 EndArrowStyle=1 LinePattern=2"),
              "(no error)");
}

/// A markup that no sheet lists is drawn but neither listed nor saved: the line that leaves one stops, and says why.
TEST_F(Scripts, StopAtALineThatLeavesAMarkupOnNoSheet)
{
    // Parameter 2, the sheet, is missing here on purpose. Each row below appends its own wrong
    // form of it, or nothing.
    const std::string rectangle = R"(do CreateRectangleCmd 1=1 3=0 122="Rectangle" 4=2.0 5=2.0 6=7.0 7=4.0 8=0.0)";
    // All three messages share this beginning and differ only in what is wrong with parameter 2:
    // absent, an integer, or an empty string.
    const std::string left = "script:1: CreateRectangleCmd left the markup 1 on no sheet, where it is neither listed "
                             "nor saved: parameter 2 ";
    for (const auto& [page, message] : std::vector<std::pair<std::string, std::string>>{
             {"", left + "is not given, so it names no sheet"},
             {" 2=1", left + "is an I4 where a BSTR (\"A1\") is wanted, so it names no sheet"},
             {R"( 2="")", left + "is empty, so it names no sheet"},
         }) {
        LoadSheet("");
        EXPECT_EQ(HostErrorOf(rectangle + page + "\nsave \"kept.xml\""), message);
        // The path is relative, so a kept.xml that already lay in the working directory would fail
        // this check.
        EXPECT_FALSE(std::filesystem::exists("kept.xml"));
    }
    LoadSheet("");
    // With a sheet named, the very same command passes, so that it is parameter 2 alone that
    // stopped the rows above.
    EXPECT_EQ(HostErrorOf(rectangle + R"( 2="A1")"), "(no error)");
}

// The messages come in two forms. Where a cause is known, it follows "changed nothing:" directly;
// where none was noted, the host offers what it saw as "One thing to check" and adds the whole
// check list.
TEST_F(Scripts, StopAtTheLineOfACommandThatChangedNothingAndNameTheCauseThatTheLibraryNoted)
{
    const std::string square(kSquare);
    // This is appended to each script as its last line. Its id 50 is used by no other line, so a
    // markup 50 on the sheet means that the host went on after the line that failed.
    const std::string later = R"(do CreateRectangleCmd 1=50 2="A1" 3=0 4=5.0 5=5.0 6=6.0 7=6.0 8=0.0)";
    const std::string ellipse = R"(do CreateEllipse2DCmd 1=1 2="A1" 3=0 21=5.0 22=5.0 23=1.0 24=0.5 8=0.0)";
    const std::string callout = R"(group
        do CreateTagCmd 1=6 2="A1" 3=0 24=1 21=1.0 22=3.0 23=15.0
        do CreatePolyline2DCmd 21=7 22=0 23="A1" 35=1 24=[3.5 15 4 15 6 13]
        do CreateShapeCmd 21=9 22=0 23="A1" 30=1s 25=6 26=7
        end)";
    // Created without parameters 31 and 32, this polyline has no record, which one row relies on.
    // Another row appends 31=2 32=true to get past that refusal and reach the check of the field's
    // name.
    const std::string line = R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1.0 1.0 4.0 1.0])";
    const std::string fields = "one of Author, Label, Modified, Name, Notes, Status, _Version and _view";
    for (const auto& [script, message] : std::vector<std::pair<std::string, std::string>>{
             {square + "\n" + R"(do CreateRectangleCmd 1=2 2="A1" 3=0 4=1 5=2.0 6=3.0 7=3.0 8=0.0)",
              "2: CreateRectangleCmd changed nothing: parameter 4 is an I4 where an R8 (2.0) is wanted"},
             {square + "\n" + R"(do MoveCmd 1=1 4="A1" 2=1 3=0.0)",
              "2: MoveCmd changed nothing: parameter 2 is an I4 where an R8 (2.0) is wanted"},
             {square + "\n" + R"(do CreateRectangleCmd 1=2 2="B9" 3=0 4=5.0 5=2.0 6=3.0 7=3.0 8=0.0)",
              "2: CreateRectangleCmd changed nothing: parameter 2 names no sheet: there is no sheet \"B9\""},
             {square + "\n" + square,
              "2: CreateRectangleCmd changed nothing: parameter 1 gives the id 1, which another markup has"},
             {R"(do MoveCmd 1=99 4="A1" 2=1.0 3=0.0)",
              "1: MoveCmd changed nothing: parameter 1 names no markup: the sheet has none with the id 99"},
             {R"(do FormatPropertyChangeCmd 1=3 2="A1" LineWeight=3.0)",
              "1: FormatPropertyChangeCmd changed nothing: parameter 1 names no markup: the sheet has none with the id "
              "3"},
             // The cause that stopped the command, and no other that the host might see.
             {square + "\n" + R"(do CreateRectangleCmd 1=1 2="A1" 3=0 4=2 5=2.0 6=3.0 7=3.0 8=0.0)",
              "2: CreateRectangleCmd changed nothing: parameter 4 is an I4 where an R8 (2.0) is wanted"},
             {R"(do CreateRectangleCmd 1=1 2="A1" 3=2 122="Rectangle" 4=2.0 5=2.0 6=5.0 7=4.0 8=0.0 28=1)",
              "1: CreateRectangleCmd changed nothing: parameter 3 must be the level of one of the viewer's overlays "
              "for markups, which the grips' is not"},
             {R"(do CreateRectangleCmd 1=1 2="A1" 3=2 122="Rectangle" 4=2.0 5=2.0 6=5.0 7=4.0 8=0.0 28=true)",
              "1: CreateRectangleCmd changed nothing: parameter 3 must be the level of one of the viewer's overlays "
              "for markups, which the grips' is not"},
             {R"(do CreateRectangleCmd 1=0 2="A1" 3=0 122="Rectangle" 4=2.0 5=2.0 6=5.0 7=4.0 8=0.0 9=1)",
              "1: CreateRectangleCmd changed nothing: parameter 1 must be a markup id, a whole number above 0"},
             {line + "\n" + R"(do UpdateMetaDataCmd 1=1 2="" 100="Name" 101="Door")",
              "2: UpdateMetaDataCmd changed nothing: parameter 2 names no sheet: there is no sheet \"\""},
             {line + "\n" + R"(do UpdateMetaDataCmd 1=1 100="Name" 101="Door")",
              "2: UpdateMetaDataCmd changed nothing: parameter 2, which it needs, is not given"},
             {square + "\n" + R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name")",
              "2: UpdateMetaDataCmd changed nothing: parameter 101, which it needs, is not given"},
             {line + "\n" + R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="Door")",
              "2: UpdateMetaDataCmd changed nothing: parameter 1 names the markup 1, which has no record"},
             {line + " 31=2 32=true\n" + R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Lable" 101="Door" 102=1)",
              "2: UpdateMetaDataCmd changed nothing: parameter 100 must be " + fields},
             // Where the library notes no cause, what the host saw is one thing to check.
             {R"(do CreateEllipse2DCmd 1=1 2="A1" 3=0 21=5.0 22=5.0 23=1 24=0.5 8=0.0)",
              "1: CreateEllipse2DCmd changed nothing. One thing to check: parameter 23 is an I4 where an R8 (2.0) is "
              "wanted. "
                  + CheckList("CreateEllipse2DCmd")
                        .substr(std::string_view("CreateEllipse2DCmd changed nothing. ").size())},
             {square + "\n" + R"(do CreateShapeCmd 21=4 22=0 23="A1" 30=1 25=1)",
              "2: CreateShapeCmd changed nothing: parameter 30 is an I4 where an I2 (1s) is wanted"},
             {R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24="1 1 4 2")",
              "1: CreatePolyline2DCmd changed nothing: parameter 24 is a BSTR where an array of points ([0 0 1 1]) is "
              "wanted"},
             {"angle 1 2 2 3.5 2.9 0 60\nangle 1 2 2 3.5 2.9 0 60",
              "2: CreateMeasureAngleCmd2D changed nothing: parameter 1 gives the id 1, which another markup has"},
             // In a group, the line of the command that made nothing, once the group has run.
             {"group\n" + square + "\ngroup\n" + R"(do MoveCmd 1=7 4="A1" 2=1.0 3=0.0)" + "\nend\nend",
              "4: MoveCmd changed nothing: parameter 1 names no markup: the sheet has none with the id 7"},
             // A part that a callout cannot take, in the library's words, the first that it met.
             {ellipse + "\n" + R"(do CreateShapeCmd 21=10 22=0 23="A1" 30=3s 24=1)",
              "2: CreateShapeCmd changed nothing: parameter 24 names an ellipse, which a callout cannot take as a "
              "part"},
             {callout + "\n" + R"(do CreateShapeCmd 21=10 22=0 23="A1" 30=3s 25=9 24=6)",
              "6: CreateShapeCmd changed nothing: parameter 25 names a callout, which a callout cannot take as a part"},
             {callout + "\n" + R"(do CreateShapeCmd 21=10 22=0 23="A1" 30=3s 25=6)",
              "6: CreateShapeCmd changed nothing: parameter 25 names a part of a callout, which no other callout can "
              "take"},
             {square + "\n" + R"(do CreateShapeCmd 21=10 22=0 23="A1" 30=3s 27=1)",
              "2: CreateShapeCmd changed nothing: parameter 27 names a rectangle, which a callout cannot take as its "
              "text"},
             {square + "\n" + R"(do CreateShapeCmd 21=10 22=0 23="A1" 30=3s 25=1 26=1)",
              "2: CreateShapeCmd changed nothing: parameter 26 names a markup that another parameter names as well, "
              "which takes one role only"},
             // No sentence of the host's own on what the library takes: the leader's rule is the library's.
             {callout + "\n" + R"(do RemoveLeaderCmd 21=7 22=2 23="A1" 24=9 26=[3.5 15 4 15 6 13])",
              "6: RemoveLeaderCmd changed nothing: parameter 22 must be a level that a leader can be drawn on"},
             {callout + "\n" + R"(do RemoveLeaderCmd 21=7 22=0 23="A1" 24=9 26=[3.5 15])",
              "6: RemoveLeaderCmd changed nothing: parameter 26 must be the 3 points of the leader that it takes away"},
         }) {
        // Several rows create the markup 1 and others need it to be absent, so nothing may be left
        // from the row before.
        LoadSheet("");
        // The later line goes last, behind a line end of its own, so it does not shift the line
        // numbers that the messages give.
        EXPECT_EQ(HostErrorOf(script + "\n" + later), "script:" + message) << script;
        // The list need not be empty, since the lines before the failing one may have created
        // markups that stay. Only the id 50 must be missing.
        for (const Json& markup : Markups())
            EXPECT_NE(markup["id"], 50) << "a later line ran\n" << script;
    }

    // A field outside the record's table keeps the update from acting.
    LoadSheet("");
    // Unlike the similar row in the table, this update leaves out parameter 102, and the answer
    // must be the same. The blanks that indent the second statement are part of the script and
    // must not matter to the host.
    EXPECT_EQ(HostErrorOf(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1.0 1.0 4.0 1.0] 31=2 32=true
                             do UpdateMetaDataCmd 1=1 2="A1" 100="Lable" 101="Door")"),
              "script:2: UpdateMetaDataCmd changed nothing: parameter 100 must be " + fields);

    // Commands that act, and chatter that need not, pass.
    LoadSheet("");
    // An empty group and IgnoreUpdateCommand change nothing and still must not stop the script.
    // The angle takes the id 2, because the square already has 1 and a taken id would be refused.
    EXPECT_EQ(HostErrorOf(square + R"( 122="Rectangle")" + "\n" + R"(do MoveCmd 1=1 4="A1" 2=0.5 3=0.0)" + "\n"
                          + R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Status" 101="Question")" + "\ngroup\nend\n"
                          + "do IgnoreUpdateCommand\nangle 2 2 2 3.5 2.9 0 60"),
              "(no error)");
}

// The ranges are checked at two places: when a property is named in a create command, and when a
// format tool sets it on a selected markup. The message for the tool also says which property the
// tool sets.
TEST_F(Scripts, RefuseFormatValuesOutsideWhatTheyTake)
{
    const std::string square(kSquare);
    for (const auto& [script, message] : std::vector<std::pair<std::string, std::string>>{
             {square + " LineColor=0xff0000",
              "script:1: \"0xff0000\" is not a colour of all eight digits. LineColor takes a colour, 0xRRGGBBAA"},
             {square + " FillColor=0xff0000ff0",
              "script:1: \"0xff0000ff0\" is not a colour of all eight digits. FillColor takes a colour, 0xRRGGBBAA"},
             {square + " TextAlignment=77",
              "script:1: \"77\" is not from 0 to 8. TextAlignment takes an integer from 0 to 8"},
             {square + " LinePattern=99",
              "script:1: \"99\" is not from 1 to 4. LinePattern takes an integer from 1 to 4"},
             {square + " LineColor=0xff0000ff\nclick 2 2.5\nformat 1506 99",
              "script:3: \"99\" is not from 0 to 8. The format tool 1506 sets TextAlignment, and takes an integer "
              "from 0 to 8"},
             {square + " LineColor=0xff0000ff\nclick 2 2.5\nformat 1508 0xff0000",
              "script:3: \"0xff0000\" is not a colour of all eight digits. The format tool 1508 sets LineColor, and "
              "takes a colour, 0xRRGGBBAA"},
         }) {
        LoadSheet("");
        EXPECT_EQ(HostErrorOf(script), message);
        EXPECT_EQ(Saved("FormatProperty", "Type"), script.find("click") == std::string::npos ? "(none)" : "50008")
            << script;
    }
    // The ends of the ranges are taken.
    LoadSheet("");
    // 8 and 4 are the upper ends of 0 to 8 and 1 to 4. The colour shows that it is the count of
    // eight digits that matters, and that a value of zero is taken like another.
    Run(square + " TextAlignment=8 LinePattern=4 LineColor=0x00000000");
    // The markup must really be there, as a command that is silently dropped would give no error
    // text to compare.
    EXPECT_EQ(Markups().size(), 1U);
}

// A document starts with a sheet of its own. The first sheet statement replaces it as long as it
// is untouched, and adds a second one behind it otherwise.
TEST_F(Scripts, GiveTheStartingSheetUpToTheFirstNewOneWhileNothingWasDoneToIt)
{
    // The sheet is saved and loaded again within the script, so the checks below see what the file
    // holds and not just what was in memory.
    Run(R"(sheet "N1" 17 11
do CreateRectangleCmd 1=1 2="N1" 3=0 4=2.0 5=2.0 6=3.0 7=3.0 8=0.0
save "n.xml"
load "n.xml")");
    // Stops the test here if the rectangle is missing, since the sheet's name and count would then
    // say little.
    ASSERT_EQ(Markups().size(), 1U);
    EXPECT_EQ(Sheet().Name(), u"N1");
    // One sheet and not two: the starting sheet gave way to N1 instead of staying in front of it.
    EXPECT_EQ(Viewer().workspace.Open().sheets.size(), 1U);

    // A load of no sheets starts anew. A starting sheet that has been used in any way stays first.
    host::ReplaceFile("empty.xml", R"(<Markups Version="4.1"/>)");
    // Each entry is one way to use the starting sheet: a command, a drawn line, a setting, naming
    // the sheet itself, and a command that is undone at once. The last one shows that an undo does
    // not make the sheet unused again.
    for (const std::string& use : {std::string(kSquare), std::string("line 1 1 2 2"), std::string("set scale 1 2"),
                                   std::string("sheet \"A1\" 17 11"), std::string(kSquare) + "\nundo"}) {
        // The empty document is loaded first in each round, so that every use meets an untouched
        // starting sheet and not the two sheets of the round before.
        Run("load \"empty.xml\"\n" + use + "\nsheet \"B1\"");
        Reload();
        // Ends the test at the first use that fails, with that use in the message.
        ASSERT_EQ(Viewer().workspace.Open().sheets.size(), 2U) << use;
        EXPECT_EQ(Sheet().Name(), u"A1") << use;
    }
    // Here nothing happens between the load and the first sheet statement, so B1 takes the place
    // of the starting sheet. The A1 asked for afterwards is a new sheet and comes second, which is
    // why B1 is the name read below.
    Run("load \"empty.xml\"\nsheet \"B1\"\nsheet \"A1\"");
    EXPECT_EQ(Saved("Sheet", "Name"), "B1");
}

// Tries the limit from both sides: 1000 levels pass, and one more is refused.
TEST_F(Scripts, NestGroupsAsDeepAsTheHostCanTake)
{
    std::string deep;
    for (int level = 0; level < 1000; ++level)
        deep += "group\n";
    // The only command sits in the innermost group, so its effect has to come out through all the
    // levels.
    deep += std::string(kSquare) + "\n";
    for (int level = 0; level < 1000; ++level)
        deep += "end\n";
    // Undo and redo have to get through the full depth as well. After the pair, the square must be
    // back.
    EXPECT_EQ(HostErrorOf(deep + "undo\nredo"), "(no error)");
    EXPECT_EQ(Markups().size(), 1U);

    // Clears the square and the history of the first half, so that the checks for nothing at the
    // end hold.
    LoadSheet("");
    EXPECT_EQ(HostErrorOf("group\n" + deep + "end"), "script:1001: groups nest at most 1000 deep");
    EXPECT_TRUE(Markups().empty());
    // The thousand groups that were already open when the script stopped must not leave a step to
    // undo.
    EXPECT_EQ(Viewer().workspace.History().UndoSteps(), 0U);
}

TEST_F(Scripts, ReadStampsAndDocumentsOnlyUpToTheirLimits)
{
    // A sparse file says its size at once, and an endless one is read only that far.
    const int sparse = open("sparse", O_CREAT | O_WRONLY, 0644);
    // 2 shifted by 30 is 2 GiB, above both limits of 1 MiB and 256 MiB. The 64-bit type is needed
    // because that value does not fit an int of 32 bits. Growing the file this way writes no data.
    ASSERT_EQ(ftruncate(sparse, std::int64_t{2} << 30), 0);
    close(sparse);
    // /dev/zero reports no useful size and never ends, so a check of the size alone would let it
    // through and the read would go on without end. The limit has to hold while reading too.
    for (const auto& [script, message] : std::vector<std::pair<std::string, std::string>>{
             {R"(stamp "z" "/dev/zero")", "\"/dev/zero\" is larger than 1 MiB, the most that a stamp stream holds"},
             {R"(stamp "z" "sparse")", "\"sparse\" is larger than 1 MiB, the most that a stamp stream holds"},
             {R"(load "/dev/zero")", "\"/dev/zero\" is larger than 256 MiB, the most that a document holds"},
             {R"(load "sparse")", "\"sparse\" is larger than 256 MiB, the most that a document holds"},
         })
        EXPECT_EQ(ErrorOf(script), "script:1: " + message);

    // The first line has 15 characters with its line end, and "\nend\n" has 5. With 2^20 - 20
    // blanks between them the file is exactly 1 MiB, the largest size allowed.
    host::ReplaceFile("full", "symbol 0 0 1 1\n" + std::string((1 << 20) - 20, ' ') + "\nend\n");
    // Only the size is in question here, so the check leaves open whether the stream is taken or
    // refused for something else.
    EXPECT_THAT(ErrorOf(R"(stamp "z" "full")"), Not(HasSubstr("larger than")));
    // One blank more than before, so the file is one byte above 1 MiB.
    host::ReplaceFile("over", "symbol 0 0 1 1\n" + std::string((1 << 20) - 19, ' ') + "\nend\n");
    EXPECT_THAT(ErrorOf(R"(stamp "y" "over")"), HasSubstr("larger than 1 MiB"));
}

TEST_F(Scripts, SayWhatMayFollowAStatementThatEndsTooEarly)
{
    // Pairs a statement that ends too early with the same one given an unknown word: both answers
    // list what is possible. The messages are compared by their beginning, so a longer list of
    // words still passes as long as its start stays the same.
    for (const auto& [script, message] : std::vector<std::pair<std::string, std::string>>{
             {"print", "the line ends too early: print takes classes, markups, drawing, selection, menu, snap"},
             {"print colours", "there is no \"colours\" to print: print takes classes, markups, drawing,"},
             {"menu", "the line ends too early: menu takes delete, select-all, copy, cut, paste, undo, redo, lock, "
                      "add-leader, remove-leader"},
             {"menu open", "the menu has no item \"open\": menu takes delete, select-all,"},
             {"set", "the line ends too early: set takes shift, snap, zoom, decimal-separator, registry, scale,"},
             {"set colour on", "there is no setting \"colour\": set takes shift, snap,"},
             {"print drawing 5", "\"5\" is not from 0 to 2: a drawing is that of overlay 0, the markups, 1, drag "
                                 "clones and highlights, or 2, the grips"},
         })
        EXPECT_THAT(ErrorOf(script), StartsWith("script:1: " + message));
}

TEST_F(Scripts, RefuseSettingsOutsideTheRangesOfTheLibrary)
{
    // This text is shared by the messages on display units and drawing units. Only the display
    // unit adds -1 to it.
    const std::string units = "1 inch, 2 foot, 3 feet and decimal inches, 4 yard, 5 mile, 6 mm, 7 cm, 8 m, 9 km, 10 "
                              "point, 11 twip, 12 feet and fractional inches, 0 unknown";
    const std::string scale = " is not above 0: a scale is a length on paper in inches and the length in drawing "
                              "units that it stands for, both above 0";
    // The two bounds are the smallest normal and the largest finite double.
    const std::string ratio = " is out of range: the length in drawing units over the length on paper is from "
                              "2.2250738585072014e-308 to 1.7976931348623157e+308";
    // Keeps the whole saved document from before the loop, to compare after each refused setting.
    const std::string saved = Saved();
    // Each length may be above 0 and their ratio still be unusable: 1e300 to 1e-300 gives 1e-600,
    // which becomes zero, and the reverse overflows. 1 to 1e-320 gives a ratio that is not zero
    // but below the smallest normal double, and is refused too.
    for (const auto& [script, message] : std::vector<std::pair<std::string, std::string>>{
             {"set scale 0 12", "\"0\"" + scale},
             {"set scale 1 0", "\"0\"" + scale},
             {"set scale 1 -2.5", "\"-2.5\"" + scale},
             {"set scale 1e300 1e-300", "the scale \"1e300\" to \"1e-300\"" + ratio},
             {"set scale 1e-300 1e300", "the scale \"1e-300\" to \"1e300\"" + ratio},
             {"set scale 1 1e-320", "the scale \"1\" to \"1e-320\"" + ratio},
             {"set scale 1e-320 1", "the scale \"1e-320\" to \"1\"" + ratio},
             {"set display-unit 42", "\"42\" is not from -1 to 12: a display unit is " + units
                                         + ", or -1 for the "
                                           "drawing's"},
             {"set drawing-unit -7", "\"-7\" is not from 0 to 12: a drawing unit is " + units},
             {"set drawing-unit -1", "\"-1\" is not from 0 to 12: a drawing unit is " + units},
             {"set fraction-precision 11", "\"11\" is not from 0 to 10: a fraction precision p gives inches in steps "
                                           "of 1 / 2^(p - 1), and 0 gives 32nds"},
             {"set decimal-separator \"ab\"", "\"ab\" cannot be a decimal separator, which is one character other "
                                              "than a digit, \"|\", \"-\", \"+\" and \"E\""},
         }) {
        EXPECT_EQ(ErrorOf(script), "script:1: " + message);
        // Comparing the whole document catches a setting that was stored before its range was
        // checked.
        EXPECT_EQ(Saved(), saved) << script;
    }

    // The ends of the ranges are taken, and saved.
    Run("set scale 0.5 12\nset display-unit -1\nset drawing-unit 0\nset fraction-precision 10\n"
        "set decimal-separator \",\"");
    // Loads the document again, so the values below are those that survived saving, such as the
    // display unit -1 and the precision 10, which by the rule above means steps of 1/512 inch.
    Reload();
    EXPECT_EQ(Saved("Sheet", "DisplayUnit"), "-1");
    EXPECT_EQ(Saved("Sheet", "DrawingUnit"), "0");
    EXPECT_EQ(Saved("Sheet", "FractionPrecision"), "10");
    // Now the other ends: 12 for both units, and 0 for the precision.
    Run("set display-unit 12\nset drawing-unit 12\nset fraction-precision 0");
    EXPECT_EQ(Saved("Sheet", "DisplayUnit"), "12");
}

/// A format tool that a markup does not take says what a markup of that kind and shape is to be created with for it to
/// work, as the library tells, or that no such markup takes it. Whatever the host advises, followed, makes the tool
/// work; and a tool said to be left out is refused though the markup is created with its property.
TEST_F(Scripts, AdviseOnFormatToolsOnlyWhatMakesThemWork)
{
    // One of the rows makes a stamp from this file, so it has to exist before the loop.
    host::ReplaceFile("s.stamp", "symbol 0 0 2 0.8\npolyline 0 0 2 0 2 0.8\nend\n");
    const std::string cloud =
        R"(do CreateRectangleCmd 1=1 2="A1" 3=0 122="Rectangle Cloud" 26=1 4=2.0 5=2.0 6=5.0 7=4.0 8=0.0)";
    // Only the shape takes the properties, at the % sign. It gets the id 1 and joins the text 6
    // and the polyline 7 into a callout.
    const std::string callout = R"(group
        do CreateTagCmd 1=6 2="A1" 3=0 24=1 21=1.0 22=3.0 23=5.0
        do CreatePolyline2DCmd 21=7 22=0 23="A1" 35=1 24=[3.5 5 4 5 6 3]
        do CreateShapeCmd 21=1 22=0 23="A1" 30=1s 25=6 26=7 %
        end)";
    const std::string open = R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 122="Polyline" 24=[6 1 9 1 9 3] %)";
    // Differs from the open polyline only in the fourth point, which repeats the first, 6 1. That
    // changes the advice: the open one takes an arrowhead tool but no fill, the closed one a fill
    // but no arrowhead.
    const std::string closed = R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 122="Polyline" 24=[6 1 9 1 9 3 6 1] %)";
    // With 30=true the text is a markup. The last row of the table writes the command out again
    // without it, to get a text that is none.
    const std::string text = R"(do CreateTextCmd 1=1 2="A1" 3=0 30=true 21=2.0 22=2.0 23=1.0 25=0.5 27=text("D4") %)";
    const std::string line = R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 122="Line" 24=[6 1 9 1] %)";
    // The value that a script gives each property when the advice says VALUE.
    const std::map<std::string, std::string> values = {
        {"LineColor", "0x000000ff"}, {"FillColor", "0xffffffff"}, {"TextColor", "0x000000ff"},
        {"LinePattern", "1"},        {"LineWeight", "1.0"},       {"NoFill", "false"},
        {"NoBorder", "false"},       {"EndArrowStyle", "0"},      {"StartArrowStyle", "0"},
    };
    constexpr char kLeftOut[] = "left out";
    // One row: a markup, how to select it, the tool to use on it, and the answer expected when it
    // was created without the property.
    struct Case
    {
        std::string markup; ///< with a % where the properties go
        // The point to click, which has to hit the markup. Further statements may follow after a
        // line end, as in the row that also locks the text.
        std::string click;
        // The tool's number, followed by its value if it takes one.
        std::string tool;
        std::string advice; ///< what the host says to create it with, or that the kind and shape leave it out
    };
    for (const Case& test : std::vector<Case>{
             {R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 31=4 32=true 24=[6 1 9 1 9 3 6 3] %)", "7 2",
              "1508 0xff0000ff", "LineColor=VALUE"},
             {cloud + " %", "2 3", "21011", "LinePattern=VALUE"},
             {cloud + " %", "2 3", "1507 0xff0000ff", "TextColor=VALUE"},
             {cloud + " %", "2 3", "1509 0xff0000ff", "FillColor=VALUE"},
             {callout, "5 4", "1508 0xff0000ff", "LineColor=VALUE"},
             {callout, "5 4", "1513 true", "NoFill=VALUE"},
             {"stamp \"s\" \"s.stamp\"\n" + std::string(R"(do CreateCustomStampCmd 21=1 22=0 23="A1" 29="s" 25=5.0 )")
                  + "26=5.0 %",
              "5 4.6", "1508 0xff0000ff", "LineColor=VALUE"},
             {R"(do CreateRectangleCmd 1=1 2="A1" 3=0 122="Rectangle" 4=2.0 5=2.0 6=5.0 7=4.0 8=0.0 %)", "2 3",
              "1507 0xff0000ff", "TextColor=VALUE"},
             {R"(do CreateEllipse2DCmd 1=1 2="A1" 3=0 21=5.0 22=5.0 23=2.0 24=1.0 8=0.0 %)", "5 6", "1507 0xff0000ff",
              "TextColor=VALUE"},
             {open, "7 1", "1509 0xff0000ff", kLeftOut},
             {open, "7 1", "1513 true", kLeftOut},
             {open, "7 1", "1514 true", kLeftOut},
             {open, "7 1", "21033", "StartArrowStyle=VALUE"},
             {closed, "7 1", "21033", kLeftOut},
             {closed, "7 1", "21053", kLeftOut},
             {closed, "7 1", "1508 0xff0000ff", "LineColor=VALUE NoBorder=false"},
             {closed, "7 1", "1509 0xff0000ff", "FillColor=VALUE"},
             {text, "2.5 2.2", "1508 0xff0000ff", "LineColor=VALUE NoBorder=false"},
             {text, "2.5 2.2", "10015", "LineWeight=VALUE NoBorder=false"},
             {text, "2.5 2.2", "21011", "LinePattern=VALUE NoBorder=false"},
             {line, "7 1", "21053", "EndArrowStyle=VALUE"},
             // A text that is no markup has no record, and takes no tool whatever it is made with.
             {R"(do CreateTextCmd 1=1 2="A1" 3=0 21=2.0 22=2.0 23=1.0 25=0.5 27=text("D4") %)", "2.5 2.2\nmenu lock",
              "1508 0xff0000ff", kLeftOut},
         }) {
        // Takes the property's name from the advice, up to the first equals sign: "LineColor=VALUE
        // NoBorder=false" gives LineColor. An advice of "left out" names none.
        const std::string name = test.advice == kLeftOut ? "" : test.advice.substr(0, test.advice.find('='));
        // Builds the full script: the markup with the given properties in place of its %, then the
        // click, then the tool. Each row's markup must hold a %, as the replacement throws when
        // none is found.
        const auto made = [&](const std::string& with) {
            std::string script = test.markup;
            return script.replace(script.find('%'), 1, with) + "\nclick " + test.click + "\nformat " + test.tool;
        };
        LoadSheet("");
        // Created without any property, the markup must refuse the tool. What the refusal says
        // decides how the rest of the round goes.
        const std::string refusal = ErrorOf(made(""));
        if (test.advice == kLeftOut) {
            EXPECT_THAT(refusal, EndsWith("the format tools leave it out for a markup of that kind and shape"))
                << test.markup << "\n"
                << test.tool;
            // Not even a markup made with the property takes it.
            const std::string property = refusal.substr(refusal.find("takes ") + 6);
            // The row itself does not name the property when the advice is "left out", so it is
            // read from the refusal, between "takes " and the colon. It must then be a key of the
            // table of values, or the lookup throws.
            const std::string given = property.substr(0, property.find(':'));
            LoadSheet("");
            // The refusal must be the same word for word although the property is now given, which
            // proves that the kind and shape rule it out and not a missing parameter.
            EXPECT_EQ(ErrorOf(made(given + "=" + values.at(given))), refusal) << test.markup;
            continue;
        }
        EXPECT_THAT(refusal, EndsWith("no selected markup takes " + name + ": a markup keeps only the format "
                                      + "properties that it was created with, and one of that kind and shape takes "
                                      + "the tool when it is created with " + test.advice
                                      + " among the create command's parameters"))
            << test.markup << "\n"
            << test.tool;
        // The advice, followed, makes the tool work.
        std::string followed = test.advice;
        // Puts the value in for the placeholder, so that "LineColor=VALUE NoBorder=false" becomes
        // "LineColor=0x000000ff NoBorder=false". The search starts from the front each time, so a
        // value must not contain the placeholder itself.
        for (std::size_t at; (at = followed.find("VALUE")) != std::string::npos;)
            followed.replace(at, 5, values.at(name));
        // The markup without the property still has the id 1, so the sheet is cleared before it is
        // created again.
        LoadSheet("");
        EXPECT_EQ(HostErrorOf(made(followed)), "(no error)") << test.markup << "\n" << test.tool;
    }
}

// Checks that the message points to the exact line or value that could not be read, and quotes it
// as it was written.
TEST_F(Scripts, NameWhatTheyCannotRead)
{
    // Fails on its second line, and the message has to count lines within the stamp file, apart
    // from the script's own line number.
    host::ReplaceFile("colur.stamp", "symbol 0 0 2 0.8\ncolur 20 130 60 255\nend\n");
    host::ReplaceFile("head.stamp", "sym 0 0 2 0.8\nend\n");
    // The stream lacks its "end" and closes with a carriage return and line feed. The answer must
    // be about the missing end, not about the colour line.
    host::ReplaceFile("short.stamp", "symbol 0 0 2 0.8\ncolour 20 130 60 255\r\n");
    const std::string square = std::string(kSquare) + " LineColor=0xff0000ff\nclick 2 2.5\n";
    for (const auto& [script, message] : std::vector<std::pair<std::string, std::string>>{
             {R"(stamp "c" "colur.stamp")",
              "1: \"colur.stamp\" is not a stamp stream: line 2, \"colur 20 130 60 255\", cannot be read"},
             {R"(stamp "c" "head.stamp")", "1: \"head.stamp\" is not a stamp stream: line 1, \"sym 0 0 2 0.8\", cannot "
                                           "be read"},
             {R"(stamp "c" "short.stamp")",
              "1: \"short.stamp\" is not a stamp stream: it ends without its line \"end\""},
             // What was written as a string is quoted once; a quote inside a string gets its backslash.
             {square + R"(format 1508 "red")",
              "3: \"red\" makes no sense here. The format tool 1508 sets LineColor, and takes a colour, 0xRRGGBBAA"},
             {R"(sheet "A1" 17 11 "x")", "1: \"x\" is too much"},
             {R"(sheet "A1" "x")", "1: \"x\" makes no sense here"},
             {R"(print drawing [1])", "1: \"[1]\" makes no sense here: a drawing is that of overlay 0, the markups, "
                                      "1, drag clones and highlights, or 2, the grips"},
             {R"(do MoveCmd 1=1 4="\"B7\"" 2=1.0 3=0.0)",
              "1: MoveCmd changed nothing: parameter 4 names no sheet: there is no sheet \"\\\"B7\\\"\""},
             {R"(render "x.gif")", "1: a picture's name must end in .png, .svg or .pdf"},
         })
        EXPECT_EQ(HostErrorOf(script), "script:" + message);
}

/// A message quotes what it was given on one line, its control characters escaped, and cut to a bounded length.
TEST_F(Scripts, QuoteOnOneLineEscapedAndBounded)
{
    // The length of 31 is given because the text holds a zero character: 17 for the first line, 10
    // for the second and 4 for the last. Without it the string would end after "co".
    host::ReplaceFile("nul.stamp", std::string("symbol 0 0 2 0.8\nco\0lur 20\nend\n", 31));
    const std::string rectangle = R"(do CreateRectangleCmd 1=1 2="%" 3=0 4=2.0 5=2.0 6=3.0 7=3.0 8=0.0)";
    // Puts a name into the command as the script writes it, so escapes in the name are left for
    // the host to read.
    const auto onSheet = [&](const std::string& name) {
        std::string script = rectangle;
        return script.replace(script.find('%'), 1, name);
    };
    const std::string noSheet = "1: CreateRectangleCmd changed nothing: parameter 2 names no sheet: there is no sheet ";
    // Writes an array of as many ones, each followed by a blank. With the brackets that is twice
    // the count plus 2 characters, so 100000 ones make 200002.
    const auto numbers = [](std::size_t count) {
        std::string written = "[";
        for (std::size_t i = 0; i < count; ++i)
            written += "1 ";
        return written + "]";
    };
    // The first 200 of the 200,002 characters of "[1 1 ... 1 ]".
    const std::string cutNumbers = "1: \"" + numbers(100000).substr(0, 200) + "\"... (200002 characters)";
    // The sheet name with escapes is read by the host into real control characters, and the
    // message has to turn them back into escapes. The long name has a million characters, of which
    // 200 are quoted and the full count is told.
    for (const auto& [script, message] : std::vector<std::pair<std::string, std::string>>{
             {R"(stamp "c" "nul.stamp")",
              "1: \"nul.stamp\" is not a stamp stream: line 2, \"co\\u0000lur 20\", cannot be read"},
             {onSheet(R"(B\u0000\n7\u001b[31m)"), noSheet + R"("B\u0000\n7\u001b[31m")"},
             {onSheet(std::string(1000000, 'B')),
              noSheet + "\"" + std::string(200, 'B') + "\"... (1000000 characters)"},
             {"format 1508 " + numbers(100000),
              cutNumbers + " makes no sense here. The format tool 1508 sets LineColor, and takes a colour, 0xRRGGBBAA"},
             {"set zoom " + numbers(100000), cutNumbers + " makes no sense here"},
             {"format 1508 0XFF0000FF",
              "1: \"0XFF0000FF\" is not a colour, which is written 0x and its eight digits, as 0xff0000ff. The format "
              "tool 1508 sets LineColor, and takes a colour, 0xRRGGBBAA"},
         }) {
        const std::string error = HostErrorOf(script);
        // On a failure only the first 100 characters of the script are printed, since some rows
        // are hundreds of thousands of characters long.
        EXPECT_EQ(error, "script:" + message) << script.substr(0, 100);
        // The count of 4 makes the zero character part of the set searched for; without it the set
        // would end before it. No line end, escape or zero character may reach the message raw.
        EXPECT_EQ(error.find_first_of(std::string("\n\r\x1b\0", 4)), std::string::npos);
    }

    // An extension in upper case names the same kind of picture.
    Run(std::string(kSquare) + "\nrender \"X.PNG\"\nrender \"x.Svg\"");
    // The file's first bytes are the signature of a PNG, so this checks the kind of picture
    // written and not just that a file of that name exists.
    EXPECT_TRUE(host::ReadFile("X.PNG").starts_with("\x89PNG"));
    EXPECT_THAT(host::ReadFile("x.Svg"), HasSubstr("<svg"));
}

} // namespace
} // namespace vexal
