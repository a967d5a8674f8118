/*
 * Puts markups whose numbers lie near the largest double, about 1.797e308, through load, pick,
 * selection, drag, copy, paste and save, and checks along the way that what is drawn and what
 * bounds it are still numbers. Small builders compose the XML: a start tag with its attributes
 * goes to Closed, which adds a shared child and the end tag. Extremes pairs each fragment with a
 * name, and Load wraps one in a sheet. The steps of a test work on the same document, so later
 * checks also see what the drag and the paste left.
 */
#include "host/files/files.h"
#include "support/review.h"

namespace vexal {
namespace {

constexpr char kFormat[] = R"(<FormatProperties Guid="{A10D0A88-7D86-45B3-B4D8-B92AB957C933}"/>)";
// The start tag is left open, as is the Text element in kText, so that Closed can end it.
constexpr char kLeader[] = R"(<Leader Guid="{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}" Points="4 4 3 3 2 2" )"
                           R"(IsSketch="false" Cloud="-1" Rotation="0." IsMarkup="false">)";
constexpr char kText[] =
    R"(<Text Guid="{6B8E5DE4-888D-49F6-9329-85DEB1054719}" X="4" Y="4" Width="1" Height="0.4" )"
    R"(MinHeight="0.4" Margin="0." Rounded="false" IsMarkup="false" Rotation="0." WidthLocked="0">)"
    R"(<TextPhrase Guid="{61A7B64C-E3E0-4569-A65F-C18AA07E0FFE}" String="Door" FontFace="Arial" )"
    R"(FontHeight="12" Bold="false" Italic="false" Underline="false" Color="255"/>)";

// The element must come with its start tag finished and not yet ended, and the name must match
// that tag, or the XML is not well formed. Children already in it stay ahead of the format
// element.
std::string Closed(std::string element, std::string_view name)
{
    return element + kFormat + "</" + std::string(name) + ">";
}

std::string Rectangle(std::string_view name, std::string_view place, std::string_view more = "")
{
    return Closed(std::string("<") + std::string(name) + R"( Guid="{00C499D4-64A0-4BA3-902A-B2D92EAC81F6}" )"
                      + std::string(place) + R"( Rounded="false" )" + std::string(more) + ">",
                  name);
}

// IsSketch and Rotation are written here, so `more` must not give them again: XML allows an
// attribute once in a tag.
std::string Points(std::string_view name, std::string_view guid, std::string_view points, std::string_view more = "")
{
    return Closed("<" + std::string(name) + " Guid=\"" + std::string(guid) + "\" Points=\"" + std::string(points)
                      + R"(" IsSketch="false" Rotation="0." )" + std::string(more) + ">",
                  name);
}

std::string Text(std::string_view name, std::string_view place, std::string_view more)
{
    // The phrase is cut out of kText from "<TextPhrase" to its end, so both kinds of text share
    // it. Were that tag missing there, find would give npos and substr would throw.
    return Closed("<" + std::string(name) + R"( Guid="{6B8E5DE4-888D-49F6-9329-85DEB1054719}" )" + std::string(place)
                      + R"( MinHeight="0.4" Margin="0." Rounded="false" WidthLocked="0" )" + std::string(more) + ">"
                      + std::string(kText).substr(std::string_view(kText).find("<TextPhrase")),
                  name);
}

// An empty body, leader or text stands for an ordinary one near 5 5, so that a case has just its
// own part far out. An empty target adds no element.
std::string Callout(std::string_view body, std::string_view leader = "", std::string_view text = "",
                    std::string_view target = "")
{
    // Each choice yields a view, which for a default points into a temporary string. The
    // std::string around it copies the characters before the full expression ends and the
    // temporary goes.
    return Closed(
        R"(<Shape2D Guid="{D463872A-DD06-44E7-AC20-81B44F3D25EC}">)"
            + std::string(body.empty() ? Rectangle("Tag", R"(CenterX="5" CenterY="5" Width="2" Height="1")") : body)
            + std::string(leader.empty() ? Closed(kLeader, "Leader") : leader)
            + std::string(text.empty() ? Closed(kText, "Text") : text) + std::string(target),
        "Shape2D");
}

std::string Tag(std::string_view type, std::string_view place)
{
    return Closed(R"(<Tag Guid="{CC4E0475-B9F7-4372-8D53-AB161C6AA8D8}" )" + std::string(place) + " Type=\""
                      + std::string(type) + R"(" Rotation="0." IsMarkup="false">)",
                  "Tag");
}

constexpr char kPolyline[] = "{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}";
// From the first point to the second, x changes by 1e308 + 1.797e308, which no double holds. The
// last number, 1e-320, is below the normal range and has lost precision.
constexpr char kFar[] = "1e308 -1e308 -1.7976931348623157e308 2 3 1e-320";
// The last point repeats the first, which closes the ring. Its first edge is already 2e308 long.
constexpr char kFarRing[] = "1e308 1e308 -1e308 1e308 -1.7e308 -1e308 1e308 1e308";

