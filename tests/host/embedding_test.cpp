/*
 * Calls the library's interfaces directly, for controls, hit testing, commands and format
 * properties, with scripts to set up the sheet and carry out gestures. Every test starts with the
 * same callout, selected by a click on the lower edge of its body.
 */
#include "host/editing/commands.h"
#include "interfaces/classes.h"
#include "interfaces/command_params.h"
#include "interfaces/text.h"
#include "platform/com/activation.h"
#include "platform/viewer/environment.h"
#include "support/review.h"

namespace vexal {
namespace {

/// Operations that the library offers a viewer, and that the reference host's scripts have no use for.
class OtherViewers : public Review
{
protected:
    /// A selected callout 10: a body 12 from (4, 4.5) to (6, 5.5) with a text 14, and a leader 11.
    void SetUp() override
    {
        Review::SetUp();
        // The parts come first because the callout names them by id: 25 takes its body, 26 its
        // leader and 27 its text.
        Run(R"(do CreateRectangleCmd 1=12 3=0 2="A1" 4=4.0 5=4.5 6=6.0 7=5.5 8=0.0
               do CreatePolyline2DCmd 21=11 22=0 23="A1" 35=1 24=[6 5.25 7 5.25 9 3]
               do CreateTextCmd 1=14 3=0 2="A1" 21=4.6 22=4.8 23=0.8 25=0.4 27=text("Door")
               do CreateShapeCmd 21=10 22=0 23="A1" 30=0s 25=12 26=11 27=14 LineWeight=2.0 Fontface="A|B"
               click 4.3 4.5)");
    }

    ComPtr<IDrawObjectControl2D3> Control(MarkupId id) { return host::ControlOf(*Model(id)); }
};

TEST_F(OtherViewers, MenuCommandsReachACalloutsTextOnlyWhileItIsEdited)
{
    const auto handled = Create<IQzToggle>(IQzToggle::kProgId);
    // No text is being edited yet, so this command must have no effect.
    Control(10)->OnCommand(0, TextEditCommand_SelectAll, 0, handled.Get());
    Run("dblclick 4.3 4.5\nkey end\ntype \"s\"");
    // Now it selects the whole text, "Doors" by this time, and typing replaces it. Without the
    // selection, "Gate" would be added to what is there.
    Control(10)->OnCommand(0, TextEditCommand_SelectAll, 0, handled.Get());
    Run("type \"Gate\"\nclick 0 0");
    EXPECT_EQ(Saved("TextPhrase", "String"), "Gate");
}

TEST_F(OtherViewers, ADragWorksWithRedrawingDelayedAndSnappingOff)
{
    Control(14)->DelayRedraw(1);
    Control(10)->put_ShouldSnap(0);
    // The drag goes 1.02 each way, which takes the centre from 5 to 6.02. The same shift brings
    // the leader's last point from (9, 3) to (10.02, 4.02), just beside the end of this line, so a
    // snap would show as a rounder number.
    Run("line 10 4 14 4\nset snap on");
    ExpectOneStep("drag 9.3 3 10.32 4.02");
    EXPECT_EQ(Saved("Tag", "CenterX"), "6.02");
}

TEST_F(OtherViewers, ACalloutsGripsCanBeTakenOff)
{
    ASSERT_FALSE(Drawing(2).empty());
    Control(10)->DeStylize();
    EXPECT_TRUE(Drawing(2).empty());
}

TEST_F(OtherViewers, TheSelectionSaysWhatItHolds)
{
    VARIANT_BOOL isSelected = VARIANT_FALSE;
    ComPtr<IUnknown> held;
    EXPECT_EQ(Sheet().Selection().IsControlSelected(Control(10).Get(), &isSelected, held.Out()), S_OK);
    // The two may be pointers to different interfaces of one object, so their identity is
    // compared.
    EXPECT_TRUE(isSelected && IsSameObject(held, Control(10)));
    EXPECT_FALSE(GetValue(Sheet().Selection(), &ISelectionSet2::get_IsEmpty));
    Run("click 0 0");
    EXPECT_TRUE(GetValue(Sheet().Selection(), &ISelectionSet2::get_IsEmpty));
}

TEST_F(OtherViewers, EveryMarkupUnderThePointerCanBeListed)
{
    // The top side of this rectangle lies at y = 4.5, as does the lower edge of the callout's
    // body, so the point touches both. The callout answers as 10 and not as its body 12, and the
    // rectangle, drawn last, comes first.
    Run(R"(do CreateRectangleCmd 1=1 3=0 2="A1" 4=1.0 5=1.0 6=8.0 7=4.5 8=0.0)");
    const auto tester = Create<IGraphicalHitTester3>(classes::GraphicalHitTester);
    const Variant canvas = Variant::ByRef<IVexalDisplayCanvasCOM>(Viewer().workspace.GetDisplayCanvas().Get());
    const DevicePoint at = Sheet().Scene().viewport.ToDevice({4.3, 4.5});
    int count = 0;
    tester->HitMarkupDrawables(at.x, at.y, canvas, &count);

    std::vector<MarkupId> ids;
    // The hit test gave only the count; each call here fetches the next markup.
    for (ComPtr<ISelectionID2> hit; count > 0; --count) {
        tester->GetNextMarkupDrawableID(canvas, hit.Out());
        ids.push_back(host::IdOf(*GetObject<IDrawObject2D>(*hit, &ISelectionID2::get_DrawObject)));
    }
    EXPECT_THAT(ids, testing::ElementsAre(1, 10));

    // A canvas that is none is refused, and the count stays.
    int kept = 7;
    EXPECT_EQ(tester->HitMarkupDrawables(at.x, at.y, Variant::ByRef<void>(nullptr), &kept), E_FAIL);
    EXPECT_EQ(kept, 7);

    // Past the last one, what the caller holds stays.
    const auto held = Create<ISelectionID2>(classes::SelectionID);
    // The pointer goes in already filled, so that a write to it would show.
    ISelectionID2* out = held.Get();
    EXPECT_EQ(tester->GetNextMarkupDrawableID(canvas, &out), S_OK);
    EXPECT_EQ(out, held.Get());
}

TEST_F(OtherViewers, ACommandBringsBackTheSheetThatWasShown)
{
    const auto command = host::NewCommand(classes::MoveCmd, {});
    const auto context = Viewer().workspace.GetCommandContextSource();
    // Nothing has been captured yet, so there is no view to restore.
    EXPECT_EQ(command->RestoreViewState(context.Get()), E_FAIL);
    command->CaptureViewState(context.Get());
    Run("sheet \"A2\"");
    command->RestoreViewState(context.Get());
    EXPECT_EQ(Sheet().Name(), u"A1");
}

TEST_F(OtherViewers, AFormatCanBeCopiedAndSentWithAModifier)
{
    FormatProperties& format = host::FormatOf(*Model(10));
    const auto copy = CreateObjectFormatProperties();
    format.CopyTo(copy.get());
    EXPECT_EQ(GetText(*copy, &FormatProperties::GetFontface), u"A|B");

    const auto change =
        host::NewCommand(classes::FormatPropertyChangeCmd, {{Cmd_Param_ID, 10}, {Cmd_Param_Page, u"A1"}});
    // This puts the change into the command, which applies it when it is transmitted: 2.0 scaled
    // by 1.5 is 3.0.
    format.WriteChangeParam(FormatProperty_LineWeight, FormatModifier_Scale, Variant(1.5), change.Get());
    Viewer().Transmit(change);
    EXPECT_EQ(GetValue(format, &FormatProperties::GetLineWeight), 3.0);
}

} // namespace

} // namespace vexal
