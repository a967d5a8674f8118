/*
 * Drives callouts, shapes assembled from a body, leaders, a target and a text, through script
 * commands, and checks what is then saved, listed and drawn. The constants are `do` lines that
 * make parts under fixed ids; they run before kAssemble, whose line a test finishes with the kind
 * and the ids of the parts. Many tests keep Saved(), Element() or Ops() as a reference, run an
 * edit, an undo, a delete or a reload, and expect the same string again. Refused commands are
 * checked in the same way, and RefusalOf() also reads the reason from the command object.
 */
#include "framework/model/model_access.h"
#include "host/editing/commands.h"
#include "host/files/files.h"
#include "host/script/words.h"
#include "interfaces/classes.h"
#include "interfaces/command_refusal.h"
#include "interfaces/polyline.h"
#include "interfaces/shape.h"
#include "platform/com/activation.h"
#include "support/review.h"

namespace vexal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The parts: leader 11, body 12 about (5, 5), target 13 about (10, 3), and text 14.
const std::string kLeader = R"(do CreatePolyline2DCmd 21=11 22=0 23="A1" 24=[6 5 6.25 5 9 3] 35=1)"
                            "\n";
// Shares the id 12 with the circle and the triangle, so a script takes one of the three. The
// corners (4, 4.5) and (6, 5.5) put the middle at (5, 5), and the right edge at x = 6, where
// kLeader starts.
const std::string kRectangle = R"(do CreateRectangleCmd 1=12 3=0 2="A1" 4=4.0 5=4.5 6=6.0 7=5.5 8=0.0)"
                               "\n";
// The box is taller than wide, 4 to 6 by 3.5 to 6.5. The saved element has Width 2 about (5, 5),
// so the width comes from the horizontal extent.
const std::string kCircle = R"(do CreateTagCmd 1=12 3=0 2="A1" 24=1 4=4.0 5=3.5 6=6.0 7=6.5 8=0.0)"
                            "\n";
const std::string kTriangle = R"(do CreateTagCmd 1=12 3=0 2="A1" 24=3 21=2.0 22=5.0 23=5.0)"
                              "\n";
// Shares the id 13 with kPolycloud, so a script takes one of the two. The box from (9, 2) to (11,
// 4) has its left edge at x = 9, where kLeader ends at (9, 3).
const std::string kCloud = R"(do CreateRectangleCmd 1=13 3=0 2="A1" 26=1 4=9.0 5=2.0 6=11.0 7=4.0 8=0.0)"
                           "\n";
// The first point, (9, 3), is repeated at the end, which closes the outline.
const std::string kPolycloud = R"(do CreatePolyline2DCmd 21=13 22=0 23="A1" 24=[9 3 11 2 11 4 9 3] 25=1 35=2)"
                               "\n";
const std::string kText = R"(do CreateTextCmd 1=14 3=0 2="A1" 21=4.5 22=4.8 23=1.0 25=0.4 27=text("Door"))"
                          "\n";
// Ends in a space and not in a line end, because the callers append the kind and the part ids to
// this same line. The colour is given here and not in the parts' own lines, so a part drawn in
// ff0000ff has taken it from the callout.
const std::string kAssemble = R"(do CreateShapeCmd 21=10 22=0 23="A1" LineColor=0xff0000ff )";

// Gives the callout 10 one more leader under the id given. The points are pairs of x and y
// separated by spaces. The line end lets further lines, such as "undo", be appended directly.
std::string AddLeader(int id, const std::string& points)
{
    return R"(do AddLeaderCmd 24=10 22=0 23="A1" 21=)" + std::to_string(id) + " 26=[" + points + "]\n";
}

/// Why a command changed nothing, as it notes it itself.
struct Refusal
{
    CommandCause cause = CommandCause_None;
    ParamId param = 0;
    std::string detail;

    // Compares the detail as well as the cause and the parameter, so an expected refusal has to
    // repeat the wording of the command exactly.
    bool operator==(const Refusal&) const = default;
    // GoogleTest finds this operator by the type of its argument and prints a refusal with it when
    // a comparison fails, instead of the bytes of the struct.
    friend std::ostream& operator<<(std::ostream& out, const Refusal& refusal)
    {
        return out << "cause " << refusal.cause << " of " << refusal.param << ": " << refusal.detail;
    }
};

// The helpers below assume that the callout has the id 10, as kAssemble gives it, or that it is
// the first shape in the file. Tests that load a file or build other ids look their callouts and
// leaders up themselves.
class Callout : public Review
{
protected:
    /// Transmits the command of a script's `do` line, and answers what stopped it.
    Refusal RefusalOf(std::string_view line)
    {
        // The line has to start with `do`, as the first word is dropped unread. The second
        // completes the program id, so "do RemoveLeaderCmd 21=7" asks for
        // VexalGeometry.RemoveLeaderCmd, and the rest is read as its parameters.
        host::Words words(line);
        words.Word();
        const String progId = u"VexalGeometry." + FromUtf8(words.Word());
        const auto command = host::NewCommand(progId, words.Params());
        // Transmitted here and not through Run(), so that the command object stays at hand. The
        // cause is asked for afterwards, as the command notes it while it is carried out.
        Viewer().Transmit(command);
        Refusal refusal;
        Bstr detail;
        Query<ICommandRefusal>(command)->GetCause(&refusal.cause, &refusal.param, detail.Out());
        refusal.detail = ToUtf8(detail.View());
        return refusal;
    }

    /// A circle with a leader and no text.
    void CreateCircleCallout(const std::string& more = "")
    {
        // The extra parameters land on the line of the CreateShapeCmd, after a space. They must
        // therefore be parameters of that command, unless they begin with a line end.
        Run(kLeader + kCircle + kAssemble + "30=1s 25=12 26=11 " + more);
    }

    /// The callout's element without its record, to which loading may add a name.
    std::string Element()
    {
        // Cuts from the first opening tag up to the closing tag, which is left off; a caller that
        // wants to load the element again has to add it. With no shape in the file the search
        // finds nothing, and substr throws std::out_of_range.
        const std::string xml = Saved();
        const std::size_t start = xml.find("<Shape2D");
        return xml.substr(start, xml.find("</Shape2D>") - start);
    }

    std::vector<MarkupId> LeaderIds()
    {
        // Goes by the interface and not by the role, so a polyline that serves as the target, such
        // as kPolycloud, would be listed too. The order is that of the parts, in which the main
        // leader stands before the additional ones.
        std::vector<MarkupId> ids;
        for (const auto& part : host::WithParts(*Model(10)))
            if (Query<IPolyline2D>(part))
                ids.push_back(host::IdOf(*part));
        return ids;
    }

    std::string Ops()
    {
        // Each name is followed by a space, the last one too, so expected strings and patterns
        // have to end in one. Drawables come in the order in which they are drawn: a later name
        // lies above an earlier one.
        std::string ops;
        for (const Json& drawable : Drawing())
            ops += drawable["op"].get<std::string>() + " ";
        return ops;
    }
};

