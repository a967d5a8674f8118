/*
 * Puts tag markups through scripted commands and mouse drags, then checks what is drawn, what is
 * saved and how much room is reported for text. The fixture makes one tag under id 1. Loops end
 * each round with an undo, so every case starts from the same state.
 */
#include "interfaces/tag.h"
#include "support/review.h"

namespace vexal {
namespace {

class Tag : public Review
{
protected:
    /// Of width 2, about (5, 5).
    void Create(int type, const std::string& more = "")
    {
        Run(R"(do CreateTagCmd 1=1 3=0 2="A1" 21=2.0 22=5.0 23=5.0 24=)" + std::to_string(type) + " " + more);
    }

    std::string Figure()
    {
        return Saved("Tag", "CenterX") + " " + Saved("Tag", "CenterY") + " " + Saved("Tag", "Width");
    }
};

TEST_F(Tag, DrawsItsFigureAndKnowsTheRoomForText)
{
    const std::vector<double> circle{5, 5, 1};
    const std::vector<double> triangle{4, 4, 6, 4, 5, 6, 4, 4};
    const struct
    {
        int type;
        const char* format;
        std::vector<std::string> drawn;
        double textSide;
    } cases[] = {
        {1, "NoFill=false FillColor=0xff000000", {"AddInchCircle"}, 1.41421},
        {1, "NoFill=false FillColor=0xff0000ff", {"AddInchFilledCircle", "AddInchCircle"}, 1.41421},
        {3, "NoFill=true FillColor=0xff0000ff", {"AddInchPolyline"}, 1},
        {3, "NoFill=false FillColor=0xff0000ff NoBorder=true", {"AddInchPolygon"}, 1},
        {2, "NoFill=false FillColor=0xff0000ff", {}, 2},
        {1, "9=false", {}, 1.41421},
    };
    for (const auto& [type, format, drawn, textSide] : cases) {
        SCOPED_TRACE(format);
        Create(type, format);
        std::vector<std::string> ops;
        for (const Json& drawable : Drawing()) {
            ops.push_back(drawable["op"]);
            EXPECT_TRUE(Near(drawable["args"], type == TagType_Circle ? circle : triangle));
        }
        EXPECT_EQ(ops, drawn);
        // This matches the side of the largest square in the figure: 2 / sqrt(2) = 1.41421 for a
        // circle of radius 1, and 2 * 2 / (2 + 2) = 1 for a triangle of base 2 and height 2.
        EXPECT_NEAR(GetValue(*Model<ITag>(1), &ITag::get_TextHeight), textSide, 1e-5);
        Run("undo");
    }
}

TEST_F(Tag, TakesItsWidthFromTheCornersAcrossAndNeedsAType)
{
    Run(R"(do CreateTagCmd 1=1 3=0 2="A1" 4=3.0 5=1.0 6=1.0 7=5.0 8=0.0 24=1s)");
    EXPECT_FALSE(Model(1));
    ExpectOneStep(R"(do CreateTagCmd 1=1 3=0 2="A1" 4=3.0 5=1.0 6=1.0 7=5.0 8=0.0 24=1)");
    // The centre is midway between the corners, (2, 3). The width is the distance across, 3 - 1 =
    // 2; the height of 4 plays no part.
    EXPECT_EQ(Figure(), "2. 3. 2.");

    ExpectOneStep(R"(do ModifyTagCmd 1=1 2="A1" 21=-1.5 22=4.25 23=6.5 24=3)");
    // Without parameter 24 nothing changes, so the values below are still those of the step
    // before.
    Run(R"(do ModifyTagCmd 1=1 2="A1" 21=9.0 22=9.0 23=9.0)");
    EXPECT_EQ(Figure() + " " + Saved("Tag", "Type"), "4.25 6.5 -1.5 3");
    ExpectToSurvive(1);
}

TEST_F(Tag, CornerGripsResizeItAboutTheOppositeCorner)
{
    Create(TagType_Circle);
    Model(1)->put_Lock(Lock_Unlocked, VARIANT_FALSE);
    // The larger of the two moves sets the width, and the opposite corner stays put. From (6, 4)
    // to (6.2, 4.5), y goes 0.5 inwards: 2 becomes 1.5. The last drag goes 3 inwards, past the
    // opposite corner, so the width is 2 - 3 = -1.
    const std::pair<const char*, const char*> cases[] = {
        {"drag 6 4 6.5 3.8", "5.25 4.75 2.5"}, {"drag 6 4 6.2 4.5", "4.75 5.25 1.5"},
        {"drag 4 6 3 6.2", "4.5 5.5 3."},      {"drag 4 6 4.5 6.5", "4.75 5.25 2.5"}, // a tie goes by y
        {"drag 6 6 7 6", "5.5 5.5 3."},        {"drag 4 4 7 4", "6.5 6.5 -1."},
    };
    for (const auto& [drag, figure] : cases) {
        Run("click 6 5");
        ExpectOneStep(drag);
        EXPECT_EQ(Figure(), figure) << drag;
        Run("undo");
    }
}

} // namespace
} // namespace vexal
