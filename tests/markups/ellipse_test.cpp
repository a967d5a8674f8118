#include "support/review.h"

namespace vexal {
namespace {

class Ellipses : public Review
{
protected:
    void SetUp() override
    {
        Review::SetUp();
        Run(R"(do CreateEllipse2DCmd 1=1 3=0 2="A1" 122="Ellipse" 4=3.0 5=3.0 6=7.0 7=5.0 8=0.0 LineColor=0xff0000ff)");
    }
};

TEST_F(Ellipses, FillTheirBoxAndReportTheLargerRadiusBothWays)
{
    EXPECT_EQ(Markups().at(0)["label"], "Ellipse 1");
    EXPECT_TRUE(Near(Markups()[0]["bounds"], {3, 2, 7, 6}));
    EXPECT_TRUE(Near(Drawing().at(0)["args"], {5, 4, 2, 1, 0, 0, 0}));
}

TEST_F(Ellipses, AreResizedByTheGripsOfTheirBox)
{
    Run("click 3 5");
    EXPECT_TRUE(Run("print selection")[0]["ids"].empty());
    Run("click 3 4");
    ExpectOneStep("drag 7 5 9 7");
    EXPECT_TRUE(Near(Drawing().at(0)["args"], {6, 5, 3, 2, 0, 0, 0}));
}

TEST_F(Ellipses, StayInPlaceWhenTurned)
{
    ExpectOneStep(R"(do ModifyEllipse2DCmd 1=1 2="A1" 21=5.0 22=4.0 23=2.0 24=1.0 8=90.0)");
    Run("click 5 6");
    ExpectOneStep("drag 20 20 21 20");
    EXPECT_TRUE(Near(Drawing().at(0)["matrix"], {0, -1, 10, 1, 0, -2}));
    ExpectToSurvive(1);
}

TEST_F(Ellipses, AModifyMayLeaveThemHiddenUntilItIsUndone)
{
    const auto drawn = Drawing();
    for (const std::string form : {"4=1.0 5=1.0 6=2.0 7=2.0 9=false", "21=5.0 22=4.0 23=3.0 24=1.0 9=true 25=false"}) {
        ExpectOneStep(R"(do ModifyEllipse2DCmd 1=1 2="A1" 8=0.0 )" + form);
        EXPECT_TRUE(Drawing().empty()) << form;
        Run("undo");
        EXPECT_EQ(Drawing(), drawn) << form;
    }
}

} // namespace

} // namespace vexal