TEST_F(Callout, IsOneMarkupWhosePartsTakeItsFormat)
{
    CreateCircleCallout(R"(14="k1:A1")");
    Run(AddLeader(15, "4 5 3 5 1 7"));

    ASSERT_EQ(Markups().size(), 1U);
    EXPECT_EQ(Markups()[0]["label"], "Circle Callout 1");
    // Two attributes are joined to be compared at once: the category "Cloud" and the label flag
    // "0".
    EXPECT_EQ(Saved("Record", "Category") + Saved("Record", "LabelFromName"), "Cloud0");
    EXPECT_EQ(Saved("Shape2D", "VexalInstanceID"), "k1:A1");
    EXPECT_THAT(Element(), HasSubstr(R"(CenterX="5." CenterY="5." Width="2." Type="1" Cloud="-1" Rotation="0.")"));
    // The leader has no Type attribute, for which Saved() answers "(none)"; that stands directly
    // behind the points.
    EXPECT_EQ(Saved("Leader", "Points") + Saved("Leader", "Type"), "6. 5. 6.25 5. 9. 3.(none)");
    EXPECT_EQ(Saved("AdditionalLeader", "Points"), "4. 5. 3. 5. 1. 7.");
    // The body and two leaders make three drawables, as this callout has no text and no target.
    ASSERT_EQ(Drawing().size(), 3U);
    for (const Json& drawable : Drawing())
        EXPECT_EQ(drawable["color"], "ff0000ff");

    const std::string element = Element();
    // Four steps lie behind: the leader, the circle, the shape and the added leader. "undo 4"
    // therefore empties the sheet and "redo 4" builds it up again. The second trip brings the
    // callout back from a delete, the third from a file.
    for (const char* trip :
         {"undo 4\nredo 4", "do DeleteDrawObjectCmd 1=10 2=\"A1\"\nundo", "save \"again.xml\"\nload \"again.xml\""}) {
        Run(trip);
        EXPECT_EQ(Element(), element) << trip;
        EXPECT_EQ(Drawing().size(), 3U) << trip;
    }
}

TEST_F(Callout, EachKindIsMovedCopiedDeletedAndReloaded)
{
    const std::pair<std::string, std::string> bodies[] = {
        {kRectangle, "Rectangle Callout"}, {kCircle, "Circle Callout"}, {kTriangle, "Triangle Callout"}};
    const std::pair<std::string, std::string> targets[] = {{"", ""}, {kCloud, " Cloud"}, {kPolycloud, " Polycloud"}};
    // The kind counts through the bodies first and then through the targets. Kind 7, for one, is
    // body 7 % 3 = 1 and target 7 / 3 = 2, a "Circle Callout Polycloud". Reordering either table
    // would break the match with the number given as 30.
    for (int kind = 0; kind < 9; ++kind) {
        const auto& [body, bodyName] = bodies[kind % 3];
        const auto& [target, targetName] = targets[kind / 3];
        SCOPED_TRACE(bodyName + targetName);
        LoadSheet("");
        // The group makes one undo step of the commands for the parts and the shape, as
        // ExpectOneStep needs. The label given as 110 has to lose against the text, which is why
        // the label expected next is "Door".
        ExpectOneStep("group\n" + kLeader + body + target + kText + kAssemble + "110=\"Unused\" 25=12 26=11 27=14 30="
                      + std::to_string(kind) + (target.empty() ? "s" : "s 24=13") + "\nend");
        EXPECT_EQ(Markups().at(0)["label"], "Door");
        ExpectOneStep(R"(do MoveCmd 1=10 4="A1" 2=1.0 3=2.0)");
        // Moved by (1, 2), the body goes from y = 5 to 7, and the leader from 6 5, 6.25 5, 9 3 to
        // 7 7, 7.25 7, 10 5. The first "7." of the expected string is the body, the rest are the
        // points.
        EXPECT_EQ(Saved("Tag", "CenterY") + Saved("Leader", "Points"), "7.7. 7. 7.25 7. 10. 5.");
        ExpectToSurvive(10);

        const std::size_t drawn = Drawing().size();
        ComPtr<IUnknown> copy;
        // The callout does not add the copy itself but answers a command for it. The sheet holds a
        // second markup once that command is transmitted, and the copy then draws as much as the
        // original.
        ASSERT_EQ(Model(10)->MakeCloneCmd(copy.Out(), Sheet().Models().NewId(), -1, VARIANT_FALSE), S_OK);
        Viewer().Transmit(Query<IDataChangeCommand>(copy));
        ASSERT_EQ(Markups().size(), 2U);
        EXPECT_EQ(Markups()[1]["type"], bodyName + targetName);
        EXPECT_EQ(Drawing().size(), 2 * drawn);
    }
}

TEST_F(Callout, UndoGivesThePartsBackAsTheyWere)
{
    // The body gets a colour of its own, so that the undo has something to give back other than
    // the colour of the callout.
    Run(R"(do CreateTagCmd 1=12 3=0 2="A1" 24=1 21=2.0 22=5.0 23=5.0 LineColor=0x00ff00ff)");
    // Runs once with a record for the callout and once without. The second round needs the undo of
    // the first, which frees the id 10 and the body 12 again.
    for (const char* isMarkup : {"29=true", "29=false"}) {
        ExpectOneStep(kAssemble + "30=1s 25=12 " + isMarkup);
        EXPECT_EQ(Drawing().at(0)["color"], "ff0000ff");
        Run("undo");
        EXPECT_FALSE(Model(10));
        EXPECT_EQ(Drawing().at(0)["color"], "00ff00ff");
    }
}

TEST_F(Callout, UndoGivesThePartsBackTheirLocks)
{
    // The click at (4, 5) hits the left edge of the rectangle and selects it for the lock. The
    // text is made after that, so the menu does not touch it.
    Run(R"(do CreateRectangleCmd 1=12 2="A1" 3=0 122="Rectangle" 4=4.0 5=4.5 6=6.0 7=5.5 8=0.0
        click 4 5
        menu lock
        do CreateTextCmd 1=14 2="A1" 3=0 21=4.5 22=4.8 23=1.0 25=0.4 27=text("Door"))");
    const std::string before = Saved();
    ASSERT_THAT(before, HasSubstr(R"( Locked="true")"));
    Run(R"(do CreateShapeCmd 21=10 22=0 23="A1" 30=0s 25=12 27=14)");
    EXPECT_EQ(Markups().at(0)["lock"], Lock_Unlocked);
    // The second trip makes the callout once more before it undoes it, so the locks have to be
    // kept for a redo as well, and not just for the first undo.
    for (const char* trip : {"undo", "redo\nundo"}) {
        Run(trip);
        EXPECT_EQ(Saved(), before) << trip;
        // The text, which is no markup, is locked as it was made.
        EXPECT_EQ(Json(Markups()), Json::parse(R"([{"id":12,"type":"Rectangle","label":"Rectangle 1","name":"",)"
                                               R"("status":"<None>","lock":1,"bounds":[4,4.5,6,5.5]},)"
                                               R"({"id":14,"type":"","label":"","name":"","status":"","lock":1,)"
                                               R"("bounds":[4.5,4.8,5.5,5.2]}])"))
            << trip;
    }
}

