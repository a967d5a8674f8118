/*
 * Drives angle measurements through scripts, saved elements and direct interface calls, and checks
 * what is drawn, read out and saved. An angle is held as six numbers: its apex, its label point
 * and the directions of its two legs in degrees. The label point sets both the radius of the arc
 * and the sector that is measured, so many expected values follow from it. Settings, ids and undo
 * steps carry over within a test, so its scripts depend on their order.
 */
#include "measure/measuring.h"

#include "host/editing/commands.h"
#include "interfaces/angle.h"
#include "interfaces/classes.h"

#include "platform/system/fonts.h"
#include "platform/system/services.h"

namespace vexal {
namespace {

using Angle = Measuring;

std::string Element(const std::string& attributes)
{
    return "<Angle2D Guid=\"{67935A37-45C8-4DB2-B4EA-3697EA31507F}\" " + attributes + "/>";
}

/// Measures nine characters of 12 points, on a screen of ten times the usual resolution, as 432 by 144 pixels.
struct EvenFonts : FontService
{
    // The character is ignored, so the size of the label's box follows from the length of its text
    // and not from the installed fonts. At a size of 160, nine characters come to 9 * 48 = 432.
    double Advance(const Font& font, char32_t) override { return font.points * 0.3; }
    LineMetrics Metrics(const Font& font) override { return {font.points * 0.9, 0}; }
};

TEST_F(Angle, DraggingTheLabelChoosesTheSector)
{
    Services().fonts = std::make_shared<EvenFonts>();
    Run("set decimal-precision 2");
    LoadSheet(Element("Points=\"2. 2. 4. 4. 30. 75. \" MarkupVersion=\"5.0.0.0\""));
    ExpectToRead("~ 45.0 °", "Angle: ");
    EXPECT_EQ(First("type"), "Angle Measurement");

    Run("click 4 4");
    const auto grips = Drawing(2);
    ASSERT_EQ(grips.size(), 4U);
    EXPECT_TRUE(Near(grips[0]["args"], {4, 4, 0}));
    // The label is 2.828427 from the apex, and the grip of the first leg stands at that distance
    // in direction 30: 2 + 2.828427 * cos 30 = 4.449490.
    EXPECT_TRUE(Near(grips[1]["args"], {4.449490, 3.414214, 0}));

    // The label ends in direction 0 from the apex, outside 30 to 75. The sector there runs from
    // the far side of the second leg, 75 + 180 = 255, to the first leg, 30 + 360 = 390, which
    // makes 135 degrees.
    ExpectOneStep("drag 4 4 5 3 4 2");
    ExpectToRead("~ 135.0 °", "Angle: ");
    EXPECT_EQ(Saved("Angle2D", "Points"), "2. 2. 4. 2. 255. 390. ");
    const std::tuple<const char*, std::vector<double>, Json> expected[] = {
        {"AddInchPolyline", {2, 2, 1.430598, -0.125037}, {}},
        {"AddInchPolyline", {2, 2, 3.905256, 3.1}, {}},
        {"AddInchEllipse", {2, 2, 2, 2, 255, 357.134016, 0}, {6, 0}},
        {"AddInchEllipse", {2, 2, 2, 2, 2.865984, 30, 0}, {0, 6}},
        {"AddInchRectangle", {3.7, 1.9, 4.3, 2.1, 0}, {}},
        {"AddInchText", {3.766667, 1.95}, {}},
    };
    // The radius is now 2 and the box reaches 0.1 above and below the label, so the arc is cut at
    // asin(0.1 / 2) = 2.865984 degrees on either side of direction 0. Each remaining piece has an
    // arrowhead at its leg and none at the box.
    auto drawn = Drawing();
    ASSERT_EQ(drawn.size(), std::size(expected));
    for (std::size_t i = 0; const auto& [op, args, arrows] : expected) {
        EXPECT_EQ(drawn[i]["op"], op);
        EXPECT_TRUE(Near(drawn[i]["args"], args));
        EXPECT_EQ(drawn[i++]["arrows"], arrows);
    }
}

// The label of this one lies where its arc starts, but for the rounding of its saved numbers.
TEST_F(Angle, RoundingLeavesNoPieceOfArcBetweenItsLabelAndALeg)
{
    LoadSheet(Element("Points=\"2.533401 3.356309 3.089751 3.48408677778 0. 45. \" MarkupVersion=\"5.0.0.0\""));
    auto drawn = Drawing();
    std::erase_if(drawn, [](const Json& drawable) { return drawable["op"] != "AddInchEllipse"; });
    // The box is centred 0.127778 above the apex and is twice that high, so its lower edge lies on
    // the leg at 0 degrees. A rounding error there could leave a sliver of arc. The piece that
    // stays begins at asin(0.255556 / 0.570835) = 26.595402.
    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_TRUE(Near(drawn[0]["args"], {2.533401, 3.356309, 0.570835, 0.570835, 26.595402, 45, 0}));
}

TEST_F(Angle, IsCreatedMovedCopiedAndKept)
{
    ExpectOneStep("angle 7 2 2 4 4 30 75 LineColor=0xff0000ff NoFill=false NoBorder=true");
    ExpectToRead("~ 45.0 °", "Angle: ");
    EXPECT_EQ(First("label"), "Angle: ~ 45.0 °");
    EXPECT_EQ(Drawing().size(), 6U);
    // The fill comes first so that the legs, the arc and the text are drawn over it.
    EXPECT_EQ(Drawing()[0]["op"], "AddInchFilledRectangle");
    EXPECT_EQ(Drawing()[1]["color"], "ff0000ff");

    // This point is one inch along the first leg: cos 30 = 0.866 and sin 30 = 0.5. Dragging it by
    // 1, 2 shifts the apex and the label alike and leaves the directions as they were.
    Run("click 2.866 2.5");
    ExpectOneStep("drag 2.866 2.5 3.866 4.5");
    EXPECT_EQ(Saved("Angle2D", "Points"), "3. 4. 5. 6. 30. 75. ");
    ExpectToSurvive(7);

    Run("menu select-all\nmenu copy\nmenu paste");
    EXPECT_EQ(Readouts(), "~ 45.0 ° | ~ 45.0 °");
    // From 30 to 211 is 181 degrees, one more than is accepted.
    EXPECT_THAT(ErrorOf("angle 9 2 2 4 4 30 211"), testing::HasSubstr("at most 180"));
}

TEST_F(Angle, FollowsTheSettingsOfItsSheet)
{
    Run("angle 1 2 2 4 4 30 75");
    // The steps build on one another, so their order matters. With six digits set, the readout is
    // the rounded 0,7854 filled up with zeros, not 0,785398; a setting of 100 has no effect. The
    // last two show that the unit belongs to its sheet and is saved with it.
    const std::pair<const char*, const char*> steps[] = {
        {"set zoom 1000", "~ 45.00 °"},
        {"set scale 1 4800", "~ 45 °"},
        {"set angle-unit 15", "~ 0.79 rad"},
        {"set decimal-precision 5", "~ 0.7854 rad"},
        {"set decimal-separator \",\"", "~ 0,7854 rad"},
        {"set registry \"2D Dim Decimal Digits\" 6", "~ 0,785400 rad"},
        {"set registry \"2D Dim Decimal Digits\" 100", "~ 0,7854 rad"},
        {"sheet \"B2\"\nset angle-unit 14\nsheet \"A1\"", "~ 0,7854 rad"},
        {"save \"a.xml\"\nset angle-unit 14\nload \"a.xml\"", "~ 0,7854 rad"},
    };
    for (const auto& [script, readout] : steps) {
        SCOPED_TRACE(script);
        Run(script);
        ExpectToRead(readout, "Angle: ");
    }
    RemoveScale();
    EXPECT_EQ(Drawing().size(), 2U) << "only the legs";
}

TEST_F(Angle, ReadsItsOwnFormOfPointsAndKeepsWhatItDoesNotKnow)
{
    // Numbers are parted by single spaces: in the second case "1,5" is read up to its comma as 1,
    // the doubled space yields a 0, and the seventh number is dropped. Numbers that are missing
    // become 0.
    const std::pair<std::string, std::string> cases[] = {
        {"1 2 3 4 10 70", "1. 2. 3. 4. 10. 70. "},
        {"1,5  5.e-002 4 10 70 99", "1. 0. 5.e-002 4. 10. 70. "},
        {"1 2", "1. 2. 0. 0. 0. 0. "},
    };
    for (const auto& [read, written] : cases) {
        LoadSheet(Element("Points=\"" + read + "\" Layer=\"walls\""));
        EXPECT_EQ(Saved("Angle2D", "Points"), written);
        EXPECT_EQ(Saved("Angle2D", "Layer"), "walls");
        EXPECT_EQ(Saved("Angle2D", "MarkupVersion"), "5.0.0.0");
        EXPECT_EQ(Saved("Angle2D", "Rotation"), "(none)");
        ExpectToSurvive(Markups()[0]["id"]);
    }

    // One that says it is no markup stays one through a save, without the record that a markup would be given.
    LoadSheet(Element(R"(Points="1 1 3 1 1 3" IsMarkup="false")"));
    EXPECT_EQ(Saved("Angle2D", "IsMarkup"), "false");
    const std::string saved = Saved();
    Reload();
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(Markups().at(0)["status"], "") << "a record was made";
    LoadSheet(Element(R"(Points="1 1 3 1 1 3")"));
    EXPECT_EQ(Saved("Angle2D", "IsMarkup"), "(none)");

    // This load has to fail at once, so any wait on the way is reported as a failure too.
    Services().sleep = [](std::chrono::milliseconds) { ADD_FAILURE() << "waited"; };
    EXPECT_ANY_THROW(LoadSheet(Element("VexalInstanceID=\"\"")));
}

TEST_F(Angle, AViewAndAControlThatOutliveTheModelRefuseToWork)
{
    Run("angle 1 2 2 4 4 30 75");
    const auto view = host::ViewOf(*Model(1));
    const auto control = host::ControlOf(*Model(1));
    // The undo takes the model away while the test still holds its view and control, so their
    // calls must fail and not reach for it.
    Run("undo");
    ComPtr<IDataChangeCommand> command;
    EXPECT_EQ(Query<IControlFeedBack>(control)->CreateModifyCmd(command.Out(), Variant(1), Variant(u"A1")), E_FAIL);
    EXPECT_EQ(control->Stylize(), E_FAIL);
    EXPECT_EQ(view->Stylize(), E_FAIL);
}

TEST_F(Angle, ItsCreationAffectsThePageThatItWasExecutedFor)
{
    const auto create = host::NewCommand(classes::CreateMeasureAngleCmd2D, {});
    ASSERT_EQ(Query<IMeasureAngleOperator2D>(create)->SetOperatorData({{{2, 2}, {4, 4}, 30, 75}, 1, 0, u"A1"}), S_OK);
    Variant pages;
    EXPECT_EQ(create->get_AffectedPages(pages.Out()), S_OK);
    EXPECT_EQ(pages.vt, VT_EMPTY) << "before it has read its parameters";

    Viewer().Transmit(create);
    // Changing the parameter after the run must not change the answer, which stays with the page
    // that the angle was created on.
    create->put_Param(Cmd_Param_Page, Variant(u"B2"));
    EXPECT_EQ(create->get_AffectedPages(pages.Out()), S_OK);
    ASSERT_EQ(pages.vt, VT_BSTR);
    EXPECT_EQ(TextOf(pages.bstrVal), u"A1");
}

} // namespace
} // namespace vexal