struct Extreme
{
    const char* kind;
    std::string content;
};

// GoogleTest finds this by the argument's type and prints the kind in place of the whole XML.
void PrintTo(const Extreme& extreme, std::ostream* out)
{
    *out << extreme.kind;
}

/// Each kind, with numbers that a file may hold but whose sums or products pass the largest double.
const std::vector<Extreme>& Extremes()
{
    // Large numbers meet tiny ones here: half of 4.9e-324, the smallest double above 0, rounds to
    // 0. In "length along the largest" the ends differ by only about 2e292, but the square of that
    // is past the range.
    static const std::vector<Extreme> extremes{
        {"far huge rectangle", Rectangle("Rectangle2D",
                                         R"(CenterX="1.7976931348623157e308" CenterY="-1e308" )"
                                         R"(Width="1e308" Height="4.9e-324")",
                                         R"(Cloud="1" IsMarkup="true")")},
        {"turned huge rectangle", Rectangle("Rectangle2D",
                                            R"(CenterX="1e308" CenterY="1e308" Width="1e308" )"
                                            R"(Height="1e308")",
                                            R"(Cloud="0" Rotation="30." IsMarkup="true")")},
        {"far huge ellipse",
         Closed(R"(<Ellipse2D Guid="{FECEC211-F531-43BF-8030-86B0EC7144DB}" CenterX="1e308" CenterY="1e308" )"
                R"(MajorRadius="1e308" MinorRadius="4.9e-324" Cloud="1" Rotation="30." IsMarkup="true">)",
                "Ellipse2D")},
        {"polyline", Points("Polyline2D", kPolyline, kFar, R"(Cloud="-1" IsMarkup="true")")},
        {"polygon cloud", Points("Polyline2D", kPolyline, kFarRing, R"(Cloud="1" IsMarkup="true")")},
        {"length", Points("Length2D", "{E022D85E-911D-4D46-8C9D-C0F36ED99226}", kFar, R"(IsMarkup="true")")},
        {"length along the largest", Points("Length2D", "{E022D85E-911D-4D46-8C9D-C0F36ED99226}",
                                            "1e308 1e308 1.0000000000000002e308 1e308", R"(IsMarkup="true")")},
        {"sum", Points("SumLength2D", "{505BED97-EE51-4796-83BF-FFC5B6F47AF5}", kFar, R"(IsMarkup="true")")},
        {"area", Points("Area2D", "{4CC35502-D569-4670-BA14-933CD45FDDF1}", kFarRing, R"(IsMarkup="true")")},
        {"angle", Closed(R"(<Angle2D Guid="{67935A37-45C8-4DB2-B4EA-3697EA31507F}" )"
                         R"(Points="1e308 1e308 -1e308 -1e308 -1e308 1e308 ">)",
                         "Angle2D")},
        {"angle with a far label", Closed(R"(<Angle2D Guid="{67935A37-45C8-4DB2-B4EA-3697EA31507F}" )"
                                          R"(Points="5 5 1.7976931348623157e308 -1e308 0 90">)",
                                          "Angle2D")},
        {"far huge text",
         Text("Text2D", R"(X="1e308" Y="-1e308" Width="1.7e308" Height="1e308")", R"(IsMarkup="true")")},
        {"turned far huge text",
         Text("Text2D", R"(X="1e308" Y="1e308" Width="1e308" Height="1e308")", R"(Rotation="30." IsMarkup="true")")},
        {"text stamp",
         Text("Text2D", R"(X="1e308" Y="1e308" Width="1e308" Height="4.9e-324")", R"(IsMarkup="true" Type="Stamp")")},
        {"far huge stamp",
         Closed(R"(<CustomStamp Guid="{2A5B11D1-BCC1-4D27-B8D9-20C20112D88A}" TranslationX="1e308" )"
                R"(TranslationY="1e308" Scale="1e308" Inch2Paper="1." Z2dResGuid="checked" Rotation="30." )"
                R"(IsMarkup="true">)",
                "CustomStamp")},
        {"stamp of a huge scale",
         Closed(R"(<CustomStamp Guid="{2A5B11D1-BCC1-4D27-B8D9-20C20112D88A}" TranslationX="5" TranslationY="5" )"
                R"(Scale="1e308" Inch2Paper="1e308" Z2dResGuid="checked" Rotation="0." IsMarkup="true">)",
                "CustomStamp")},
        {"rectangle callout with a far huge body",
         Callout(Rectangle("Tag", R"(CenterX="1e308" CenterY="1e308" Width="1e308" Height="4.9e-324")"))},
        {"circle callout with a huge body", Callout(Tag("1", R"(CenterX="5" CenterY="5" Width="1.7e308")"))},
        {"triangle callout with a far body", Callout(Tag("3", R"(CenterX="1e308" CenterY="-1e308" Width="1e308")"))},
        {"callout with a far leader", Callout("", Points("Leader", kPolyline, kFar, R"(IsMarkup="false")"))},
        {"callout with a far further leader",
         Callout("", "", "", Points("AdditionalLeader", kPolyline, kFar, R"(IsMarkup="false")"))},
        {"callout with a far huge text",
         Callout("", "", Text("Text", R"(X="1e308" Y="1e308" Width="1e308" Height="1e308")", R"(IsMarkup="false")"))},
        {"cloud callout with a far huge target",
         Callout("", "", "",
                 Rectangle("Target", R"(CenterX="1e308" CenterY="1e308" Width="1e308" Height="1e308")",
                           R"(Cloud="1" IsMarkup="false")"))},
        {"polycloud callout with a far target",
         Callout(Tag("3", R"(CenterX="5" CenterY="5" Width="1")"), "", "",
                 Points("Target", kPolyline, kFarRing, R"(Cloud="1" IsMarkup="false")"))},
    };
    return extremes;
}