TEST_F(Callout, PartsSetFreeAreSavedUnderTheirOwnNamesAndInTheirPlacesAgain)
{
    Run(kLeader + kRectangle + kCloud + kText);
    const std::string loose = Saved();
    const auto drawn = Drawing();
    Run(kAssemble + "30=2s 25=12 26=11 24=13 27=14");
    // Shows that the leader was really saved under the name of its role. Without this the
    // comparisons below would also hold if no callout had been made.
    ASSERT_THAT(Saved(), HasSubstr("<Leader "));
    Run("undo");
    EXPECT_EQ(Saved(), loose);
    EXPECT_EQ(Drawing(), drawn);
    Run("save \"loose.xml\"\nload \"loose.xml\"");
    EXPECT_EQ(Saved(), loose);
}

TEST_F(Callout, APartLeavesItsRecordWithTheCalloutUntilUndo)
{
    Run(kCircle + R"(do CreateRectangleCmd 1=13 2="A1" 3=0 122="Rectangle Cloud" 26=1 4=9.0 5=2.0 6=11.0 7=4.0 8=0.0
        do UpdateMetaDataCmd 1=13 2="A1" 100="Status" 101="Question")");
    // Keeps the listed markup of the target, with its status, while it is still loose. It is
    // compared at the very end, after the same parts have been made a second time, so the two
    // scripts have to stay alike.
    const Json target = Markups().at(1);
    Run(kAssemble + "30=4s 25=12 24=13");
    // The saved target names no record, as none of it is saved.
    EXPECT_EQ(Saved("Target", "VexalInstanceID"), "(none)");
    for (const char* trip : {"do DeleteDrawObjectCmd 1=10 2=\"A1\"\nundo", "save \"again.xml\"\nload \"again.xml\""}) {
        Run(trip);
        EXPECT_EQ(Saved("Target", "VexalInstanceID"), "(none)") << trip;
    }
    // Starts over because the trips above have deleted and reloaded the callout. On a new sheet
    // the undo follows directly on the command that took the target in.
    LoadSheet("");
    Run(kCircle + R"(do CreateRectangleCmd 1=13 2="A1" 3=0 122="Rectangle Cloud" 26=1 4=9.0 5=2.0 6=11.0 7=4.0 8=0.0
        do UpdateMetaDataCmd 1=13 2="A1" 100="Status" 101="Question")");
    Run(kAssemble + "30=4s 25=12 24=13\nundo");
    EXPECT_EQ(Markups().at(1), target);
}

TEST_F(Callout, IsNotMadeOfPartsThatItCannotHave)
{
    // The shape 20 takes the cloud 13 as its target, so that a part already in use can be offered
    // below. The ellipse 15 is there to be refused in several roles.
    Run(kCircle + kLeader + kCloud + kText + R"(do CreateShapeCmd 21=20 22=0 23="A1" 30=3s 24=13
        do CreateEllipse2DCmd 1=15 3=0 2="A1" 4=8.0 5=6.0 6=10.0 7=7.0 8=0.0)");
    const std::string before = Saved();
    // Ids that are wrong, taken or twice given, then parts that it could not keep whole in their roles: a text
    // that is none, and an ellipse, which saves nothing under the name of a role.
    for (const char* params :
         {"30=1 25=12", "30=1s 25=12 26=99", "30=1s 25=12 26=12", "30=1s 25=12 24=13", "30=1s 25=12 26=20",
          "30=1s 25=12 27=11", "30=4s 25=12 24=15", "30=0s 25=15", "30=1s 25=12 26=15"}) {
        // The first set differs from a good one just in the kind, which lacks its "s". Then 99
        // names nothing, 12 is body and leader at once, 13 belongs to the shape 20, 20 is a
        // callout itself, 11 is a leader given as the text, and 15 is the ellipse as target, body
        // and leader.
        Run(kAssemble + params);
        EXPECT_EQ(Saved(), before) << params;
    }
}

TEST_F(Callout, LocksOnlyLeadersThatArePolylinesAndHoldsThemUntilItGoes)
{
    // Works on the objects directly, without a script or a sheet, because a rectangle is added as
    // a leader here.
    const auto callout = Create<IShape2DModify3>(classes::Shape2D);
    const auto polyline = Create<ICurve2D2>(classes::Polyline2D);
    const auto rectangle = Create<ICurve2D2>(classes::Rectangle2D);
    ASSERT_EQ(callout->AddLeader(polyline.Get()), S_OK);
    ASSERT_EQ(callout->AddLeader(rectangle.Get()), S_OK);
    // Sets a known lock first, so that finding the rectangle unlocked after the callout is locked
    // proves that it was passed over.
    rectangle->put_Lock(Lock_Unlocked, VARIANT_FALSE);

    Query<IShape2D2>(callout)->put_Lock(Lock_Locked, VARIANT_FALSE);
    EXPECT_EQ(GetValue(*polyline, &IDrawObject2D3::get_Lock), Lock_Locked);
    EXPECT_EQ(GetValue(*rectangle, &IDrawObject2D3::get_Lock), Lock_Unlocked);

    // Closing the callout must not let go of its leaders: both are still counted as long as the
    // object itself is held.
    Query<IShape2D2>(callout)->Close();
    EXPECT_EQ(GetValue(*Query<IShape2D2>(callout), &IShape2D2::GetAdditionalLeadersCount), 2);
}

TEST_F(Callout, LabelsCountOnWithinAKind)
{
    // The second shape has a label of the circle's wording but is of another kind. The third, of
    // kind 1, must go on from the 7 of its own kind and become 8, not 21. The fourth has a kind
    // outside the table, so there is no name to number and its label is empty.
    Run(R"(do CreateShapeCmd 21=1 22=0 23="A1" 30=1s 110="Circle Callout 7"
           do CreateShapeCmd 21=2 22=0 23="A1" 30=2s 110="Circle Callout 20"
           do CreateShapeCmd 21=3 22=0 23="A1" 30=1s
           do CreateShapeCmd 21=4 22=0 23="A1" 30=9s)");
    EXPECT_EQ(Markups().at(2)["label"], "Circle Callout 8");
    EXPECT_EQ(Markups().at(3)["label"], "");
}

// A kind outside the table gives no type, and 29=false no record; neither a reload nor a copy gives them one.
TEST_F(Callout, ASaveAndALoadGiveNoTypeOrRecordThatItWasMadeWithout)
{
    for (const char* params : {"30=9s", "30=-1s", "30=100s", "30=1s 29=false", "30=9s 27=14", "30=1s 29=false 27=14"}) {
        SCOPED_TRACE(params);
        LoadSheet("");
        const bool hasText = std::string_view(params).find("27=") != std::string_view::npos;
        // The text is made just where the parameters name it. Left over, it would stand loose on
        // the sheet instead of being a part.
        Run(kCircle + (hasText ? kText : "") + kAssemble + "25=12 " + params);
        const std::string saved = Saved();
        const Json markups = Markups();
        ASSERT_EQ(markups.size(), 1U);
        EXPECT_EQ(markups[0]["type"], "");
        // Saves and loads twice, so that a type or record which the first reload slipped in, and
        // the second wrote, would show.
        for (int reloads = 0; reloads < 2; ++reloads) {
            Reload();
            EXPECT_EQ(Saved(), saved);
        }
        Run("menu select-all\nmenu copy\nmenu paste");
        const Json copied = Markups();
        ASSERT_EQ(copied.size(), 2U);
        // The status is empty for a callout without a record and "<None>" for a new one with a
        // record, so equal values mean that the copy has a record exactly if the original has one.
        EXPECT_EQ(copied[1]["status"], markups[0]["status"]);
    }
}

