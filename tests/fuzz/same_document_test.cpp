#include "fuzz/trials.h"

#include <gtest/gtest.h>

namespace vexal {
namespace {

std::string Property(const std::string& name, const std::string& value, const std::string& enabled = "true")
{
    return "<FormatProperty Guid=\"{617C964C-2237-48D7-BE44-6E6BFE882316}\" Type=\"50012\" Name=\"" + name
           + "\" Enabled=\"" + enabled + "\" " + value + " ModifierType=\"0\" ModifierIntVal=\"0\"/>\n";
}

std::string Line(const std::string& properties)
{
    return "<Polyline2D Guid=\"{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}\">\n<FormatProperties Version=\"1\">\n"
           + properties + "</FormatProperties>\n</Polyline2D>\n";
}

TEST(SameDocument, AllowsOnlyWhatTheFirstDrawOfALineChanges)
{
    const std::string start = Property("ARROW_START", "IntValue=\"6\"");
    const std::string end = Property("ARROW_END", "IntValue=\"6\"");
    const std::string bare = "<Polyline2D Guid=\"{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}\">\n"
                             "<FormatProperties Version=\"1\"/>\n</Polyline2D>\n";
    const struct
    {
        const char* change;
        std::string saved;
        std::string again;
        bool isSame;
    } cases[] = {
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
    };
    for (const auto& each : cases)
        EXPECT_EQ(fuzz::IsSameDocument(each.saved, each.again), each.isSame) << each.change;
}

} // namespace
} // namespace vexal
