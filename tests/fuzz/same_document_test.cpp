/*
 * Pins down which differences fuzz::IsSameDocument forgives between a saved document and the same
 * one saved again after a load. Small builders put the XML together, and each table row gives both
 * texts and the expected verdict. Three things are forgiven: the arrow ends of a line, a name
 * filled in from a label, and a readout that follows rounded geometry. Beside them stand rows that
 * go one step too far and must be told apart, so widening an allowance should turn one of those
 * rows red.
 */
#include "fuzz/trials.h"

#include <gtest/gtest.h>

namespace vexal {
namespace {

// The value is a whole attribute, such as IntValue="6", so that a row can also choose the unsigned
// form.
std::string Property(const std::string& name, const std::string& value, const std::string& enabled = "true")
{
    return "<FormatProperty Guid=\"{617C964C-2237-48D7-BE44-6E6BFE882316}\" Type=\"50012\" Name=\"" + name
           + "\" Enabled=\"" + enabled + "\" " + value + " ModifierType=\"0\" ModifierIntVal=\"0\"/>\n";
}

// The closing Polyline2D tag and its line break are 14 characters, the number that the row with
// the lost last line cuts off. Change the two together.
std::string Line(const std::string& properties)
{
    return "<Polyline2D Guid=\"{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}\">\n<FormatProperties Version=\"1\">\n"
           + properties + "</FormatProperties>\n</Polyline2D>\n";
}

/// A document saved, the same saved again after a load, and whether the two say the same.
struct Change
{
    // Names the row when it fails; it takes no part in the comparison.
    const char* change;
    std::string saved;
    std::string again;
    bool isSame;
};

void ExpectSameness(std::initializer_list<Change> changes)
{
    for (const Change& each : changes)
        EXPECT_EQ(fuzz::IsSameDocument(each.saved, each.again), each.isSame) << each.change;
}

TEST(SameDocument, AllowsOnlyWhatTheFirstDrawOfALineChanges)
{
    // 6 is an arrow, while 3 and 4294967295 are not. A start may therefore turn from 3 into 0, but
    // from 6 into 0 is a loss, and its Enabled flag may not change along the way. An end arrow may
    // be gained, but not changed or lost.
    const std::string start = Property("ARROW_START", "IntValue=\"6\"");
    const std::string end = Property("ARROW_END", "IntValue=\"6\"");
    // The empty set is a single closed tag here. Gaining a property turns it into an opening and a
    // closing line, which is accepted for an end arrow and nothing else.
    const std::string bare = "<Polyline2D Guid=\"{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}\">\n"
                             "<FormatProperties Version=\"1\"/>\n</Polyline2D>\n";
    ExpectSameness({
        {"none", Line(start), Line(start), true},
        {"an end arrow gained", Line(start), Line(start + end), true},
        {"an empty set opened for an end arrow", bare,
         "<Polyline2D Guid=\"{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}\">\n<FormatProperties Version=\"1\">\n" + end
             + "</FormatProperties>\n</Polyline2D>\n",
         true},
        {"a start that is no arrow made none", Line(Property("ARROW_START", "IntValue=\"3\"")),
         Line(Property("ARROW_START", "IntValue=\"0\"") + end), true},
        {"an unsigned start that is no arrow made none", Line(Property("ARROW_START", "UIntValue=\"4294967295\"")),
         Line(Property("ARROW_START", "UIntValue=\"0\"")), true},
        {"a start arrow lost", Line(start), Line(Property("ARROW_START", "IntValue=\"0\"")), false},
        {"a start that is no arrow made none and switched off", Line(Property("ARROW_START", "IntValue=\"3\"")),
         Line(Property("ARROW_START", "IntValue=\"0\"", "false")), false},
        {"an end arrow changed", Line(start + end), Line(start + Property("ARROW_END", "IntValue=\"1\"")), false},
        {"an end arrow lost", Line(start + end), Line(start), false},
        {"a set opened for something else", bare,
         "<Polyline2D Guid=\"{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}\">\n<FormatProperties Version=\"1\">\n" + start
             + "</FormatProperties>\n</Polyline2D>\n",
         false},
        {"the last line lost", Line(start), Line(start).substr(0, Line(start).size() - 14), false},
        {"a line gained at the end", Line(start), Line(start) + "<Polyline2D/>\n", false},
    });
}

// The default type is a measurement because the leeway for readouts belongs to measurements; the
// same kind of name on a Text record has to match exactly. Name and label are separate, so a row
// can change one of them alone.
std::string Record(const std::string& name, const std::string& label, const std::string& status = "&lt;None&gt;",
                   const std::string& type = "Area Measurement")
{
    return "<Record Id=\"1\" Key=\"m0\" Type=\"" + type + "\" Label=\"" + label + "\" Name=\"" + name + "\" Status=\""
           + status + "\" Version=\"2.1\"/>\n";
}

/// A record without a name, and the same given one.
std::string Unnamed(const std::string& type, const std::string& label)
{
    return "<Record Id=\"1\" Key=\"m2\" Type=\"" + type + "\" Label=\"" + label + "\" Status=\"x\"/>\n";
}

// Differs from Unnamed in the Name attribute alone, so a verdict depends on nothing else.
std::string Named(const std::string& type, const std::string& label, const std::string& name)
{
    return "<Record Id=\"1\" Key=\"m2\" Type=\"" + type + "\" Label=\"" + label + "\" Name=\"" + name
           + "\" Status=\"x\"/>\n";
}

TEST(SameDocument, LetsALoadNameARecordAfterItsLabel)
{
    // The name must equal the label, so "%%" for "%" is refused. Text, stamp and callout may gain
    // one, a plain rectangle may not, and a status changed in the same record spoils the
    // allowance.
    ExpectSameness({
        {"a text", Unnamed("Text", "%"), Named("Text", "%", "%"), true},
        {"a text stamp", Unnamed("Stamp", "Seen"), Named("Stamp", "Seen", "Seen"), true},
        {"a callout", Unnamed("Rectangle Callout", "Hall"), Named("Rectangle Callout", "Hall", "Hall"), true},
        {"a text named otherwise", Unnamed("Text", "%"), Named("Text", "%", "%%"), false},
        {"a rectangle", Unnamed("Rectangle", "Room"), Named("Rectangle", "Room", "Room"), false},
        {"a text whose status changed too", Unnamed("Text", "%"),
         "<Record Id=\"1\" Key=\"m2\" Type=\"Text\" Label=\"%\" Name=\"%\" Status=\"y\"/>\n", false},
    });
}

/// The record of a length on sheet A1, with its markup, whose points lie as far off as a file keeps to fewer than six
/// decimals, or not; then what else the document holds.
std::string Length(const std::string& name, const char* points = "1 1 4 1", const std::string& others = "")
{
    // The record's key m0 and the sheet A1 together form the instance id m0:A1 of the markup. Both
    // parts matter, as a markup m1:A1 or m0:B1 far off does not excuse a changed readout.
    return "<Sheet Name=\"A1\">\n" + Record(name, name, "&lt;None&gt;", "Length Measurement") + "<Length2D Points=\""
           + points + "\" VexalInstanceID=\"m0:A1\"/>\n</Sheet>\n" + others;
}

TEST(SameDocument, LetsAReadoutFollowTheGeometryAsTheFileKeepsIt)
{
    // The two values differ by 786.8, about 4 parts in a million million. That is forgiven without
    // any geometry in the document, while 3.0 against 3.1 is not.
    const std::string big = "Measurement: ~ 182672897518631.8 sq in";
    const std::string loaded = "Measurement: ~ 182672897519418.6 sq in";
    // With twelve significant digits, 1000004.00003 has seven before the point and room for five
    // after it, fewer than the six that make a readout binding.
    const char* farOff = "1000000 1 1000004.00003 1";
    // Numbers are compared by value, so 99.99999999 may become 100.00000000 with one digit more.
    // Far-off geometry frees the value but not the form: feet must keep their inches, and 3 may
    // not become 3 4. What stands before the tilde must stay as it is, and a name without one,
    // such as Room 101, is no readout at all.
    ExpectSameness({
        {"the last digits of the name and the label", Record(big, big), Record(loaded, loaded), true},
        {"a number that gains a digit", Record("~ 99.99999999 in", "x"), Record("~ 100.00000000 in", "x"), true},
        {"another value", Length("~ 3.0 in"), Length("~ 3.1 in"), false},
        {"another value far off", Length("~ 4.0 in", farOff), Length("~ 4.1 in", farOff), true},
        {"inches that gain a fraction far off", Length("~ 5' - 3''", farOff), Length("~ 5' - 3 1/2''", farOff), true},
        {"inches below one far off", Length("~ 5' - 0''", farOff), Length("~ 5' -  1/32''", farOff), true},
        {"a fraction for a whole number", Length("~ 5' - 1''"), Length("~ 5' -  1/2''"), false},
        // Only the measurement's own geometry frees its value.
        {"another value where another markup lies far off",
         Length("~ 4.0 in", "1 1 5 1",
                "<Sheet Name=\"A1\">\n<Polyline2D Points=\"1e6 1\" VexalInstanceID=\"m1:A1\"/>\n"),
         Length("~ 4.1 in", "1 1 5 1",
                "<Sheet Name=\"A1\">\n<Polyline2D Points=\"1e6 1\" VexalInstanceID=\"m1:A1\"/>\n"),
         false},
        {"another value where a markup of its key on another sheet lies far off",
         Length("~ 4.0 in", "1 1 5 1", "<Sheet Name=\"B1\">\n<Length2D Points=\"1e6 1\" VexalInstanceID=\"m0:B1\"/>\n"),
         Length("~ 4.1 in", "1 1 5 1", "<Sheet Name=\"B1\">\n<Length2D Points=\"1e6 1\" VexalInstanceID=\"m0:B1\"/>\n"),
         false},
        {"another unit", Record(big, big), Record(loaded, "Measurement: ~ 182672897519418.6 sq ft"), false},
        {"feet that lose their inches", Length("~ 5' - 3''", farOff), Length("~ 5'", farOff), false},
        {"another number of numbers", Length("~ 3 in", farOff), Length("~ 3 4 in", farOff), false},
        {"digits of a name that is no readout", Record("Room 101", "Room 101"), Record("Room 102", "Room 101"), false},
        {"the words before the readout", Record("Hall ~ 3.0 in", "x"), Record("Hall 2 ~ 3.0 in", "x"), false},
        {"a text's name", Record("a ~ 12", "a ~ 12", "x", "Text"), Record("a ~ 12.0000000001", "a ~ 12", "x", "Text"),
         false},
        {"another attribute", Record(big, big), Record(big, big, "Done"), false},
    });
}

} // namespace
} // namespace vexal