// Another program's file may say that a callout has no type while its record has one: both stay as they came.
TEST_F(Callout, KeepsTheEmptyTypeThatItWasLoadedWith)
{
    LoadSheet(R"(<Record Id="10" Key="m10" Type="Rectangle Callout" Label="Sized" Name="Sized"/>
        <Shape2D Guid="{D463872A-DD06-44E7-AC20-81B44F3D25EC}" VexalInstanceID="m10:A1" Type="">
          <Tag Guid="{00C499D4-64A0-4BA3-902A-B2D92EAC81F6}" CenterX="5" CenterY="5" Width="2" Height="1"/>
          <FormatProperties Guid="{A10D0A88-7D86-45B3-B4D8-B92AB957C933}"/>
        </Shape2D>)");
    const std::string saved = Saved();
    EXPECT_EQ(Saved("Shape2D", "Type"), "");
    EXPECT_EQ(Saved("Record", "Type"), "Rectangle Callout");
    Reload();
    EXPECT_EQ(Saved(), saved);

    // Counts the shapes whose own opening tag has an empty type. The search in each ends at the
    // first '>', so attributes of the parts inside do not count, and ++at steps past the match to
    // find the next one.
    const auto untyped = [](const std::string& xml) {
        std::size_t count = 0;
        for (std::size_t at = 0; (at = xml.find(R"(<Shape2D)", at)) != xml.npos; ++at)
            count += xml.substr(at, xml.find('>', at) - at).find(R"( Type="")") != xml.npos;
        return count;
    };
    ASSERT_EQ(untyped(saved), 1U);
    Run("menu select-all\nmenu copy\nmenu paste");
    EXPECT_EQ(untyped(Saved()), 2U) << "a copy";
}

TEST_F(Callout, KeepsItsTextAboveItsBodyAndBothBelowLaterMarkups)
{
    // The body is filled and has no border, so it appears in the order as a single filled circle.
    // That filling would cover the text if the two changed places.
    Run(kCircle + kText + kAssemble + "30=1s 25=12 27=14 NoFill=false FillColor=0xffffffff NoBorder=true");
    Run(R"(do CreateEllipse2DCmd 1=30 3=0 2="A1" 122="Ellipse" 4=4.0 5=4.0 6=6.0 7=5.0 8=0.0)");
    const std::string order = Ops();
    EXPECT_THAT(order, testing::MatchesRegex("AddInchFilledCircle .*Text.* .*Ellipse "));

    // Moving and modifying draw the parts anew, which must not lift them above the ellipse made
    // later.
    Run(R"(do MoveCmd 1=10 4="A1" 2=0.1 3=0.0)");
    EXPECT_EQ(Ops(), order);
    Run("do ModifyTagCmd 1=12 2=\"A1\" 21=3.0 22=5.0 23=5.0 24=1\nundo");
    EXPECT_EQ(Ops(), order);
    // A leader added and taken away again leaves the text where it was, below the ellipse.
    Run(AddLeader(15, "4 5 3 5 1 7") + "undo");
    EXPECT_EQ(Ops(), order);
}

// The leader that the undo brings back has a control that was never told of the selection.
TEST_F(Callout, KeepsItsOrderWhenLetGoAfterALeaderCameBackWhileItWasSelected)
{
    Run(kLeader + kCircle + kText + kAssemble + "30=1s 25=12 26=11 27=14");
    const std::string order = Ops();
    EXPECT_THAT(order, testing::MatchesRegex("AddInchCircle AddInchPolyline .*Text.*"));
    // The circle is 2 wide about (5, 5), so (5, 4) is its lowest point and both clicks hit the
    // body. The undo runs while the callout is still selected, and the last click, far off the
    // sheet, lets it go.
    Run("click 5 4\nclick 5 4\nmenu remove-leader\nundo\nclick -100 -100");
    EXPECT_EQ(Ops(), order);
}

TEST_F(Callout, TakesALeaderWithoutClimbingAboveALaterMarkup)
{
    Run(kRectangle + kText + kAssemble + "30=2s 25=12 27=14");
    // Overlaps the body and is filled, so it would hide the text if it were drawn in the wrong
    // place. It is made later and therefore has to stay above the whole callout.
    Run(R"(do CreateRectangleCmd 1=20 3=0 2="A1" 4=4.5 5=4.0 6=6.5 7=6.0 8=0.0 NoFill=false FillColor=0x00ff00ff)");
    EXPECT_THAT(Ops(), testing::EndsWith("AddInchText AddInchFilledRectangle AddInchRectangle "));

    Run(AddLeader(15, "4 5 3 5 1 7"));
    const std::string order = Ops();
    // The new leader comes in directly after the body and below the text, not at the end above the
    // rectangle 20.
    EXPECT_THAT(order, testing::MatchesRegex("AddInchRectangle AddInchPolyline .*Text AddInchFilledRectangle .*"));
    for (const char* trip : {"do DeleteDrawObjectCmd 1=20 2=\"A1\"\nundo", "save \"again.xml\"\nload \"again.xml\"",
                             "do DeleteDrawObjectCmd 1=10 2=\"A1\"\nundo"}) {
        Run(trip);
        EXPECT_EQ(Ops(), order) << trip;
    }
}

TEST_F(Callout, WithoutABodyKeepsItsPlaceBelowLaterMarkupsThroughEdits)
{
    Run("group\n" + kLeader + kText + kAssemble + "30=0s 26=11 27=14\nend");
    Run(R"(do CreateRectangleCmd 1=20 3=0 2="A1" 4=4.5 5=4.0 6=6.5 7=6.0 8=0.0 NoFill=false FillColor=0x00ff00ff)");
    // The first three names belong to the callout, which has a leader and a text but no body. The
    // last two are the filling and the outline of the later rectangle.
    const std::string order = "AddInchPolyline AddInchRectangle AddInchText AddInchFilledRectangle AddInchRectangle ";
    const std::pair<const char*, std::string> edits[] = {
        {R"(do MoveCmd 1=10 4="A1" 2=0.5 3=0.0)", order},
        {"undo", order},
        {"redo", order},
        {R"(do AddLeaderCmd 24=10 22=0 23="A1" 21=15 26=[4 5 3 5 1 7])", "AddInchPolyline " + order},
        {"undo", order},
        {R"(do FormatPropertyChangeCmd 1=10 2="A1" LineColor=0x00ff00ff)", order},
        {"do DeleteDrawObjectCmd 1=10 2=\"A1\"\nundo", order},
        {"save \"again.xml\"\nload \"again.xml\"", order},
    };
    EXPECT_EQ(Ops(), order);
    // The edits build on one another, so their order matters: an "undo" takes back the entry
    // before it. The added leader puts one more polyline at the front, and the undo after it
    // removes that again.
    for (const auto& [edit, drawn] : edits) {
        Run(edit);
        EXPECT_EQ(Ops(), drawn) << edit;
    }
}

