/*
 * Runs command scripts with malformed or enormous values and checks that the saved document stays
 * exactly as it was. One test feeds change texts with two signs, the other moves each kind of
 * markup by 1.7e308. Both also run an ordinary command of the same sort, since a command that did
 * nothing at all would pass the other checks.
 */
#include "host/files/files.h"
#include "support/review.h"

namespace vexal {
namespace {

class HostileParams : public Review
{
protected:
    // JSON has no number for infinity or NaN, so being a number stands for being finite here. A
    // failed ASSERT leaves this helper but not the test that called it.
    void ExpectAllFinite()
    {
        for (const int level : {0, 2})
            for (const Json& drawn : Drawing(level))
                for (const Json& number : drawn["args"])
                    ASSERT_TRUE(number.is_number()) << drawn.dump();
        for (const Json& markup : Markups())
            for (const Json& number : markup["bounds"])
                ASSERT_TRUE(number.is_number()) << markup.dump();
    }
};

/// One optional sign and then a digit, as "%d" reads it; anything else leaves the property as it was.
TEST_F(HostileParams, AMalformedChangeTextChangesNothing)
{
    Run(R"(do CreateRectangleCmd 1=1 3=0 2="A1" 122="Rectangle" 4=1.0 5=1.0 6=2.0 7=2.0 8=0.0 LineColor=0x00ff00ff)");
    const std::string before = Saved();
    for (const std::string text : {"+-19|255|0|3|0|True|", "-+3|1|0|3|0|True|", " +-5|1.0|0|3|0|True|"}) {
        Run(R"(do FormatPropertyChangeCmd 1=1 2="A1" 50008=")" + text + "\"");
        EXPECT_EQ(Saved(), before) << text;
        EXPECT_EQ(Drawing()[0]["color"], "00ff00ff") << text;
    }
    // 4278190335 is 0xFF0000FF, which the drawing gives as ff0000ff.
    Run(R"(do FormatPropertyChangeCmd 1=1 2="A1" 50008="+19|4278190335|0|3|0|True|")");
    EXPECT_EQ(Drawing()[0]["color"], "ff0000ff") << "a single sign is a number";

    // The rectangle is still created and is the second thing drawn; the bad property alone is
    // dropped.
    Run(R"(do CreateRectangleCmd 1=2 3=0 2="A1" 122="Rectangle" 4=3.0 5=1.0 6=4.0 7=2.0 8=0.0 )"
        R"(50008="+-19|255|0|3|0|True|")");
    EXPECT_EQ(Drawing()[1]["color"], "000000ff") << "a create keeps its default";
}

/// The second move would take each kind off every finite place: it does not act, and so its undo does nothing.
TEST_F(HostileParams, AMoveOffEveryFinitePlaceDoesNotAct)
{
    host::ReplaceFile("mark.stamp", "symbol 0 0 2 1\npolyline 0 0 2 0 2 1 0 0\nend\n");
    Run("stamp \"mark\" \"mark.stamp\"\nsave \"empty.xml\"");
    // The number is the id that the move is given. The last two rows run the same script: 10 is
    // the shape that names 12 and 11 as its parts, and 11 is the polyline among them.
    const std::pair<int, std::string> kKinds[] = {
        {1, R"(do CreateRectangleCmd 1=1 3=0 2="A1" 4=1.0 5=1.0 6=2.0 7=2.0 8=0.0)"},
        {1, R"(do CreateEllipse2DCmd 1=1 3=0 2="A1" 4=1.0 5=1.0 6=3.0 7=2.0 8=0.0)"},
        {1, R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 122="Polyline" 24=[1 1 2 2 3 1] 27=30.0)"},
        {1, R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 32=true 31=2 24=[1 1 3 1])"},
        {1, R"(do CreateTextCmd 1=1 2="A1" 3=0 21=1.0 22=2.0 23=3.0 25=0.5 26=0.5 27=text("Door"))"},
        {1, R"(do CreateTagCmd 1=1 3=0 2="A1" 24=1 4=4.0 5=3.5 6=6.0 7=6.5 8=0.0)"},
        {1, R"(do CreateCustomStampCmd 21=1 22=0 23="A1" 29="mark" 32="Mark" 25=2.0 26=2.0 27=1.0 28=0.0)"},
        {1, "angle 1 2 2 4 4 30 75"},
        // A callout, then one of its parts alone.
        {10, R"(do CreatePolyline2DCmd 21=11 22=0 23="A1" 24=[6 5 6.25 5 9 3] 35=1
                do CreateTagCmd 1=12 3=0 2="A1" 24=1 4=4.0 5=3.5 6=6.0 7=6.5 8=0.0
                do CreateShapeCmd 21=10 22=0 23="A1" 30=1s 25=12 26=11)"},
        {11, R"(do CreatePolyline2DCmd 21=11 22=0 23="A1" 24=[6 5 6.25 5 9 3] 35=1
                do CreateTagCmd 1=12 3=0 2="A1" 24=1 4=4.0 5=3.5 6=6.0 7=6.5 8=0.0
                do CreateShapeCmd 21=10 22=0 23="A1" 30=1s 25=12 26=11)"},
    };
    for (const auto& [id, create] : kKinds) {
        SCOPED_TRACE(create);
        Run("load \"empty.xml\"");
        Run(create);
        const std::string before = Saved();
        // The first would swallow every coordinate, the second go past the largest double.
        const std::string move = "do MoveCmd 1=" + std::to_string(id) + " 4=\"A1\" 2=1.7e308 3=0.0";
        // 1.0 + 1.7e308 rounds to 1.7e308, so all places would fall together; a second step would
        // reach 3.4e308, beyond the double limit of about 1.8e308. Neither may act, so the text
        // must match before the undo as well as after it.
        Run(move + "\n" + move);
        EXPECT_EQ(Saved(), before);
        ExpectAllFinite();
        // Two undos for two moves must not reach back to the create command, or the markup would
        // be gone from the saved text.
        Run("undo 2");
        EXPECT_EQ(Saved(), before);
        Run(R"(do MoveCmd 1=)" + std::to_string(id) + R"( 4="A1" 2=1000.0 3=-1000.0)");
        EXPECT_NE(Saved(), before) << "an ordinary move still acts";
    }
}

} // namespace
} // namespace vexal
