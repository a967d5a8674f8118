#include "host/files/files.h"
#include "support/review.h"

#include <fcntl.h>
#include <unistd.h>

namespace vexal {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view kSquare = R"(do CreateRectangleCmd 1=1 2="A1" 3=0 4=2.0 5=2.0 6=3.0 7=3.0 8=0.0)";

using Scripts = Review;

TEST_F(Scripts, StopAtTheLineOfACommandThatChangedNothing)
{
    const std::string square(kSquare);
    const std::string later = R"(do CreateRectangleCmd 1=9 2="A1" 3=0 4=5.0 5=5.0 6=6.0 7=6.0 8=0.0)";
    for (const auto& [script, line] : std::vector<std::pair<std::string, int>>{
             // An integer where a double is wanted, a sheet that is not there, an id that is taken.
             {square + "\n" + R"(do CreateRectangleCmd 1=2 2="A1" 3=0 4=1 5=2.0 6=3.0 7=3.0 8=0.0)", 2},
             {square + "\n" + R"(do MoveCmd 1=1 4="A1" 2=1 3=0.0)", 2},
             {square + "\n" + R"(do CreateRectangleCmd 1=2 2="B9" 3=0 4=5.0 5=2.0 6=3.0 7=3.0 8=0.0)", 2},
             {square + "\n" + square, 2},
             // In a group, the line of the command that made nothing, once the group has run.
             {"group\n" + square + "\ngroup\n" + R"(do MoveCmd 1=7 4="A1" 2=1.0 3=0.0)" + "\nend\nend", 4},
         }) {
        LoadSheet("");
        EXPECT_THAT(HostErrorOf(script + "\n" + later),
                    StartsWith("script:" + std::to_string(line) + ": "
                               + (script.find("MoveCmd") != std::string::npos ? "MoveCmd" : "CreateRectangleCmd")
                               + " changed nothing. Check that each parameter has the type that docs/commands.md "
                                 "gives it (2.0, not 2, for a double), that the sheet and the markups that it names "
                                 "are there, and that a new markup's id is free"))
            << script;
        for (const Json& markup : Markups())
            EXPECT_NE(markup["id"], 9) << "a later line ran\n" << script;
    }

    LoadSheet("");
    EXPECT_EQ(HostErrorOf("angle 1 2 2 3.5 2.9 0 60\nangle 1 2 2 3.5 2.9 0 60"),
              "script:2: CreateMeasureAngleCmd2D changed nothing. Check that each parameter has the type that "
              "docs/commands.md gives it (2.0, not 2, for a double), that the sheet and the markups that it names "
              "are there, and that a new markup's id is free");

    // Where more than the parameters can keep a command from acting, the host says what.
    for (const auto& [script, why] : std::initializer_list<std::pair<std::string, std::string>>{
             {R"(do CreateEllipse2DCmd 1=1 2="A1" 3=0 21=5.0 22=5.0 23=1.0 24=0.5 8=0.0
                 do CreateShapeCmd 21=10 22=0 23="A1" 30=3s 24=1)",
              "A callout takes no ellipse, stamp or angle as a part, nor a part of another callout"},
             {R"(group
                 do CreateTagCmd 1=6 2="A1" 3=0 24=1 21=1.0 22=3.0 23=15.0
                 do CreatePolyline2DCmd 21=7 22=0 23="A1" 35=1 24=[3.5 15 4 15 6 13]
                 do CreateShapeCmd 21=9 22=0 23="A1" 30=1s 25=6 26=7
                 end
                 do RemoveLeaderCmd 21=7 22=2 23="A1" 24=9 26=[3.5 15 4 15 6 13])",
              "A leader is taken away only on a level that its undo can draw it on again"},
             {R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1.0 1.0 4.0 1.0] 31=2 32=true
                 do UpdateMetaDataCmd 1=1 2="A1" 100="Lable" 101="Door")",
              "Its field 100 is one of Author, Label, Modified, Name, Notes, Status, _Version and _view"},
         }) {
        LoadSheet("");
        EXPECT_THAT(HostErrorOf(script), EndsWith("a new markup's id is free. " + why)) << script;
    }

    // Commands that act, and chatter that need not, pass.
    LoadSheet("");
    EXPECT_EQ(HostErrorOf(square + R"( 122="Rectangle")" + "\n" + R"(do MoveCmd 1=1 4="A1" 2=0.5 3=0.0)" + "\n"
                          + R"(do UpdateMetaDataCmd 1=1 2="A1" 100="Name" 101="Door")" + "\ngroup\nend\n"
                          + "do IgnoreUpdateCommand\nangle 2 2 2 3.5 2.9 0 60"),
              "(no error)");
}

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
    Run(square + " TextAlignment=8 LinePattern=4 LineColor=0x00000000");
    EXPECT_EQ(Markups().size(), 1U);
}