TEST_F(Callout, SelectingAndDraggingKeepTheOrderInWhichItIsDrawnAndReloaded)
{
    Run(R"(group
        do CreateTagCmd 1=111 3=0 2="A1" 24=3 21=0.7 22=9.0 23=3.4
        do CreatePolyline2DCmd 21=112 22=0 23="A1" 24=[8.825 3.4 8.575 3.4 7.05 2.2] 35=1
        do CreateTextCmd 1=113 3=0 2="A1" 21=8.8 22=3.1 23=0.4 25=0.3 26=0.3 24=true 27=text("!")
        do CreateShapeCmd 21=110 22=0 23="A1" 30=2s 25=111 26=112 27=113 FillColor=0xffe000ff NoFill=false
        end
        click 9 3.6
        click 9 3.6
        drag 9 3.6 9 3.0
        click 20 20)");
    // Read after the drag and after the click at (20, 20) has let the callout go, so the order
    // compared is not that of a selected shape.
    const std::string order = Ops();
    EXPECT_THAT(order, testing::EndsWith("AddInchPolyline AddInchRectangle AddInchText "));
    for (const char* trip : {"do MoveCmd 1=110 4=\"A1\" 2=0.5 3=0.0\nundo",
                             "do DeleteDrawObjectCmd 1=110 2=\"A1\"\nundo", "save \"again.xml\"\nload \"again.xml\""}) {
        Run(trip);
        EXPECT_EQ(Ops(), order) << trip;
    }
}

TEST_F(Callout, ARemovedLeaderComesBackInItsPlaceAndStyle)
{
    CreateCircleCallout();
    // This leader gets a format of its own, which its points do not carry. Giving it back after a
    // removal therefore takes more than making a polyline from the points.
    ExpectOneStep(R"(do AddLeaderCmd 24=10 22=0 23="A1" 21=15 26=[4 5 1 7] 25=1 50008="19|0|1|19|65535|True|")");
    Run(AddLeader(16, "4 5 1 3") + AddLeader(17, "4 5"));
    const std::string remove = R"(do RemoveLeaderCmd 24=10 22=0 23="A1" )";

    ExpectOneStep(remove + "21=15 26=[4 5 1 7] 25=1");
    EXPECT_THAT(LeaderIds(), ElementsAre(11, 16, 17));
    Run("undo");
    // Taking the main leader away leaves no Leader element: none of the additional ones moves up
    // into its place, and the undo puts 11 in front again.
    ExpectOneStep(remove + "21=11 26=[6 5 6.25 5 9 3]");
    EXPECT_EQ(Saved("Leader", "Points"), "(none)");
    Run("undo");
    EXPECT_THAT(LeaderIds(), ElementsAre(11, 15, 16, 17));

    const std::string element = Element();
    Run("do DeleteDrawObjectCmd 1=10 2=\"A1\"\nundo");
    EXPECT_EQ(Element(), element);
}

TEST_F(Callout, TheMenuAddsLeadersAndRemovesThePickedOrTheLast)
{
    // The click at (4, 5) is on the left edge of the body and selects the callout, which the menu
    // entries below work on.
    Run(kLeader + kRectangle + kAssemble + "30=0s 25=12 26=11\nclick 4 5");
    ExpectOneStep("menu add-leader");
    EXPECT_EQ(Saved("AdditionalLeader", "Points"), "6. 5.25 6.25 5.25 7. 4.");
    ExpectOneStep("menu add-leader");
    const auto ids = LeaderIds();
    ASSERT_EQ(ids.size(), 3U);

    ExpectOneStep("menu remove-leader");
    // Nothing but the callout was picked, so the last leader added goes, and the one before it
    // stays.
    EXPECT_THAT(LeaderIds(), ElementsAre(11, ids[1]));
    // The last stretch of the leader 11 runs from (6.25, 5) to (9, 3), and (7.625, 4) is its
    // middle. The click picks that leader, so the menu removes the first one and not the last.
    ExpectOneStep("click 7.625 4\nmenu remove-leader");
    EXPECT_THAT(LeaderIds(), ElementsAre(ids[1]));

    Run("undo");
    ExpectOneStep("menu copy\nmenu paste");
    // With the leader 11 back, the callout draws a body and two leaders; the original and its copy
    // make six.
    EXPECT_EQ(Drawing().size(), 6U);
}

TEST_F(Callout, LeaderCommandsTouchNothingElse)
{
    Run(kLeader + kCircle + kPolycloud + kAssemble + "30=7s 25=12 26=11 24=13");
    Run(R"(do CreatePolyline2DCmd 21=30 22=0 23="A1" 122="Line" 24=[1 1 2 2])");
    const std::string before = Saved();
    for (const char* command :
         {"RemoveLeaderCmd 21=13 24=10", "RemoveLeaderCmd 21=30 24=10", "RemoveLeaderCmd 21=11 24=30",
          "AddLeaderCmd 21=40 24=30", "AddLeaderCmd 21=30 24=10"}) {
        Run(std::string("do ") + command + R"( 22=0 23="A1" 26=[0 0 1 1])");
        EXPECT_EQ(Saved(), before) << command;
        EXPECT_FALSE(Model(40));
    }
}

// Its undo could not draw the leader on such a level, and so could not give it back.
TEST_F(Callout, RemovesNoLeaderOnALevelThatItsUndoCannotDrawOn)
{
    Run(R"(group
        do CreateTagCmd 1=6 2="A1" 3=0 24=1 21=1.0 22=3.0 23=15.0
        do CreatePolyline2DCmd 21=7 22=0 23="A1" 35=1 24=[3.5 15 4 15 6 13]
        do CreateTextCmd 1=8 2="A1" 3=0 21=2.7 22=14.85 23=0.6 25=0.3 27=text("D4")
        do CreateShapeCmd 21=9 22=0 23="A1" 30=1s 25=6 26=7 27=8
        end)");
    const std::string before = Saved();
    for (const char* level : {"2", "3", "7", "-1"}) {
        Run(std::string(R"(do RemoveLeaderCmd 21=7 23="A1" 24=9 26=[3.5 15 4 15 6 13] 22=)") + level);
        EXPECT_EQ(Saved(), before) << level;
        // The undo has to answer the refused command and change nothing. If it reached back to the
        // group instead, the whole callout would be gone from the file.
        Run("undo");
        EXPECT_EQ(Saved(), before) << level;
    }
}

// The callout of the leader 7 of three points, the body 6 and the text 8, and the additional leader 10 of one point.
const std::string kCalloutOfLeadersOfThreePointsAndOne = R"(group
    do CreateTagCmd 1=6 2="A1" 3=0 24=1 21=1.0 22=3.0 23=15.0
    do CreatePolyline2DCmd 21=7 22=0 23="A1" 35=1 24=[3.5 15 4 15 6 13]
    do CreateTextCmd 1=8 2="A1" 3=0 21=2.7 22=14.85 23=0.6 25=0.3 27=text("D4")
    do CreateShapeCmd 21=9 22=0 23="A1" 30=1s 25=6 26=7 27=8
    end
    do AddLeaderCmd 21=10 22=0 23="A1" 24=9 26=[8.0 17.0]
    )";

