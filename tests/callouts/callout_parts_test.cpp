#include "host/document/models.h"
#include "host/files/files.h"
#include "support/review.h"

#include <regex>

namespace vexal {
namespace {

using testing::HasSubstr;

// Callout 10 of a leader 11, a circle 12 about (5, 5), a cloud 13 about (10, 3) and a text 14, of which one role is
// given to part 20 instead.
const std::pair<int, std::string> kStandardParts[] = {
    {26, R"(do CreatePolyline2DCmd 21=11 22=0 23="A1" 24=[6 5 6.25 5 9 3] 35=1)"},
    {25, R"(do CreateTagCmd 1=12 3=0 2="A1" 24=1 21=2.0 22=5.0 23=5.0)"},
    {24, R"(do CreateRectangleCmd 1=13 3=0 2="A1" 26=1 4=9.0 5=2.0 6=11.0 7=4.0 8=0.0)"},
    {27, R"(do CreateTextCmd 1=14 3=0 2="A1" 21=4.5 22=4.8 23=1.0 25=0.4 27=text("Door"))"},
};

struct Kind
{
    const char* name;
    std::string create;
};

const Kind kCurves[] = {
    {"rectangle", R"(do CreateRectangleCmd 1=20 2="A1" 3=0 4=8.0 5=6.0 6=10.0 7=7.0 8=0.0)"},
    {"rectangle cloud", R"(do CreateRectangleCmd 1=20 2="A1" 3=0 26=1 4=8.0 5=6.0 6=10.0 7=7.0 8=15.0)"},
    {"polyline", R"(do CreatePolyline2DCmd 21=20 22=0 23="A1" 24=[6 5 6.25 5 9 3])"},
    {"polygon cloud", R"(do CreatePolyline2DCmd 21=20 22=0 23="A1" 25=1 24=[4 4 6 4 6 6 4 6 4 4])"},
    {"length", R"(do CreatePolyline2DCmd 21=20 22=0 23="A1" 31=2 24=[1 1 4 1])"},
    {"length with a record", R"(do CreatePolyline2DCmd 21=20 22=0 23="A1" 31=2 32=true 24=[1 1 4 1])"},
    {"sum of lengths", R"(do CreatePolyline2DCmd 21=20 22=0 23="A1" 31=3 24=[1 1 4 1 4 3])"},
    {"area", R"(do CreatePolyline2DCmd 21=20 22=0 23="A1" 31=4 24=[1 6 4 6 4 9 1 9])"},
    {"text", R"(do CreateTextCmd 1=20 2="A1" 3=0 21=2.7 22=4.85 23=0.6 25=0.3 27=text("D4"))"},
    {"text stamp", R"(do CreateTextCmd 1=20 2="A1" 3=0 21=2.7 22=4.85 23=0.6 25=0.3 28=true 27=text("D4"))"},
    {"circle", R"(do CreateTagCmd 1=20 2="A1" 3=0 24=1 21=1.0 22=3.0 23=5.0)"},
    {"triangle", R"(do CreateTagCmd 1=20 2="A1" 3=0 24=3 21=1.0 22=3.0 23=5.0)"},
};
// An ellipse, a stamp and an angle write no element under the name of a role.
const Kind kUnkept[] = {
    {"ellipse", R"(do CreateEllipse2DCmd 1=20 2="A1" 3=0 21=9.0 22=6.0 23=1.0 24=0.5 8=0.0)"},
    {"stamp", R"(do CreateCustomStampCmd 21=20 22=0 23="A1" 29="zz" 25=4.0 26=3.0)"},
    {"angle", "angle 20 2 2 3.5 2.9 0 60"},
};

const std::pair<const char*, int> kRoles[] = {{"body", 25}, {"target", 24}, {"leader", 26}, {"text", 27}};

bool IsText(const Kind& kind)
{
    return kind.create.find("CreateTextCmd") != std::string::npos;
}

/// The parts of callout 10, part 20 in the role of that parameter, and the command that assembles them.
std::pair<std::string, std::string> Assembly(const Kind& kind, int role)
{
    std::string parts = kind.create + "\n";
    std::string params;
    for (const auto& [param, create] : kStandardParts) {
        if (param == role)
            continue;
        parts += create + "\n";
        params += " " + std::to_string(param) + "=" + create.substr(create.find('=') + 1, 2);
    }
    return {parts, R"(do CreateShapeCmd 21=10 22=0 23="A1" 30=1s LineColor=0xff0000ff)" + params + " "
                       + std::to_string(role) + "=20"};
}

class CalloutParts : public Review
{
protected:
    /// Of each callout in the file, its parts by element name and class.
    std::vector<std::vector<std::string>> PartClasses()
    {
        std::vector<std::vector<std::string>> callouts;
        const std::string xml = Saved();
        const std::regex part(R"re(<(\w+) Guid="([^"]+)")re");
        for (std::size_t at = xml.find("<Shape2D "); at != std::string::npos; at = xml.find("<Shape2D ", at + 1)) {
            const std::string element = xml.substr(at + 1, xml.find("</Shape2D>", at) - at);
            auto& parts = callouts.emplace_back();
            for (auto match = std::sregex_iterator(element.begin(), element.end(), part);
                 match != std::sregex_iterator(); ++match)
                if ((*match)[1] != "FormatProperties" && (*match)[1] != "FormatProperty")
                    parts.push_back((*match)[1].str() + " " + (*match)[2].str());
        }
        return callouts;
    }

    bool HoldsPart(MarkupId id)
    {
        const auto parts = host::WithParts(*Model(10));
        return std::ranges::any_of(parts, [&](const auto& part) { return host::IdOf(*part) == id; });
    }

    void ExpectACopyOfTheSameParts(MarkupId callout = 10)
    {
        const std::size_t drawn = Drawing().size();
        Run("do DeleteDrawObjectCmd 2=\"A1\" 1=" + std::to_string(callout));
        const std::size_t own = drawn - Drawing().size();
        Run("undo");
        ComPtr<IUnknown> copy;
        ASSERT_EQ(Model(callout)->MakeCloneCmd(copy.Out(), Sheet().Models().NewId(), -1, VARIANT_FALSE), S_OK);
        Viewer().Transmit(Query<IDataChangeCommand>(copy));
        const auto callouts = PartClasses();
        ASSERT_EQ(callouts.size(), 2U);
        EXPECT_EQ(callouts[1], callouts[0]);
        EXPECT_EQ(Drawing().size(), drawn + own);
    }
};

TEST_F(CalloutParts, EveryKindThatItCanKeepWholeTakesEachRole)
{
    for (const Kind& kind : kCurves) {
        for (const auto& [roleName, role] : kRoles) {
            if (role == 27 && !IsText(kind))
                continue;
            SCOPED_TRACE(std::string(kind.name) + " as the " + roleName);
            LoadSheet("");
            const auto [parts, assemble] = Assembly(kind, role);
            ExpectOneStep("group\n" + parts + assemble + "\nend");
            ASSERT_TRUE(Model(10));
            EXPECT_TRUE(HoldsPart(20));
            ExpectToSurvive(10);
            ExpectACopyOfTheSameParts();
        }
    }
}

TEST_F(CalloutParts, APartThatItCouldNotKeepMakesNothing)
{
    const auto expectNothing = [&](const Kind& kind, int role) {
        LoadSheet("");
        const auto [parts, assemble] = Assembly(kind, role);
        Run(parts);
        ASSERT_TRUE(Model(20));
        const std::string before = Saved();
        Run(assemble);
        EXPECT_EQ(Saved(), before);
    };
    for (const Kind& kind : kUnkept)
        for (const auto& [roleName, role] : kRoles) {
            SCOPED_TRACE(std::string(kind.name) + " as the " + roleName);
            expectNothing(kind, role);
        }
    // Nor is any other kind the text.
    for (const Kind& kind : kCurves)
        if (!IsText(kind)) {
            SCOPED_TRACE(kind.name);
            expectNothing(kind, 27);
        }
}

// A file that has a polyline for its body, as a reviewer's tool once saved it.
TEST_F(CalloutParts, LoadsAPolylineBody)
{
    host::ReplaceFile("cp.xml", R"(<Markups Version="4.1"><Sheet Name="A1" Width="17" Height="11">
 <Rectangle2D Guid="{00C499D4-64A0-4BA3-902A-B2D92EAC81F6}" CenterX="1.5" CenterY="1.5" Width="1." Height="1." IsMarkup="false"/>
 <Shape2D Guid="{D463872A-DD06-44E7-AC20-81B44F3D25EC}" MarkupVersion="4.1.0.0">
  <Tag Guid="{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}" Points="4 4 6 4 6 6 4 6 4 4"/>
  <Leader Guid="{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}" Points="6 5 6.25 5 9 3"/>
  <FormatProperties Guid="{A10D0A88-7D86-45B3-B4D8-B92AB957C933}"/>
 </Shape2D></Sheet></Markups>)");
    Run(R"(load "cp.xml")");
    const auto markups = Markups();
    ASSERT_EQ(markups.size(), 2U);
    EXPECT_EQ(markups[1]["type"], "Rectangle Callout");
    EXPECT_EQ(Saved("Tag", "Points"), "4. 4. 6. 4. 6. 6. 4. 6. 4. 4.");
    const auto callout = markups[1]["id"].get<MarkupId>();
    Reload(); // which names the record after its label
    ExpectToSurvive(callout);
}

/// A leader that is taken away and given back as a measurement, and a polycloud target that is an area: a callout
/// keeps both through a copy, a delete and a reload.
TEST_F(CalloutParts, KeepsMeasurementsAsTargetAndAsAdditionalLeader)
{
    Run(R"(angle 1 2 2 3.5 2.9 0 60
        do CreateShapeCmd 21=2 22=0 23="A1" 30=0s 24=1
        do CreatePolyline2DCmd 21=3 22=0 23="A1" 31=4 24=[1 6 4 6 4 9 1 9]
        do CreateShapeCmd 21=4 22=0 23="A1" 30=6s 24=3
        do AddLeaderCmd 21=5 22=0 23="A1" 24=4 26=[3.5 5 4 5 6 7]
        do RemoveLeaderCmd 21=5 22=0 23="A1" 24=4 26=[3.5 5 4 5 6 7] 31=2
        undo)");
    const auto markups = Markups();
    ASSERT_EQ(markups.size(), 2U);
    EXPECT_EQ(markups[1]["type"], "Rectangle Callout Polycloud");
    const auto drawn = Drawing();
    Reload(); // which names the record after its label
    ExpectToSurvive(4);
    // The length's readout stands at the third point that it was given back with, before and after a reload.
    EXPECT_EQ(Saved("AdditionalLeader", "Points"), "3.5 5. 4. 5. 6. 7.");
    EXPECT_TRUE(SameDrawing(Drawing(), drawn));

    const auto before = PartClasses();
    ASSERT_EQ(before.size(), 1U);
    EXPECT_THAT(before[0], testing::ElementsAre("Target {4CC35502-D569-4670-BA14-933CD45FDDF1}",
                                                "AdditionalLeader {E022D85E-911D-4D46-8C9D-C0F36ED99226}"));
    ExpectACopyOfTheSameParts(4);
}

TEST_F(CalloutParts, AFileGivesAnAdditionalLeaderOnlyOfAKindThatItsCopyKeeps)
{
    const std::string callout = R"(<Shape2D Guid="{D463872A-DD06-44E7-AC20-81B44F3D25EC}" VexalInstanceID="">
        <Tag Guid="{CC4E0475-B9F7-4372-8D53-AB161C6AA8D8}" CenterX="5" CenterY="5" Width="2" Type="1"/>
        <AdditionalLeader Guid=)";
    const std::pair<const char*, bool> leaders[] = {
        {R"("{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}" Points="4 5 3 5 1 7")", true},
        {R"("{E022D85E-911D-4D46-8C9D-C0F36ED99226}" Points="4 5 1 5")", true},
        {R"("{505BED97-EE51-4796-83BF-FFC5B6F47AF5}" Points="4 5 1 5 1 7")", true},
        {R"("{4CC35502-D569-4670-BA14-933CD45FDDF1}" Points="1 6 4 6 4 9 1 9")", true},
        {R"("{00C499D4-64A0-4BA3-902A-B2D92EAC81F6}" CenterX="2" CenterY="2" Width="1" Height="1")", false},
        {R"("{CC4E0475-B9F7-4372-8D53-AB161C6AA8D8}" CenterX="2" CenterY="2" Width="1" Type="3")", false},
    };
    for (const auto& [leader, isKept] : leaders) {
        SCOPED_TRACE(leader);
        LoadSheet("");
        host::ReplaceFile("leader.xml", R"(<Markups Version="4.1"><Sheet Name="A1" Width="34" Height="22">)"
                                        "\n" + callout
                                            + leader + "/></Shape2D></Sheet></Markups>");
        const std::string error = ErrorOf(R"(load "leader.xml")");
        if (!isKept) {
            EXPECT_THAT(error, HasSubstr(R"(leader.xml:4: the element "AdditionalLeader" is of a class that cannot)"));
            continue;
        }
        ASSERT_EQ(error, "(no error)");
        const auto id = Markups().at(0)["id"].get<MarkupId>();
        Run("click -100 -100");
        const std::string saved = Saved();
        Run("do DeleteDrawObjectCmd 1=" + std::to_string(id) + " 2=\"A1\"\nundo");
        EXPECT_EQ(Saved(), saved);
        ExpectACopyOfTheSameParts(id);
    }
}

// Only a polyline is made again by the undo of a leader's removal.
TEST_F(CalloutParts, TheMenuRemovesOnlyALeaderThatIsAPolyline)
{
    Run(R"(do CreateRectangleCmd 1=20 2="A1" 3=0 4=8.0 5=6.0 6=10.0 7=7.0 8=0.0
        do CreateRectangleCmd 1=12 3=0 2="A1" 4=4.0 5=4.5 6=6.0 7=5.5 8=0.0
        do CreateShapeCmd 21=10 22=0 23="A1" 30=0s 25=12 26=20
        click 4 5)");
    EXPECT_FALSE(IsEnabled("kSHAPETOOLS_REMOVE_LEADER"));
    Run("menu add-leader");
    EXPECT_TRUE(IsEnabled("kSHAPETOOLS_REMOVE_LEADER"));
    ExpectOneStep("menu remove-leader");
    EXPECT_EQ(PartClasses().at(0), std::vector<std::string>({"Tag {00C499D4-64A0-4BA3-902A-B2D92EAC81F6}",
                                                             "Leader {00C499D4-64A0-4BA3-902A-B2D92EAC81F6}"}));
    // With the rectangle picked as the leader, the menu takes the leader that it can.
    Run("undo\nclick 4 5\nclick 10 6.5");
    ExpectOneStep("menu remove-leader");
    EXPECT_EQ(PartClasses().at(0), std::vector<std::string>({"Tag {00C499D4-64A0-4BA3-902A-B2D92EAC81F6}",
                                                             "Leader {00C499D4-64A0-4BA3-902A-B2D92EAC81F6}"}));
}

// A reviewer removes a callout's leader from the menu and takes it back: it comes back of its own kind, a measurement
// with its readout, and with the type and the record flag that it was saved with. The same for an additional leader
// that a file gave, and for its copy.
TEST_F(CalloutParts, ALeaderTakenAwayFromTheMenuComesBackOfItsOwnKind)
{
    const Kind leaders[] = {
        {"polyline of a type", R"(do CreatePolyline2DCmd 21=20 22=0 23="A1" 122="Polyline" 24=[6 5 6.25 5 9 3])"},
        {"length with a record", R"(do CreatePolyline2DCmd 21=20 22=0 23="A1" 32=true 31=2 24=[6 5 9 3])"},
        {"length with its readout placed",
         R"(do CreatePolyline2DCmd 21=20 22=0 23="A1" 32=true 31=2 24=[6 5 9 3 7 5])"},
        {"sum of lengths", R"(do CreatePolyline2DCmd 21=20 22=0 23="A1" 32=true 31=3 24=[6 5 6.25 5 9 3])"},
        {"area", R"(do CreatePolyline2DCmd 21=20 22=0 23="A1" 32=true 31=4 24=[6 5 6.25 5 9 3 6 5])"},
    };
    const auto expectBackAsItWas = [&](const std::string& saved, const std::vector<Json>& drawn) {
        Run("undo\nclick -100 -100");
        EXPECT_EQ(Saved(), saved);
        EXPECT_TRUE(SameDrawing(Drawing(), drawn));
    };
    for (const Kind& leader : leaders) {
        SCOPED_TRACE(leader.name);
        LoadSheet("");
        // Only a callout without a target has leaders to take away.
        Run("group\n" + leader.create + "\n" + kStandardParts[1].second + "\n" + kStandardParts[3].second + R"(
            do CreateShapeCmd 21=10 22=0 23="A1" 30=1s 25=12 26=20 27=14
            end)");
        const std::string saved = Saved();
        const auto drawn = Drawing();
        ExpectOneStep("click 5 5\nmenu remove-leader");
        EXPECT_EQ(Saved("Leader", "Points"), "(none)");
        expectBackAsItWas(saved, drawn);
        Run("redo");
        expectBackAsItWas(saved, drawn);

        // As an additional leader, from a file.
        std::string file = saved;
        const std::size_t from = file.find("<Leader ");
        const std::size_t to = file.find("</Leader>", from);
        ASSERT_NE(to, std::string::npos);
        const std::string element = file.substr(from + 1, to - from - 1);
        file.replace(from, to + std::string_view("</Leader>").size() - from,
                     R"(<Leader Guid="{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}" Points="6 5 6.25 5 9 7"/>)"
                     "\n<Additional"
                         + element + "</AdditionalLeader>");
        host::ReplaceFile("leaders.xml", file);
        LoadSheet("");
        Run(R"(load "leaders.xml")");
        const std::string loaded = Saved();
        ASSERT_NE(loaded.find("<AdditionalLeader"), std::string::npos);
        const auto loadedDrawing = Drawing();
        ExpectOneStep("click 5 5\nmenu remove-leader");
        EXPECT_EQ(Saved("AdditionalLeader", "Points"), "(none)");
        expectBackAsItWas(loaded, loadedDrawing);
        ExpectACopyOfTheSameParts();
        const std::regex additional(R"re(<AdditionalLeader [^>]*>)re");
        const std::string copied = Saved();
        std::vector<std::string> tags(std::sregex_token_iterator(copied.begin(), copied.end(), additional),
                                      std::sregex_token_iterator());
        ASSERT_EQ(tags.size(), 2U);
        EXPECT_EQ(tags[1], tags[0]);
    }
}

// A polyline made without the role of a leader becomes one in a callout, as a loaded leader does: it is drawn the same
// before and after a reload, and the undo gives it back as it was.
TEST_F(CalloutParts, APolylineThatBecomesTheLeaderIsDrawnAsALoadedLeaderIs)
{
    Run(R"(do CreatePolyline2DCmd 21=20 22=0 23="A1" 122="Polyline" 24=[6 5 6.25 5 9 3] StartArrowStyle=6 EndArrowStyle=4)");
    const auto alone = Drawing();
    Run("group\n" + kStandardParts[1].second + "\n" + kStandardParts[3].second + R"(
        do CreateShapeCmd 21=10 22=0 23="A1" 30=1s 25=12 26=20 27=14 StartArrowStyle=6 EndArrowStyle=4
        end)");
    const auto drawn = Drawing();
    Reload();
    EXPECT_TRUE(SameDrawing(Drawing(), drawn));
    LoadSheet("");
    Run(R"(do CreatePolyline2DCmd 21=20 22=0 23="A1" 122="Polyline" 24=[6 5 6.25 5 9 3] StartArrowStyle=6 EndArrowStyle=4)");
    Run("group\n" + kStandardParts[1].second + "\n" + kStandardParts[3].second + R"(
        do CreateShapeCmd 21=10 22=0 23="A1" 30=1s 25=12 26=20 27=14 StartArrowStyle=6 EndArrowStyle=4
        end
        undo)");
    EXPECT_TRUE(SameDrawing(Drawing(), alone));
}

// A length of 0.5 in that the reviewer named as if it were a readout becomes a callout's leader. Every step that makes
// the length again in memory, and every undo and redo of it, gives it back knowing that the name is the reviewer's, so
// that no draw and no change of scale renames it; only a load or a paste judges a name anew.
TEST_F(CalloutParts, AReviewersNameOnALeaderOutlastsEveryStepThatMakesItAgain)
{
    const std::string named = "Measurement: ~ 2.5 in";
    const std::string setup = R"(do CreatePolyline2DCmd 21=7 22=0 23="A1" 32=true 31=2 24=[3.5 15 4 15 6 13]
        do UpdateMetaDataCmd 1=7 2="A1" 100="Name" 101=")"
                              + named + R"("
        group
        do CreateTagCmd 1=6 2="A1" 3=0 24=1 21=1.0 22=3.0 23=15.0
        do CreateTextCmd 1=8 2="A1" 3=0 21=2.7 22=14.85 23=0.6 25=0.3 27=text("D4")
        do CreateShapeCmd 21=9 22=0 23="A1" 30=1s 25=6 26=7 27=8
        end
        )";
    const std::string removeLeader = R"(do RemoveLeaderCmd 21=7 22=0 23="A1" 24=9 31=2 26=[3.5 15 4 15 6 13])"
                                     "\n";
    const std::string deleteCallout = "do DeleteDrawObjectCmd 1=9 2=\"A1\"\n";
    // Each ends with the length on its own again.
    const std::pair<const char*, std::string> paths[] = {
        {"the undo of a leader's removal", removeLeader + "undo\nundo"},
        {"the same from the menu", "click 3 15\nmenu remove-leader\nundo\nundo"},
        {"the undo of a removal's redo", removeLeader + "undo\nredo\nundo\nundo"},
        {"the undo of the callout's delete", deleteCallout + "undo\nundo"},
        {"the undo of a delete's redo", deleteCallout + "undo\nredo\nundo\nundo"},
        {"a removal after a delete's undo", deleteCallout + "undo\n" + removeLeader + "undo\nundo"},
        {"the redo of the callout's creation", "undo\nredo\nundo"},
        {"the undo of the length's own delete", "undo\ndo DeleteDrawObjectCmd 1=7 2=\"A1\"\nundo\nredo\nundo"},
        {"the redo of the length's creation", "undo\nundo\nundo\nredo\nredo"},
    };
    for (const auto& [path, steps] : paths) {
        SCOPED_TRACE(path);
        LoadSheet("");
        Run(setup + steps + "\nset scale 1 2");
        const auto markups = Markups();
        ASSERT_EQ(markups.size(), 1U);
        EXPECT_EQ(markups[0]["name"], named);
        EXPECT_EQ(markups[0]["label"], named);
    }
}

} // namespace
} // namespace vexal
