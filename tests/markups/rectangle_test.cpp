/*
 * Creates and modifies rectangles, highlighters and clouds by command and checks labels, drawn
 * shapes, bounds and saved attributes. Commands give a box either as two corners, in parameters 4
 * to 7, or as width, height and centre, in 21 to 24. The drawing holds the unturned box, with a
 * matrix beside it when the rectangle is turned. Further tests cover numbering and commands that
 * must change nothing.
 */
#include "support/review.h"

namespace vexal {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class Rectangles : public Review
{};

TEST_F(Rectangles, AreLabelledDrawnAndSaved)
{
    // The corners are given right to left, (3, 2) and (1, 2.0625), and are drawn in rising order.
    // The colour 4278190335 is 0xff0000ff, which the file keeps as the signed number -16776961.
    ExpectOneStep(R"(do CreateRectangleCmd 1=7 3=0 2="A1" 4=3.0 5=2.0 6=1.0 7=2.0625 8=0.0 14="k1:A1" 122="Rectangle" )"
                  R"(50008="19|4278190335|0|3|0|True|" 50010="5|1.5|2|5|2|True|" 50011="3|2|0|3|0|False|")");

    EXPECT_EQ(Markups().at(0)["label"], "Rectangle 1");
    EXPECT_EQ(Markups().at(0)["lock"], 2);
    ASSERT_THAT(Drawing(), SizeIs(1));
    const Json outline = Drawing().front();
    EXPECT_EQ(outline["op"], "AddInchRectangle");
    EXPECT_TRUE(Near(outline["args"], {1, 2, 3, 2.0625, 0}));
    EXPECT_EQ(outline["color"], "ff0000ff");
    // A weight of 1.5 with the modifier 2 is drawn as 3 points, at 72 points to the inch.
    EXPECT_NEAR(outline["weight"], 3.0 / 72, 1e-9);
    EXPECT_EQ(outline["pattern"][0], 2);

    for (const char* expected : {
             R"(CenterX="2." CenterY="2.03125" Width="2." Height="6.25e-002" Rounded="false" Type="Rectangle" )"
             R"(VexalInstanceID="k1:A1" Cloud="0" Rotation="0." IsMarkup="true")",
             R"(Enabled="true" UIntValue="-16776961" ModifierType="0" ModifierIntVal="0")",
             R"(Enabled="true" DblValue="1.5" ModifierType="2" ModifierDblVal="2.")",
             R"(Enabled="false" IntValue="2" ModifierType="0" ModifierIntVal="0")",
         })
        EXPECT_THAT(Saved(), HasSubstr(expected));
}

TEST_F(Rectangles, ATurnedRoundedHighlighterStaysAsItIs)
{
    Run(R"(do CreateRectangleCmd 1=8 3=0 2="A1" 4=6.0 5=5.5 6=4.0 7=4.5 8=90.0 28=true 122="RectangleHighlighter" )"
        R"(FillColor=0xffff00ff NoFill=false NoBorder=true)");
    ExpectToSurvive(8);

    ASSERT_THAT(Drawing(), SizeIs(1));
    EXPECT_EQ(Drawing()[0]["color"], "ffff007f");
    EXPECT_TRUE(Near(Drawing()[0]["args"], {4, 4.5, 6, 5.5, 0.2}));
    // A quarter turn about the centre (5, 5). The bounds are those after the turn: a box 2 wide
    // and 1 high becomes 1 wide and 2 high.
    EXPECT_TRUE(Near(Drawing()[0]["matrix"], {0, -1, 10, 1, 0, 0}));
    EXPECT_TRUE(Near(Markups()[0]["bounds"], {4.5, 4, 5.5, 6}));
}

TEST_F(Rectangles, ACloudLosesItsCornersAndThenItsScallopsAsItShrinks)
{
    Run(R"(do CreateRectangleCmd 1=1 3=0 2="A1" 26=1 122="Rectangle Cloud" 21=2.0 22=1.0 23=5.0 24=5.0 25=0.0)");
    ASSERT_THAT(Drawing(), SizeIs(14));
    // The box spans x 4 to 6 and y 4.5 to 5.5, so this arc sits 0.0667 inside its upper left
    // corner, and the next one checked does so at the upper right.
    EXPECT_TRUE(Near(Drawing()[0]["args"], {4.06670, 5.43330, 0.168143, 23.37012, 246.62988, 0}));
    EXPECT_TRUE(Near(Drawing()[3]["args"], {5.93330, 5.43330, 0.168143, 293.37012, 516.62988, 0}));
    EXPECT_TRUE(Near(Drawing()[8]["args"], {4.09064, 5, 0.29331, 18, 162, 90}));

    ExpectOneStep(R"(do ModifyRectangleCmd 1=1 2="A1" 21=2.0 22=0.3 23=5.0 24=5.0 25=0.0)");
    ASSERT_THAT(Drawing(), SizeIs(10));
    // At a height of 0.3 one arc covers the whole left side: 0.24843 times the sine of 37.14
    // degrees is 0.15, half the height.
    EXPECT_TRUE(Near(Drawing()[0]["args"], {4, 5, 0.24843, 37.14279, 322.85721, 0}));

    Run(R"(do ModifyRectangleCmd 1=1 2="A1" 21=0.5 22=0.3 23=5.0 24=5.0 25=0.0)");
    ASSERT_THAT(Drawing(), SizeIs(1));
    // What is left is one ellipse through the corners of the box, with half axes of 0.25 and 0.15
    // times the square root of 2.
    EXPECT_TRUE(Near(Drawing()[0]["args"], {5, 5, 0.35355, 0.21213, 0, 360, 0}));
}

TEST_F(Rectangles, AHugeCloudIsDrawnWithPlainSides)
{
    Run(R"(do CreateRectangleCmd 1=1 3=0 2="A1" 26=1 21=1e9 22=1e8 23=5.0 24=5.0 25=0.0)");
    EXPECT_THAT(Drawing(), SizeIs(testing::AllOf(testing::Gt(0), testing::Lt(20))));
}

TEST_F(Rectangles, TakeTheNextNumberOfTheirKind)
{
    // A label without a number, or with another name, does not count. The largest 32-bit signed
    // integer cannot be raised by one, so that number is given twice.
    const std::pair<std::string, std::string> cases[] = {
        {"Rectangle 7", "Rectangle 8"},
        {"Rectangle", "Rectangle 1"},
        {"Door 7", "Rectangle 1"},
        {"Rectangle 2147483647", "Rectangle 2147483647"},
    };
    const std::string create = R"(do CreateRectangleCmd 3=0 2="A1" 122="Rectangle" 4=1.0 5=1.0 6=2.0 7=2.0 8=0.0 )";
    for (const auto& [taken, next] : cases) {
        Run(create + "1=1 110=\"" + taken + "\"\n" + create + "1=2");
        EXPECT_EQ(Markups().at(1)["label"], next) << "after " << taken;
        Run("undo all");
    }
}

TEST_F(Rectangles, ACommandThatCannotActChangesNothingEvenWhenUndone)
{
    Run(R"(do CreateRectangleCmd 1=1 3=0 2="A1" 122="Rectangle" 4=1.0 5=1.0 6=2.0 7=2.0 8=0.0)");
    const std::string saved = Saved();
    const auto drawn = Drawing();
    for (const std::string command : {
             R"(CreateRectangleCmd 1=1 3=0 2="A1" 4=5.0 5=5.0 6=6.0 7=6.0 8=0.0)",
             R"(CreateRectangleCmd 1=2 3=0 2="A1" 4=5 5=5 6=6 7=6 8=0)",
             R"(CreateRectangleCmd 1=2 3=0 2="B7" 4=5.0 5=5.0 6=6.0 7=6.0 8=0.0)",
             R"(ModifyRectangleCmd 1=1 2="A1" 21=2.0)",
             R"(ModifyEllipse2DCmd 1=1 2="A1" 21=2.0 22=2.0 23=1.0 24=1.0 8=0.0)",
             R"(MoveCmd 1=9 2=1.0 3=1.0 4="A1")",
             R"(DeleteDrawObjectCmd 1=9 2="A1")",
             R"(ChangeIndexCmd 1=1 2=5 4="A1")",
         }) {
        // The undo has to meet a step of the failed command; without one it would remove the
        // rectangle made above, and the saved text would differ.
        for (const std::string& step : {"do " + command, std::string("undo"), std::string("redo")}) {
            Run(step);
            EXPECT_EQ(Saved(), saved) << command;
            EXPECT_EQ(Drawing(), drawn) << command;
        }
    }
}

TEST_F(Rectangles, AHighlighterIsTranslucentEvenWhenAModifierReplacesItsFill)
{
    // The modifier's 4294902015 is 0xffff00ff, an opaque yellow that replaces the plain fill 255;
    // it is still drawn with the highlighter's opacity 7f.
    Run(R"(do CreateRectangleCmd 1=1 3=0 2="A1" 4=1.0 5=1.0 6=2.0 7=2.0 8=0.0 122="RectangleHighlighter" NoFill=false )"
        R"(50009="19|255|1|19|4294902015|False|")");
    EXPECT_EQ(Drawing().at(0)["color"], "ffff007f");
}

} // namespace

} // namespace vexal