// Its undo makes the leader again from the points that it is given, so it takes a leader away exactly where those are
// the leader's own: of one point, or none, as a command or a file may make it, as well as of three.
TEST_F(Callout, RemovesALeaderWhereItsUndoGivesItBackFromThePointsGiven)
{
    struct Case
    {
        const char* leader;
        std::size_t index; ///< among the callout's leaders, the main one first
        // The points that the command must accept, written as a script gives them. The lists in
        // `others` have to be refused with the one detail below: none at all, too few, one
        // coordinate off, or a point too many.
        std::string own;
        std::vector<std::string> others;
        const char* detail;
    };
    const Case cases[] = {
        {"of three points",
         0,
         "3.5 15 4 15 6 13",
         {"", "3.5 15", "3.5 15 6 13", "3.5 15 4 15 6 13.5", "3.5 15 4 15 6 13 6 13"},
         "the 3 points of the leader that it takes away"},
        {"of one point", 1, "8 17", {"", "8 17.5", "8 17 9 18"}, "the one point of the leader that it takes away"},
        {"of none", 1, "", {"8 17"}, "empty, as the leader that it takes away has no points"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.leader);
        LoadSheet("");
        Run(kCalloutOfLeadersOfThreePointsAndOne);
        std::string file = Saved();
        // Only a file makes a leader without points.
        if (each.own.empty())
            file.replace(file.find(R"(Points="8. 17.")"), 15, R"(Points="")");
        host::ReplaceFile("leaders.xml", file);
        Run(R"(load "leaders.xml")");
        const std::string before = Saved();
        // Read from the sheet after the load, and so are the leader ids below, instead of relying
        // on the ids that the script gave.
        const MarkupId callout = Markups().at(0)["id"];
        const std::size_t parts = host::WithParts(*Model(callout)).size();
        std::vector<MarkupId> leaders;
        for (const auto& part : host::WithParts(*Model(callout)))
            if (Query<IPolyline2D>(part))
                leaders.push_back(host::IdOf(*part));
        ASSERT_EQ(leaders.size(), 2U);
        const std::string remove = "do RemoveLeaderCmd 21=" + std::to_string(leaders[each.index])
                                   + R"( 22=0 23="A1" 24=)" + std::to_string(callout) + " 26=[";

        for (const std::string& points : each.others) {
            EXPECT_EQ(RefusalOf(remove + points + "]"),
                      (Refusal{CommandCause_UnfitValue, LeaderCmd_Param_PointArray, each.detail}))
                << points;
            EXPECT_EQ(Saved(), before) << points;
        }
        ExpectOneStep(remove + each.own + "]");
        // One part fewer shows that the command took the leader away, before the undo has to
        // restore the file exactly.
        EXPECT_EQ(host::WithParts(*Model(callout)).size(), parts - 1);
        Run("undo");
        EXPECT_EQ(Saved(), before);
    }
}

// A leader that its callout fitted again may hold digits beyond the twelve that a file keeps; the points as a file
// gives them take it away, and its undo and redo hold.
TEST_F(Callout, RemovesALeaderGivenItsPointsAsAFileKeepsThem)
{
    Run(kCalloutOfLeadersOfThreePointsAndOne);
    std::string file = Saved();
    // Both numbers need more than twelve digits and come to 8 and 17 when cut to those, so the
    // points given below differ from the ones loaded but not from the ones saved.
    file.replace(file.find(R"(Points="8. 17.")"), 15, R"(Points="8.0000000000001 16.9999999999999")");
    host::ReplaceFile("leaders.xml", file);
    Run(R"(load "leaders.xml")");
    const std::string before = Saved();
    const MarkupId callout = Markups().at(0)["id"];
    const auto parts = host::WithParts(*Model(callout));
    // The other leader has three points, so a count of one finds the additional leader without
    // knowing its id.
    const auto leader = std::ranges::find_if(parts, [](const auto& part) {
        return Query<IPolyline2D>(part) && GetValue(*Query<IPolyline2D>(part), &IPolyline2D::get_PointsCount) == 1;
    });
    ASSERT_NE(leader, parts.end());
    const std::string remove = "do RemoveLeaderCmd 21=" + std::to_string(host::IdOf(**leader)) + R"( 22=0 23="A1" 24=)"
                               + std::to_string(callout);
    // 8.000001 differs in its seventh digit, well within the twelve that are kept, so it counts as
    // another point and is refused.
    EXPECT_EQ(RefusalOf(remove + " 26=[8.000001 17]"), (Refusal{CommandCause_UnfitValue, LeaderCmd_Param_PointArray,
                                                                "the one point of the leader that it takes away"}));
    ExpectOneStep(remove + " 26=[8.0 17.0]");
    Run("undo\nredo\nundo");
    EXPECT_EQ(host::WithParts(*Model(callout)).size(), parts.size());
}

// The reviewer's way to the same: the menu gives the command the points of the leader that it picks.
TEST_F(Callout, TheMenuRemovesALeaderOfOnePointAndItsUndoGivesTheFileBack)
{
    Run(kCalloutOfLeadersOfThreePointsAndOne);
    const std::string before = Saved();
    // The circle is 1 wide about (3, 15), so the click lands on the callout away from its leaders.
    // With no leader picked the last one goes, which here is the one of a single point.
    ExpectOneStep("click 3 15\nmenu remove-leader");
    EXPECT_EQ(Saved("AdditionalLeader", "Points"), "(none)");
    EXPECT_EQ(Saved("Leader", "Points"), "3.5 15. 4. 15. 6. 13.");
    Run("undo");
    EXPECT_EQ(Saved(), before);
    LoadSheet("");
    EXPECT_EQ(HostErrorOf(kCalloutOfLeadersOfThreePointsAndOne + "click 3 15\nmenu remove-leader\nsave \"o.xml\""),
              "(no error)");
}