// Review is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in testing::Test a second time.
class ExtremeNumbers : public Review, public testing::WithParamInterface<Extreme>
{
protected:
    void Load(const std::string& content)
    {
        // The stamp's id is the one that the CustomStamp cases name in Z2dResGuid. Line ends in
        // the stream are written as &#10; because an XML parser turns a plain line break in an
        // attribute into a space.
        host::ReplaceFile("extreme.xml", R"(<Markups Version="4.1"><Stamp Id="checked" Stream="symbol 0 0 2 0.8&#10;)"
                                         R"(polyline 0 0 2 0 2 0.8 0 0.8 0 0&#10;end&#10;"/><Sheet Name="A1">)"
                                             + content + "</Sheet></Markups>");
        Run("load \"extreme.xml\"");
    }

    /// Every number of every drawable on both overlays and of every markup's bounds.
    void ExpectAllFinite(std::string_view after)
    {
        // JSON has no infinity or NaN; the library writes null for them, which is_number refuses.
        // A line without the key passes.
        const auto expectNumbers = [&](const Json& line, const char* key) {
            if (!line.contains(key))
                return;
            for (const Json& number : line[key])
                EXPECT_TRUE(number.is_number()) << after << ": " << line.dump();
        };
        for (const int level : {0, 2})
            for (const Json& drawn : Drawing(level)) {
                expectNumbers(drawn, "args");
                expectNumbers(drawn, "matrix");
            }
        for (const Json& markup : Markups())
            expectNumbers(markup, "bounds");
    }
};

/// However far out the numbers are, what is drawn, picked, dragged, copied and saved stays finite: a step that would
/// pass the largest double keeps the values or is refused.
TEST_P(ExtremeNumbers, DrawNothingThatIsNotFinite)
{
    Load(GetParam().content);
    // Without this, a markup dropped on loading would leave the later checks little or nothing to
    // look at, and they would pass.
    ASSERT_EQ(Markups().size(), 1U);
    ExpectAllFinite("load");
    // The point 5 5 is inside the default callout body, which spans 4 to 6 across and 4.5 to 5.5
    // up.
    Run("click 5 5\nwindow 0 0 34 22");
    ExpectAllFinite("click and window");

    Run("menu select-all");
    ExpectAllFinite("selecting all");
    std::vector<Json> grips = Drawing(2);
    // The op is tested first, so that coordinates are read as doubles only from grip markers. A
    // grip at 5 5 stays, one at 1e308 goes.
    std::erase_if(grips, [](const Json& drawn) {
        return drawn["op"] != "AddGripMarker" || std::abs(drawn["args"][0].get<double>()) > 1e6
               || std::abs(drawn["args"][1].get<double>()) > 1e6;
    });
    // A kind with all its grips far out skips the drag; front() needs at least one.
    if (!grips.empty()) {
        const Json& at = grips.front()["args"];
        // The dumped numbers read back as the same doubles, so the drag starts exactly on the
        // grip.
        Run("drag " + at[0].dump() + " " + at[1].dump() + " 7 7");
        ExpectAllFinite("dragging a grip");
    }

    // Selecting again makes the copy independent of what the drag left selected. The number of
    // markups is not checked, since a paste may be refused.
    Run("menu select-all\nmenu copy\nmenu paste");
    ExpectAllFinite("copy and paste");
    Reload();
    ExpectAllFinite("save and load");
}

// Test names may hold no spaces, so "far huge text" becomes "farhugetext". A new kind needs
// letters, digits and spaces only, and must stay unique once the spaces are gone.
INSTANTIATE_TEST_SUITE_P(EachKind, ExtremeNumbers, testing::ValuesIn(Extremes()),
                         [](const testing::TestParamInfo<Extreme>& each) {
                             std::string name = each.param.kind;
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
} // namespace vexal
