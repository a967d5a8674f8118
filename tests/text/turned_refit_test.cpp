/*
 * Checks that a turned note or callout body keeps one point in place on the sheet when new text or
 * a new font size refits its box. A box turns about its centre, and a refit moves that centre, so
 * the unturned corner alone would prove nothing. Each test therefore records a point with OnSheet,
 * makes the change, and compares the same fraction of the new box.
 */
#include "framework/model/model_access.h"
#include "interfaces/shape.h"
#include "text/note_fixture.h"

namespace vexal {
namespace {

// Starts with a space, so that the result can directly follow a command's name.
std::string At(Point point)
{
    return " " + std::to_string(point.x) + " " + std::to_string(point.y);
}

/// Where the point at those fractions of a model's width and height from its lower left corner is on the sheet.
Point OnSheet(IDrawObject2D& model, Point fraction)
{
    const auto curve = Query<ICurve2D2>(&model);
    const Point centre = CentreOf(*curve);
    const Point size{GetValue(*curve, &ICurve2D2::get_TextWidth), GetValue(*curve, &ICurve2D2::get_TextHeight)};
    // The offset is taken in the unturned box and turned afterwards. For the top left, (0, 1), of
    // a 3 by 1 box it is (-1.5, 0.5).
    const Point point = centre + Point{(fraction.x - 0.5) * size.x, (fraction.y - 0.5) * size.y};
    return Rotated(point, AngleOf(model), centre);
}

MATCHER_P(IsAt, expected, "")
{
    return std::abs(arg.x - expected.x) < 1e-9 && std::abs(arg.y - expected.y) < 1e-9;
}

TEST_F(Note, ATurnedNoteKeepsTheCornerItIsAlignedToWhenEditsRefitIt)
{
    Create(R"(text("Hello"))", "32=30.0");
    const Point topLeft = OnSheet(*Model(1), {0, 1});
    // Worked out by hand, to check OnSheet itself: 2.5 - 1.5 cos 30° - 0.5 sin 30° = 0.951.
    EXPECT_NEAR(topLeft.x, 0.951, 1e-3);
    EXPECT_NEAR(topLeft.y, 2.183, 1e-3);

    const std::string onText = At(Rotated({1.2, 2.92}, 30, {2.5, 2.5}));
    Run("click" + onText + "\ndblclick" + onText + "\nkey end\ntype \" there\"");
    Leave();
    EXPECT_EQ(Text(), "Hello there");
    EXPECT_THAT(OnSheet(*Model(1), {0, 1}), IsAt(topLeft));
    // Without a new width the corner would have stayed where it was anyway.
    EXPECT_NE(Saved("Text2D", "Width"), "3.");
}

TEST_F(Note, ATurnedNoteKeepsThePointItIsAlignedToWhenItsSizeChanges)
{
    // The code, and the point that it keeps, in fractions of width and height from the lower left corner.
    const std::pair<int, Point> alignments[] = {{0, {0, 1}}, {4, {0.5, 0.5}}, {5, {1, 0.5}}, {6, {0, 0}}, {8, {1, 0}}};
    Run("save \"empty.xml\"");
    for (const double angle : {0.0, 30.0, 90.0, -135.0}) {
        for (const auto& [code, kept] : alignments) {
            SCOPED_TRACE(std::to_string(angle) + " " + std::to_string(code));
            // Each pass starts from the saved empty sheet, so the id 1 is free again.
            Run("load \"empty.xml\"");
            Create(R"(text("Hello"))", "32=" + std::to_string(angle) + " TextAlignment=" + std::to_string(code));
            const Point before = OnSheet(*Model(1), kept);
            const std::string box = Box();
            Run(R"(do FormatPropertyChangeCmd 1=1 2="A1" Fontsize=24)");
            EXPECT_NE(Box(), box);
            EXPECT_THAT(OnSheet(*Model(1), kept), IsAt(before));
        }
    }
}

TEST_F(Review, ATurnedCalloutBodyKeepsItsTopLeftCornerWhenItsTextGrows)
{
    Run(R"(group
do CreateRectangleCmd 1=12 3=0 2="A1" 4=4.0 5=4.5 6=6.0 7=5.5 8=30.0
do CreatePolyline2DCmd 21=11 22=0 23="A1" 35=1 24=[6 5.25 7 5.25 9 3]
do CreateTextCmd 1=14 3=0 2="A1" 21=4.6 22=4.8 23=0.8 25=0.4 26=0.1 27=text("Door")
do CreateShapeCmd 21=10 22=0 23="A1" 25=12 26=11 27=14 Fontsize=12 TextAlignment=0 30=0s
end)");
    // The change is made to the callout, 10, but the box that has to grow is that of its body, the
    // rectangle 12.
    const Point topLeft = OnSheet(*Model(12), {0, 1});
    const double width = GetValue(*Model<ICurve2D2>(12), &ICurve2D2::get_TextWidth);
    Run(R"(do FormatPropertyChangeCmd 1=10 2="A1" Fontsize=24)");
    EXPECT_NE(GetValue(*Model<ICurve2D2>(12), &ICurve2D2::get_TextWidth), width);
    EXPECT_THAT(OnSheet(*Model(12), {0, 1}), IsAt(topLeft));
}

} // namespace
} // namespace vexal
