#include "host/files/files.h"
#include "host/files/xml_writer.h"
#include "interfaces/persistable.h"
#include "support/review.h"

#include <limits>

namespace vexal {
namespace {

class HostileFiles : public Review
{};

std::string CrowdedRectangle(int count)
{
    std::string element = R"(<Rectangle2D Guid="{00C499D4-64A0-4BA3-902A-B2D92EAC81F6}" CenterX="5." CenterY="5." )"
                          R"(TextWidth="2." TextHeight="1.")";
    for (int i = count; i > 0; --i) // the worst order for a sorted insert
        element += " Other" + std::to_string(i) + "=\"" + std::to_string(i) + '"';
    return element + R"(><FormatProperties Guid="{A10D0A88-7D86-45B3-B4D8-B92AB957C933}"/></Rectangle2D>)";
}

/// Each of them comes back once, in dictionary order, whatever order the file gave. How fast that is, `scripts/bench`
/// measures.
TEST_F(HostileFiles, ManyUnknownAttributesComeBackOnceInDictionaryOrder)
{
    LoadSheet(CrowdedRectangle(20'000));
    const std::string saved = Saved();
    std::size_t last = 0;
    for (const std::string name : {" Other1=\"1\"", " Other10=\"10\"", " Other10000=", " Other19999=", " Other9=\""}) {
        const std::size_t at = saved.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, last) << name;
        last = at;
    }
    EXPECT_EQ(saved.find(" Other1=", saved.find(" Other1=") + 1), std::string::npos);

    // A name given twice keeps its first value; lower case goes before upper.
    const auto model = Query<IPersistable2>(Model(1));
    for (const auto& [name, value] : {std::pair{u"Zeta", u"1"}, {u"alpha", u"2"}, {u"Zeta", u"3"}, {u"Alpha", u"4"}})
        model->SetAttribute(Bstr(name), Bstr(value));
    const std::string again = Saved();
    EXPECT_THAT(again, testing::HasSubstr(R"( alpha="2" Alpha="4" Other1="1")"));
    EXPECT_THAT(again, testing::HasSubstr(R"( Zeta="1")"));
    EXPECT_EQ(again.find("Zeta=\"3\""), std::string::npos);
}

/// Whatever order the names come in, one given again keeps its first value; turned round, a falling order is in order.
TEST_F(HostileFiles, AnUnknownAttributeGivenAgainKeepsItsFirstValue)
{
    using Attributes = std::vector<std::pair<StringView, StringView>>;
    const std::pair<Attributes, std::string> cases[] = {
        {{{u"Zeta", u"1"}, {u"Zeta", u"2"}}, R"( Zeta="1">)"},
        {{{u"B", u"1"}, {u"A", u"2"}, {u"A", u"3"}}, R"( A="2" B="1">)"},
        {{{u"A", u"1"}, {u"B", u"2"}, {u"B", u"3"}}, R"( A="1" B="2">)"},
        {{{u"C", u"1"}, {u"B", u"2"}, {u"A", u"3"}}, R"( A="3" B="2" C="1">)"},
        {{{u"C", u"1"}, {u"B", u"2"}, {u"C", u"3"}}, R"( B="2" C="1">)"},
    };
    for (const auto& [attributes, saved] : cases) {
        SCOPED_TRACE(saved);
        Run("do CreateRectangleCmd 1=1 3=0 2=\"A1\" 21=2.0 22=1.0 23=5.0 24=5.0 25=0.0");
        const auto model = Query<IPersistable2>(Model(1));
        for (const auto& [name, value] : attributes)
            model->SetAttribute(Bstr(name), Bstr(value));
        EXPECT_THAT(Saved(), testing::HasSubstr(saved));
        Run("undo");
    }
}

/// An id that does not read whole as one above 0 would name another record; a markup's record has one markup.
TEST_F(HostileFiles, ARecordIdThatIsNoWholeNumberAndAnInstanceIdTakenTwiceAreRefused)
{
    const std::string rectangle = R"(<Rectangle2D Guid="{00C499D4-64A0-4BA3-902A-B2D92EAC81F6}" CenterX="5." )"
                                  R"(CenterY="5." Width="2." Height="1." Type="Rectangle" VexalInstanceID="m1:A1"/>)";
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Record Id="2147483648" Key="m1" Status="Done"/>)", R"(bad.xml:3: a record needs an "Id" of digits)"},
        {R"(<Record Id="1.5" Key="m1" Status="Done"/>)", R"(bad.xml:3: a record needs an "Id" of digits)"},
        {R"(<Record Id="1" Key="m1" Status="Done"/>)"
         "\n" + rectangle
             + "\n" + rectangle,
         R"(bad.xml:5: the instance id "m1:A1" is taken)"},
    };
    for (const auto& [content, error] : cases) {
        SCOPED_TRACE(content);
        host::ReplaceFile("bad.xml",
                          "<Markups Version=\"4.1\">\n<Sheet Name=\"A1\">\n" + content + "\n</Sheet></Markups>");
        EXPECT_THAT(ErrorOf("load \"bad.xml\""), testing::HasSubstr(error));
    }
    host::ReplaceFile("good.xml", "<Markups Version=\"4.1\">\n<Sheet Name=\"A1\">\n"
                                  R"(<Record Id="2147483647" Key="m1" Status="Done"/>)"
                                      + rectangle + "\n</Sheet></Markups>");
    Run("load \"good.xml\"");
    EXPECT_EQ(Markups().at(0)["id"], 2147483647);
}

/// The radii are drawn as they are, and a grip, a pick and a window all stay finite.
TEST_F(HostileFiles, AHugeEllipseStaysDrawnPickedAndWhole)
{
    LoadSheet(R"(<Ellipse2D Guid="{FECEC211-F531-43BF-8030-86B0EC7144DB}" CenterX="5." CenterY="5." )"
              R"(MajorRadius="1e308" MinorRadius="1."><FormatProperties )"
              R"(Guid="{A10D0A88-7D86-45B3-B4D8-B92AB957C933}"/></Ellipse2D>)");
    EXPECT_TRUE(Near(Drawing()[0]["args"], {5, 5, 1e308, 1, 0, 0, 0}, 1e293));

    Run("click 5.5 6");
    EXPECT_EQ(Run("print selection")[0]["ids"], Json::array({1}));
    for (const Json& drawn : Drawing(2))
        for (const Json& number : drawn["args"])
            EXPECT_TRUE(number.is_number()) << drawn.dump();
    Run("click 20 20\nwindow 4 4 6 4.5");
    EXPECT_EQ(Run("print selection")[0]["ids"], Json::array({1}));

    // A copy would need twice the radius, which no double holds: it is refused, and the original stays.
    const std::string before = Saved();
    Run("menu copy\nmenu paste");
    EXPECT_EQ(Markups().size(), 1U);
    EXPECT_EQ(Saved(), before);
}

/// Its box can hold no twice the radius; turning it or moving an edge keeps the radius, and so does the undo.
TEST_F(HostileFiles, AHugeEllipseKeepsItsRadiusThroughGripDrags)
{
    LoadSheet(R"(<Ellipse2D Guid="{FECEC211-F531-43BF-8030-86B0EC7144DB}" CenterX="5." CenterY="5." )"
              R"(MajorRadius="1e308" MinorRadius="1."><FormatProperties )"
              R"(Guid="{A10D0A88-7D86-45B3-B4D8-B92AB957C933}"/></Ellipse2D>)");
    Run("click 5.5 6\ndrag 5 6.14 6 6.14 7 6.14");
    EXPECT_EQ(Saved("Ellipse2D", "MajorRadius"), "1.e+308");
    EXPECT_NE(Saved("Ellipse2D", "Rotation"), "0.");
    ASSERT_EQ(Drawing().size(), 1U);
    Run("undo\ndrag 5 6 5 6.5 5 7");
    EXPECT_EQ(Saved("Ellipse2D", "MajorRadius"), "1.e+308");
    EXPECT_EQ(Saved("Ellipse2D", "MinorRadius"), "1.5");
    Run("undo");
    EXPECT_EQ(Saved("Ellipse2D", "MajorRadius"), "1.e+308");
    EXPECT_EQ(Saved("Ellipse2D", "MinorRadius"), "1.");
    EXPECT_EQ(Saved("Ellipse2D", "Rotation"), "0.");
}

/// A huge radius on a centre far out reaches past the largest double; the bounds stop there.
TEST_F(HostileFiles, AHugeEllipseFarOutHasFiniteBounds)
{
    LoadSheet(R"(<Ellipse2D Guid="{FECEC211-F531-43BF-8030-86B0EC7144DB}" CenterX="1e308" CenterY="-1e308" )"
              R"(MajorRadius="1e308" MinorRadius="1."><FormatProperties )"
              R"(Guid="{A10D0A88-7D86-45B3-B4D8-B92AB957C933}"/></Ellipse2D>)");
    const Json bounds = Markups()[0]["bounds"];
    ASSERT_EQ(bounds.size(), 4U);
    for (const Json& number : bounds)
        EXPECT_TRUE(number.is_number()) << bounds.dump();
    EXPECT_EQ(bounds[2].get<double>(), std::numeric_limits<double>::max());
    EXPECT_EQ(bounds[1].get<double>(), -std::numeric_limits<double>::max());
}

/// Locking the shape of an ellipse that thin would make it wider than any double: the drag keeps the size as
/// dragged, and the ellipse stays drawn.
TEST_F(HostileFiles, AThinEllipseDraggedWithItsShapeLockedStaysFinite)
{
    LoadSheet(R"(<Ellipse2D Guid="{FECEC211-F531-43BF-8030-86B0EC7144DB}" CenterX="5." CenterY="5." )"
              R"(MajorRadius="1." MinorRadius="1e-310"><FormatProperties )"
              R"(Guid="{A10D0A88-7D86-45B3-B4D8-B92AB957C933}"/></Ellipse2D>)");
    Run("menu select-all\nset shift on\ndrag 6 5 6.5 6 6.5 6.2");
    ASSERT_EQ(Drawing().size(), 1U);
    EXPECT_TRUE(Near(Drawing()[0]["args"], {5.25, 5.6, 1.25, 0.6, 0, 0, 0}));
    EXPECT_EQ(Saved("Ellipse2D", "MajorRadius"), "1.25");
}

/// However many attributes a tag has, a name that comes again is dropped and the first value stays.
TEST(XmlWriter, WritesEachAttributeOnce)
{
    std::string xml;
    host::XmlWriter writer([&](std::string_view piece) { xml += piece; });
    writer.startElement(u"E");
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 300; ++i)
            writer.addAttribute(u"a" + ToString(i), round == 0 ? u"first" : u"second");
    writer.endElement();
    writer.startElement(u"F");
    writer.addAttribute(u"a1", u"again");
    writer.endElement();
    writer.Flush();

    EXPECT_EQ(xml.find("second"), std::string::npos);
    EXPECT_NE(xml.find(" a299=\"first\""), std::string::npos);
    EXPECT_NE(xml.find("<F a1=\"again\"/>"), std::string::npos) << "another tag starts afresh";
    std::size_t count = 0;
    for (std::size_t at = xml.find(" a17="); at != std::string::npos; at = xml.find(" a17=", at + 1))
        ++count;
    EXPECT_EQ(count, 1U);
}

} // namespace
} // namespace vexal
