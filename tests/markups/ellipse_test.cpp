/*
 * Checks how ellipse markups are drawn, selected, resized, copied, turned, hidden and undone, by
 * running script statements and reading back the drawing, the markups and the saved text. Each
 * test starts with the fixture's ellipse, whose id is 1, and the expected numbers follow from its
 * place. One test turns to the COM connection points of the commands instead.
 */
#include "interfaces/classes.h"
#include "interfaces/ellipse.h"
#include "platform/com/activation.h"
#include "platform/com/com_object.h"
#include "platform/com/connection_points.h"
#include "support/review.h"

namespace vexal {
namespace {

class Ellipses : public Review
{
protected:
    void SetUp() override
    {
        Review::SetUp();
        // The box from (3, 3) to (7, 5) gives a centre of (5, 4) and radii of 2 and 1.
        Run(R"(do CreateEllipse2DCmd 1=1 3=0 2="A1" 122="Ellipse" 4=3.0 5=3.0 6=7.0 7=5.0 8=0.0 LineColor=0xff0000ff)");
    }
};

TEST_F(Ellipses, FillTheirBoxAndReportTheLargerRadiusBothWays)
{
    EXPECT_EQ(Markups().at(0)["label"], "Ellipse 1");
    // The larger radius, 2, is taken off and added both ways, although the outline only reaches
    // from 3 to 5 in y.
    EXPECT_TRUE(Near(Markups()[0]["bounds"], {3, 2, 7, 6}));
    EXPECT_TRUE(Near(Drawing().at(0)["args"], {5, 4, 2, 1, 0, 0, 0}));
}

TEST_F(Ellipses, AreResizedByTheGripsOfTheirBox)
{
    // (3, 5) is a corner of the box but off the outline, so it selects nothing; (3, 4) is the
    // outline's leftmost point.
    Run("click 3 5");
    EXPECT_TRUE(Run("print selection")[0]["ids"].empty());
    Run("click 3 4");
    // Moving the corner makes the box (3, 3) to (9, 7), hence the centre (6, 5) and radii 3 and 2.
    ExpectOneStep("drag 7 5 9 7");
    EXPECT_TRUE(Near(Drawing().at(0)["args"], {6, 5, 3, 2, 0, 0, 0}));
}

/// The create command takes only the parameters of its own: whatever else it is given, it makes an "Ellipse" markup.
/// A copy of one of another type, or of one that is no markup, brings that along in its kept attributes.
TEST_F(Ellipses, AreMadeMarkupsOfTheirOwnTypeAndCopiedAsTheyAre)
{
    Run(R"(do CreateEllipse2DCmd 1=2 3=0 2="A1" 32=false 122="Foo" 21=8.0 22=3.0 23=1.0 24=0.5 8=0.0)");
    EXPECT_EQ(Markups().at(1)["type"], "Ellipse");
    EXPECT_EQ(Saved("Ellipse2D", "IsMarkup"), "true");
    EXPECT_THAT(Saved(), testing::Not(testing::HasSubstr("Foo")));

    Model(2)->put_MarkupType(Bstr(u"Foo"));
    Model(2)->put_IsMarkup(VARIANT_FALSE);
    Run("click 20 20\nclick 8 3.5\nmenu copy\nmenu paste");
    ASSERT_EQ(Markups().size(), 3U);
    const MarkupId copy = Markups()[2]["id"];
    EXPECT_EQ(GetText(*Model(copy), &IDrawObject2D3::get_MarkupType), u"Foo");
    EXPECT_EQ(GetValue(*Model(copy), &IDrawObject2D::get_IsMarkup), VARIANT_FALSE);
    ExpectToSurvive(2);
}

struct IListener : Extends<IUnknown>
{
    // Answering to this id is what lets Advise accept the listener; the command object doesn't,
    // and is refused.
    static constexpr IID kIid = kCreateEllipse2DCmdEvents;
    using Interfaces = InterfaceList<IListener>;
};

TEST_F(Ellipses, TheirCommandsTakeListenersOfTheRightKind)
{
    const auto command = Create<IConnectionPointContainer>(classes::CreateEllipse2DCmd);
    ComPtr<IConnectionPoint> point;
    EXPECT_EQ(command->FindConnectionPoint(kModifyEllipse2DCmdEvents, point.Out()), CONNECT_E_NOCONNECTION);
    ASSERT_EQ(command->FindConnectionPoint(kCreateEllipse2DCmdEvents, point.Out()), S_OK);

    ULONG cookie = 0;
    EXPECT_EQ(point->Advise(command.Get(), &cookie), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(point->Advise(MakeObject<IListener>().Get(), &cookie), S_OK);
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
}

TEST_F(Ellipses, StayInPlaceWhenTurned)
{
    ExpectOneStep(R"(do ModifyEllipse2DCmd 1=1 2="A1" 21=5.0 22=4.0 23=2.0 24=1.0 8=90.0)");
    // Turned by 90 degrees, the long radius runs along y, so the outline passes through (5, 6).
    Run("click 5 6");
    ExpectOneStep("drag 20 20 21 20");
    // A quarter turn about (6, 4), the centre after the drag by 1 in x: the matrix leaves that
    // point where it is.
    EXPECT_TRUE(Near(Drawing().at(0)["matrix"], {0, -1, 10, 1, 0, -2}));
    ExpectToSurvive(1);
}

TEST_F(Ellipses, AModifyMayLeaveThemHiddenUntilItIsUndone)
{
    const auto drawn = Drawing();
    // One form gives box corners and the other a centre and radii, and each hides the ellipse
    // through a different parameter. The undo lets the second start from the same ellipse.
    for (const std::string form : {"4=1.0 5=1.0 6=2.0 7=2.0 9=false", "21=5.0 22=4.0 23=3.0 24=1.0 9=true 25=false"}) {
        ExpectOneStep(R"(do ModifyEllipse2DCmd 1=1 2="A1" 8=0.0 )" + form);
        EXPECT_TRUE(Drawing().empty()) << form;
        Run("undo");
        EXPECT_EQ(Drawing(), drawn) << form;
    }
}

} // namespace

} // namespace vexal