// Each refusal names the parameter at fault and what it names or would have to be.
TEST_F(Callout, ALeaderCommandSaysWhyItChangedNothing)
{
    // The raw strings have no line ends of their own, so these are put between the commands. The
    // shape 12 takes the rectangle 11 as its leader, for the case of a leader that is no polyline.
    Run(kCalloutOfLeadersOfThreePointsAndOne + R"(do CreatePolyline2DCmd 21=30 22=0 23="A1" 122="Line" 24=[1 1 2 2])"
        + "\n" + R"(do CreateRectangleCmd 1=11 2="A1" 3=0 4=8.0 5=6.0 6=10.0 7=7.0 8=0.0)" + "\n"
        + R"(do CreateShapeCmd 21=12 22=0 23="A1" 30=0s 26=11)");
    const std::string before = Saved();
    // These are the true points of the leader 7, so that in the cases which use them the ids alone
    // are at fault.
    const std::string leader = R"( 22=0 23="A1" 26=[3.5 15 4 15 6 13])";
    const std::pair<std::string, Refusal> cases[] = {
        {"RemoveLeaderCmd 21=7 24=8" + leader,
         {CommandCause_UnfitPart, 24, "the text of a callout, and not the callout itself"}},
        {"RemoveLeaderCmd 21=7 24=10" + leader,
         {CommandCause_UnfitPart, 24, "the additional leader of a callout, and not the callout itself"}},
        {"RemoveLeaderCmd 21=7 24=30" + leader, {CommandCause_UnfitPart, 24, "a markup that is no callout"}},
        {"RemoveLeaderCmd 21=7 24=99" + leader, {CommandCause_NoMarkup, 24, ""}},
        {"RemoveLeaderCmd 21=8 24=9" + leader,
         {CommandCause_UnfitPart, 21, "the text of the callout, which is no leader"}},
        {"RemoveLeaderCmd 21=6 24=9" + leader,
         {CommandCause_UnfitPart, 21, "the body of the callout, which is no leader"}},
        {"RemoveLeaderCmd 21=30 24=9" + leader,
         {CommandCause_UnfitPart, 21, "a markup that is no leader of the callout"}},
        {"RemoveLeaderCmd 21=99 24=9" + leader, {CommandCause_NoMarkup, 21, ""}},
        {"RemoveLeaderCmd 21=11 24=12 22=0 23=\"A1\" 26=[]",
         {CommandCause_UnfitPart, 21, "a leader that is no polyline, which no undo could make again"}},
        {R"(RemoveLeaderCmd 21=7 24=9 22=2 23="A1" 26=[3.5 15 4 15 6 13])",
         {CommandCause_UnfitValue, 22, "a level that a leader can be drawn on"}},
        {R"(AddLeaderCmd 21=40 24=8 22=0 23="A1" 26=[8 17])",
         {CommandCause_UnfitPart, 24, "the text of a callout, and not the callout itself"}},
        {R"(AddLeaderCmd 21=40 24=9 22=2 23="A1" 26=[8 17])",
         {CommandCause_UnfitValue, 22, "a level that a leader can be drawn on"}},
        {R"(AddLeaderCmd 21=7 24=9 22=0 23="A1" 26=[8 17])", {CommandCause_IdTaken, 21, ""}},
    };
    // Where both ids are unfit, the callout is named first: the leader 7 is no leader of 30
    // either, yet the refusal is about parameter 24. Comparing the file after each line shows that
    // the refusal left nothing half done.
    for (const auto& [line, refusal] : cases) {
        EXPECT_EQ(RefusalOf("do " + line), refusal) << line;
        EXPECT_EQ(Saved(), before) << line;
    }
}

TEST_F(Callout, LoadingCompletesTheRecordAndUpgradesAnOldFormat)
{
    Run(kCircle + kPolycloud + kAssemble + R"(30=7s 25=12 24=13 NoFill=true 50010="5|1|0|3|0|False|")");
    std::string element = Element() + "</Shape2D>";
    const std::size_t id = element.find("VexalInstanceID");
    // Drops the instance id and whatever follows it in the opening tag, and puts in an attribute
    // that the callout does not know and a value that is no truth value.
    element.replace(id, element.find('>') - id, R"(Zed="z" IsMarkup="maybe")");

    LoadSheet(element, "4.0");
    EXPECT_EQ(Saved("Record", "Label") + " " + Saved("Record", "Version"), "Circle Callout Polycloud 1 2.1");
    // The element was loaded without an instance id, so the id of the callout is taken from the
    // list.
    const MarkupId callout = Markups().at(0)["id"];
    VARIANT_BOOL offered = VARIANT_FALSE;
    Model(callout)->IsFormatPropertyEnabled(FormatProperty_LineWeight, &offered);
    EXPECT_EQ(offered, VARIANT_TRUE);

    Run("do DeleteDrawObjectCmd 2=\"A1\" 1=" + std::to_string(callout) + "\nundo");
    // Both odd attributes outlive the load, the delete and the undo. They are written in the order
    // of their names, although the file had Zed first.
    EXPECT_THAT(Element(), HasSubstr(R"(IsMarkup="maybe" Zed="z")"));
}

TEST_F(Callout, AFileMayLeavePartsOutButNotLoseOne)
{
    // Left without its '>', so that it can be closed as an empty element or go on with children.
    // The fragments below lack their element names in turn, which lets the same part be tried in
    // several roles.
    const std::string callout = R"(<Shape2D Guid="{D463872A-DD06-44E7-AC20-81B44F3D25EC}" VexalInstanceID="")";
    const std::string tag = R"( Guid="{CC4E0475-B9F7-4372-8D53-AB161C6AA8D8}" Width="1" Type="1"/>)";
    LoadSheet(R"(<Shape2D Guid="{D463872A-DD06-44E7-AC20-81B44F3D25EC}"/>)");
    EXPECT_EQ(Markups().at(0)["type"], "Cloud");
    // An empty instance id is that of a callout without a record.
    LoadSheet(callout + "/>");
    EXPECT_EQ(Markups().at(0)["status"], "");
    EXPECT_THAT(Saved(), testing::Not(HasSubstr("<Record")));

    // A circle as the text, two bodies, a role that does not exist, and a callout inside a
    // callout.
    for (const std::string& children : {"<Text" + tag, "<Tag" + tag + "<Tag" + tag, "<Body" + tag, callout + "/>"})
        EXPECT_ANY_THROW(LoadSheet(callout + ">" + children + "</Shape2D>")) << children;

    // A part that the callout could not keep whole there: an ellipse saves nothing under the name of its role, and
    // an additional leader is copied as a polyline.
    const std::string rectangle = R"( Guid="{00C499D4-64A0-4BA3-902A-B2D92EAC81F6}" Width="1" Height="1"/>)";
    const std::string ellipse = R"( Guid="{FECEC211-F531-43BF-8030-86B0EC7144DB}" MajorRadius="1" MinorRadius="1"/>)";
    for (const std::string& children :
         {"<AdditionalLeader" + rectangle, "<Target" + ellipse, "<Tag" + ellipse, "<Leader" + ellipse}) {
        LoadSheet("");
        // Something has to be on the sheet first, so that a load which fails halfway would be seen
        // to have replaced or changed it.
        Run(kCircle);
        const std::string before = Saved();
        // The two line ends put the children on the third line of the file, which is the line that
        // the error has to name.
        host::ReplaceFile("odd.xml", "<Markups Version=\"4.1\"><Sheet Name=\"A1\" Width=\"34\" Height=\"22\">\n"
                                         + callout + ">\n" + children + "</Shape2D></Sheet></Markups>");
        EXPECT_THAT(ErrorOf(R"(load "odd.xml")"), HasSubstr("odd.xml:3: the element ")) << children;
        EXPECT_EQ(Saved(), before) << children;
    }
}