TEST_F(Scripts, GiveTheStartingSheetUpToTheFirstNewOneWhileNothingWasDoneToIt)
{
    Run(R"(sheet "N1" 17 11
do CreateRectangleCmd 1=1 2="N1" 3=0 4=2.0 5=2.0 6=3.0 7=3.0 8=0.0
save "n.xml"
load "n.xml")");
    ASSERT_EQ(Markups().size(), 1U);
    EXPECT_EQ(Sheet().Name(), u"N1");
    EXPECT_EQ(Viewer().workspace.Open().sheets.size(), 1U);

    // A load of no sheets starts anew. A starting sheet that has been used in any way stays first.
    host::ReplaceFile("empty.xml", R"(<Markups Version="4.1"/>)");
    for (const std::string& use : {std::string(kSquare), std::string("line 1 1 2 2"), std::string("set scale 1 2"),
                                   std::string("sheet \"A1\" 17 11"), std::string(kSquare) + "\nundo"}) {
        Run("load \"empty.xml\"\n" + use + "\nsheet \"B1\"");
        Reload();
        ASSERT_EQ(Viewer().workspace.Open().sheets.size(), 2U) << use;
        EXPECT_EQ(Sheet().Name(), u"A1") << use;
    }
    Run("load \"empty.xml\"\nsheet \"B1\"\nsheet \"A1\"");
    EXPECT_EQ(Saved("Sheet", "Name"), "B1");
}

TEST_F(Scripts, NestGroupsAsDeepAsTheHostCanTake)
{
    std::string deep;
    for (int level = 0; level < 1000; ++level)
        deep += "group\n";
    deep += std::string(kSquare) + "\n";
    for (int level = 0; level < 1000; ++level)
        deep += "end\n";
    EXPECT_EQ(HostErrorOf(deep + "undo\nredo"), "(no error)");
    EXPECT_EQ(Markups().size(), 1U);

    LoadSheet("");
    EXPECT_EQ(HostErrorOf("group\n" + deep + "end"), "script:1001: groups nest at most 1000 deep");
    EXPECT_TRUE(Markups().empty());
    EXPECT_EQ(Viewer().workspace.History().UndoSteps(), 0U);
}

TEST_F(Scripts, ReadStampsAndDocumentsOnlyUpToTheirLimits)
{
    // A sparse file says its size at once, and an endless one is read only that far.
    const int sparse = open("sparse", O_CREAT | O_WRONLY, 0644);
    ASSERT_EQ(ftruncate(sparse, std::int64_t{2} << 30), 0);
    close(sparse);
    for (const auto& [script, message] : std::vector<std::pair<std::string, std::string>>{
             {R"(stamp "z" "/dev/zero")", "\"/dev/zero\" is larger than 1 MiB, the most that a stamp stream holds"},
             {R"(stamp "z" "sparse")", "\"sparse\" is larger than 1 MiB, the most that a stamp stream holds"},
             {R"(load "/dev/zero")", "\"/dev/zero\" is larger than 256 MiB, the most that a document holds"},
             {R"(load "sparse")", "\"sparse\" is larger than 256 MiB, the most that a document holds"},
         })
        EXPECT_EQ(ErrorOf(script), "script:1: " + message);

    host::ReplaceFile("full", "symbol 0 0 1 1\n" + std::string((1 << 20) - 20, ' ') + "\nend\n");
    EXPECT_THAT(ErrorOf(R"(stamp "z" "full")"), Not(HasSubstr("larger than")));
    host::ReplaceFile("over", "symbol 0 0 1 1\n" + std::string((1 << 20) - 19, ' ') + "\nend\n");
    EXPECT_THAT(ErrorOf(R"(stamp "y" "over")"), HasSubstr("larger than 1 MiB"));
}

TEST_F(Scripts, SayWhatMayFollowAStatementThatEndsTooEarly)
{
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

} // namespace
} // namespace vexal
