#include "laws/differences.h"

#include <cmath>
#include <numbers>

namespace vexal {
namespace {

State WithRecord(const std::string& attributes)
{
    return {"<Markups>\n  <Sheet Name=\"A1\">\n    <Record Id=\"1\" " + attributes + "/>\n  </Sheet>\n</Markups>\n",
            {}};
}

// Loading names the record of a callout, a text or a text stamp after its label, and no other.
TEST(Differences, AllowANameThatLoadingGivesOnlyWhereItGivesOne)
{
    const std::pair<const char*, bool> types[] = {
        {"Text", true}, {"Stamp", true}, {"Circle Callout", true}, {"Rectangle", false}, {"Length Measurement", false}};
    for (const auto& [type, isAllowed] : types) {
        const std::string typed = "Type=\"" + std::string(type) + "\" Label=\"Look here\"";
        EXPECT_EQ(Differences(WithRecord(typed), WithRecord(typed + " Name=\"Look here\"")).empty(), isAllowed) << type;
        EXPECT_NE(Differences(WithRecord(typed), WithRecord(typed + " Name=\"Elsewhere\"")), "") << type;
    }
}

/// A filled ellipse far up the sheet, turned by `degrees` about its centre.
Json Ellipse(double degrees)
{
    const double x = 14.1341625, y = 3975.830023, turn = degrees * std::numbers::pi / 180;
    const double cos = std::cos(turn), sin = std::sin(turn);
    return {{"op", "AddInchFilledEllipse"},
            {"args", {x, y, 2.0030325, 3963.523182, 0, 0, 0}},
            {"color", "10704030"},
            {"matrix", {cos, -sin, x - cos * x + sin * y, sin, cos, y - sin * x - cos * y}}};
}

// A saved rotation keeps 12 significant digits: -359.982977094 may come back off by 5e-10 degrees, and no more.
TEST(Differences, AllowAnEllipseTheTurnThatASavedRotationRoundsTo)
{
    const double saved = -359.982977094;
    EXPECT_EQ(Differences({"", {Ellipse(saved)}}, {"", {Ellipse(saved + 4e-10)}}), "");
    EXPECT_EQ(Differences({"", {Ellipse(saved)}}, {"", {Ellipse(saved - 4e-10)}}), "");
    EXPECT_NE(Differences({"", {Ellipse(saved)}}, {"", {Ellipse(saved + 4e-9)}}), "");
    Json moved = Ellipse(saved + 4e-10);
    moved["args"][0] = 14.13417;
    EXPECT_NE(Differences({"", {Ellipse(saved)}}, {"", {moved}}), "");
}

} // namespace
} // namespace vexal