TEST_F(Callout, KeepsItsFontSizeWhenItsTargetIsATextOfSeveralSizes)
{
    // An unfinished tag: the string and the size are appended where it is used, as the target
    // needs two phrases that differ in these.
    const std::string phrase = R"(<TextPhrase Guid="{61A7B64C-E3E0-4569-A65F-C18AA07E0FFE}" FontFace="Arial" )";
    const std::string file =
        R"(<Shape2D Guid="{D463872A-DD06-44E7-AC20-81B44F3D25EC}">)"
        R"(<Tag Guid="{CC4E0475-B9F7-4372-8D53-AB161C6AA8D8}" CenterX="4.5" CenterY="6" Width="2" Type="1"/>)"
        R"(<Target Guid="{6B8E5DE4-888D-49F6-9329-85DEB1054719}" X="3.5" Y="2" Width="1" Height="2">)"
        + phrase + R"(String="" FontHeight="18"/>)" + phrase + R"(String="fire" FontHeight="12"/></Target>)"
        + R"(<FormatProperties Guid="{A10D0A88-7D86-45B3-B4D8-B92AB957C933}">)"
          R"(<FormatProperty Guid="{617C964C-2237-48D7-BE44-6E6BFE882316}" Type="50002" IntValue="12"/>)"
          R"(</FormatProperties></Shape2D>)";
    // A text made in 18 points, given characters in 12, and then made the target.
    const std::string commands = R"(
        do CreateTextCmd 1=1 2="A1" 3=0 21=3.5 22=2.0 23=1.0 25=0.5 Fontsize=18
        do InsertCharsCmd 1=1 6="A1" 3=0 4=10 5=text("fire\n")
        do CreateTagCmd 1=2 2="A1" 3=0 24=1 21=4.5 22=6.0 23=2.0
        do CreateShapeCmd 21=3 22=0 23="A1" 30=1s 25=2 24=1 Fontsize=12)";
    for (const bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "loaded" : "made by commands");
        LoadSheet(loaded ? file : "");
        if (!loaded)
            Run(commands);
        // Called for its effect and not for its answer: the size must still be 12 in a file saved
        // after the callout has been drawn. The same is done after the reload.
        Drawing();
        EXPECT_EQ(Saved("FormatProperty", "IntValue"), "12");
        Reload();
        Drawing();
        EXPECT_EQ(Saved("FormatProperty", "IntValue"), "12");
        EXPECT_THAT(Saved(), testing::Not(HasSubstr("NOVALUE")));
    }
}

TEST_F(Callout, AFormatChangeThroughAPartIsUndoneEvenAcrossADelete)
{
    CreateCircleCallout();
    const std::string before = Element();
    ExpectOneStep(R"(do FormatPropertyChangeCmd 1=12 2="A1" LineColor=0x00ff00ff)");
    // The first of the two undos brings the callout back from the delete, and the second takes
    // back the colour. The format change must therefore find the restored callout and its part.
    Run("do DeleteDrawObjectCmd 1=10 2=\"A1\"\nundo 2");
    EXPECT_EQ(Element(), before);
    EXPECT_THAT(Json(Drawing()).dump(), testing::Not(HasSubstr("00ff00ff")));
}

/// Without a page a callout stands by itself, as a drag clone does; it takes no listed markup as a part, which would
/// lose its record and stay listed by itself.
TEST_F(Callout, OnNoPageTakesNoListedMarkup)
{
    const struct
    {
        const char* part;
        std::string script;
        const char* saved;
    } cases[] = {
        {"a text with a record",
         R"(do CreateTextCmd 2="A1" 3=0 21=2.0 22=2.0 1=1 30=true
do CreateShapeCmd 21=5 22=0 23="" 30=9s 24=1)",
         R"(VexalInstanceID="m1:A1")"},
        {"a line that is no markup",
         R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[]
do CreateShapeCmd 24=1 21=5 22=0 23="" 30=3s)",
         R"(<Polyline2D Guid="{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}" IsSketch="false" Type="" Cloud="-1")"},
    };
    for (const auto& each : cases) {
        Restart();
        // The shape is asked for with an empty sheet name, while the part stands on A1. The
        // command has to refuse, and the part must still be saved as it was.
        EXPECT_THAT(HostErrorOf(each.script), HasSubstr("CreateShapeCmd changed nothing")) << each.part;
        EXPECT_THAT(Saved(), HasSubstr(each.saved)) << each.part;
        ExpectToSurvive(1);
    }

    // Parts made on no page are listed nowhere, and are its to take; a script that leaves a markup so stops there.
    Restart();
    const std::string onNoPage = R"(do CreatePolyline2DCmd 21=1 22=0 23="" 24=[1.0 1.0 2.0 2.0]
do CreateShapeCmd 24=1 21=5 22=0 23="" 30=3s)";
    std::vector<std::size_t> idle;
    Run(onNoPage, idle);
    EXPECT_THAT(idle, testing::IsEmpty());
    // Asks from the side of the part: the callout that the polyline 1 names must be the very
    // object listed as the model 5.
    EXPECT_TRUE(IsSameObject(CalloutOf(*Model(1)), Model<IShape2D>(5)));
    Restart();
    // The same script stops at its first line when the host runs it, before the shape could take
    // the polyline in.
    EXPECT_EQ(HostErrorOf(onNoPage), "script:1: CreatePolyline2DCmd left the markup 1 on no sheet, where it is "
                                     "neither listed nor saved: parameter 23 is empty, so it names no sheet");
}

// A text part whose own bold replaced the callout's loses its modifier when its phrases decide the bold, as it is
// edited. What the file then holds must come back from it whole.
std::string BoldModifiedBy(int modifier)
{
    return R"(<FormatProperties Guid="{A10D0A88-7D86-45B3-B4D8-B92AB957C933}">)"
           R"(<FormatProperty Guid="{617C964C-2237-48D7-BE44-6E6BFE882316}" Type="50003" Name="BOLD" Enabled="true" )"
           R"(BoolValue="true" ModifierType=")"
           + std::to_string(modifier) + R"(" ModifierBoolVal="false"/></FormatProperties>)";
}

TEST_F(Callout, PartWritesOnlyWhatModifiesTheCalloutsFormat)
{
    LoadSheet(R"(<Shape2D Guid="{D463872A-DD06-44E7-AC20-81B44F3D25EC}" VexalInstanceID="m1:A1">
<Text Guid="{6B8E5DE4-888D-49F6-9329-85DEB1054719}" X="2" Y="2" Width="4" Height="1" MinHeight="1" IsMarkup="false">
<TextPhrase Guid="{61A7B64C-E3E0-4569-A65F-C18AA07E0FFE}" String="door" FontFace="Arial" FontHeight="12" Bold="true"/>)"
              + BoldModifiedBy(1) + "</Text>" + BoldModifiedBy(0) + "</Shape2D>");
    // The text covers 2 to 6 by 2 to 3, so (4, 2.5) is its middle. The letter typed there goes
    // between the halves of "door", which gives "doaor", and the last click ends the editing.
    Run("click 4 2.5\ndblclick 4 2.5\ntype \"a\"\nclick 20 20");
    const std::string saved = Saved();
    EXPECT_THAT(saved, HasSubstr(R"(String="doaor")"));
    // The text and what follows it are looked at apart, as both could hold the attribute: it has
    // to be gone from the part and still be there for the callout.
    const std::string text = saved.substr(saved.find("<Text "), saved.find("</Text>") - saved.find("<Text "));
    EXPECT_THAT(text, Not(HasSubstr(R"(Name="BOLD")")));
    EXPECT_THAT(saved.substr(saved.find("</Text>")), HasSubstr(R"(Name="BOLD")"));
    Reload();
    EXPECT_EQ(Saved(), saved);
}
} // namespace
} // namespace vexal
