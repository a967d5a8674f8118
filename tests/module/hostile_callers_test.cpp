/*
 * Passes wrong VARIANTs to methods that expect a pointer in one, and checks that they refuse and
 * change nothing. A command script first creates a rectangle, a text and a polyline; a table of
 * calls then works on these and on separately created helpers. Each call gets an empty value, a
 * number and a null pointer, and those marked as taking an interface also get an unrelated object.
 * The saved review is compared before and after, which finds a call that refused but still altered
 * a model.
 */
#include "host/editing/commands.h"
#include "interfaces/classes.h"
#include "interfaces/control.h"
#include "interfaces/hit_tester.h"
#include "interfaces/leader_snapper.h"
#include "interfaces/persistable.h"
#include "interfaces/point_snapper.h"
#include "interfaces/selection_set.h"
#include "interfaces/stamp_resources.h"
#include "interfaces/text.h"
#include "interfaces/view.h"
#include "interfaces/view_markup.h"
#include "platform/com/activation.h"
#include "support/review.h"

#include <functional>

namespace vexal {
namespace {

class HostileCallers : public Review
{};

/// Each operation that takes a pointer in a VARIANT is handed what a careless or hostile caller may hold. It must
/// refuse (S_FALSE counts, and so does leaving it unhandled), and the sanitizers must find nothing. Where the pointer
/// is meant to be an interface, another object's IUnknown is handed over too, which only a QueryInterface tells apart.
TEST_F(HostileCallers, APointerInAVariantIsCheckedBeforeUse)
{
    // The script numbers its objects 1 to 3, and Model fetches them by these numbers. Each is put
    // on A1, the page that the text command at the end names too.
    Run(R"(do CreateRectangleCmd 1=1 3=0 2="A1" 122="Rectangle" 4=1.0 5=1.0 6=2.0 7=2.0 8=0.0
           do CreateTextCmd 1=2 2="A1" 3=0 21=1.0 22=4.0 23=3.0 25=0.5 26=0.5 27=text("Door")
           do CreatePolyline2DCmd 21=3 22=0 23="A1" 24=[6 5.25 7 5.25 9 3])");
    const auto rectangle = Model(1);
    const auto text = Model<IText2DModify2>(2);
    const auto view = GetObject<IDrawObjectView2D>(*rectangle, &IDrawObject2D::get_View);
    const auto control = Create<IDrawObjectControl2D>(classes::Rectangle2DControl);
    const auto hitTester = Create<IGraphicalHitTester3>(classes::GraphicalHitTester);
    const auto pointSnapper = Create<IPointSnapper>(classes::PointSnapper);
    const auto leaderSnapper = Create<ILeaderSnapper2>(classes::LeaderSnapper);
    const auto selection = Create<ISelectionSetPriv2>(classes::SelectionSet2);
    const auto stamps = Create<IStampResourceManager>(classes::StampResourceManager);
    const auto helper = Create<IViewMarkupHelper2>(classes::ViewMarkupHelper);
    // The rectangle also serves as the curve for the leader snapper, so that the VARIANT is what
    // is wrong in those calls.
    const auto curve = Model<ICurve2D2>(1);
    const auto polyline = Model<IPersistable2>(3);
    // The lambdas below call through these pointers unchecked, so a missing one must stop the test
    // here.
    ASSERT_TRUE(view && control && hitTester && pointSnapper && leaderSnapper && selection && stamps && helper
                && polyline);
    // A stamp known to the manager, whose resource is none.
    ASSERT_EQ(stamps->AddStampResource(Bstr(u"known"), Variant::ByRef<void>(nullptr)), S_OK);

    // One row of the table. The flags are set by position, so a row that needs a later one has to
    // spell out those before it, as false, false, true does for takesNull.
    struct Operation
    {
        const char* name;
        // The lambdas hold the test's locals by reference, so these must outlive the table. The
        // rows share the output variables, of which only handled is read afterwards.
        std::function<HRESULT(const VARIANT&)> call;
        // Adds a fourth value, the IUnknown of an object that lacks the interface. The answer must
        // then be exactly E_FAIL, while the other values may be refused with any result but S_OK.
        bool isInterface = false;
        /// Answers S_OK for a value that it does not handle, as a model does for what is no format property.
        bool ignoresWithOk = false;
        /// Takes a null pointer for none.
        bool takesNull = false;
    };
    // Where a call answers S_OK for a value it ignores, this flag alone tells that it did not take
    // it.
    VARIANT_BOOL handled = VARIANT_FALSE;
    ComPtr<ISelectionID2> hit;
    ComPtr<IQzCollection> hits;
    int count = 0;
    Variant info;
    double x = 0, y = 0;
    SnapType type = SNAP_NOTHING;
    const Operation kOperations[] = {
        {"IDrawObject2D::put_Editor", [&](const VARIANT& v) { return rectangle->put_Editor(v); }},
        {"IDrawObject2D::FormatPropertyChanged",
         [&](const VARIANT& v) {
             // Set beforehand so that VARIANT_FALSE after the call proves that the model wrote it,
             // and is not left over from an earlier row.
             handled = VARIANT_TRUE;
             return rectangle->FormatPropertyChanged(v, &handled);
         },
         false, true},
        {"IDrawObjectModify2D::put_FormatProperties",
         [&](const VARIANT& v) { return Query<IDrawObjectModify2D>(rectangle)->put_FormatProperties(v); }},
        {"IText2DModify2::put_FormatProperties2", [&](const VARIANT& v) { return text->put_FormatProperties2(v, 0); }},
        {"IPersistable2::InitAfterLoad",
         [&](const VARIANT& v) { return Query<IPersistable2>(rectangle)->InitAfterLoad(Bstr(u"A1"), v); }},
        {"IPersistable2::Serialize",
         [&](const VARIANT& v) { return Query<IPersistable2>(rectangle)->Serialize(v, 0); }},
        {"IDrawObjectView2D::put_Editor", [&](const VARIANT& v) { return view->put_Editor(v); }},
        {"IDrawObjectControl2D::Init", [&](const VARIANT& v) { return control->Init(rectangle.Get(), v); }},
        {"ISelectionSetPriv2::put_QzSection", [&](const VARIANT& v) { return selection->put_QzSection(v, v); }},
        {"IDrawObject2D::FormatPropertyChanging",
         [&](const VARIANT& v) {
             handled = VARIANT_TRUE;
             return rectangle->FormatPropertyChanging(v, &handled);
         },
         false, true},
        {"IText2D::FormatPropertyChanged",
         [&](const VARIANT& v) { return Query<IDrawObject2D>(text)->FormatPropertyChanged(v, &handled); }},
        {"IPersistable2::SerializeAsType",
         [&](const VARIANT& v) { return polyline->SerializeAsType(Bstr(u"Leader"), v, 0); }},
        {"IStampResourceManager::AddStampResource",
         [&](const VARIANT& v) { return stamps->AddStampResource(Bstr(u"new"), v); }, false, false, true},
        {"IStampResourceManager::SetStampDrawableList",
         [&](const VARIANT& v) { return stamps->SetStampDrawableList(Bstr(u"known"), v); }, false, false, true},
        {"IStampResourceManager::SetStampDLOverlay",
         [&](const VARIANT& v) { return stamps->SetStampDLOverlay(Bstr(u"known"), v); }, false, false, true},
        {"IPointSnapper::SnapPoint",
         [&](const VARIANT& v) { return pointSnapper->SnapPoint(1, 1, SNAP_ALL, v, &x, &y, &type); }},
        {"ILeaderSnapper::SetCurves",
         [&](const VARIANT& v) { return leaderSnapper->SetCurves(curve.Get(), nullptr, v); }},
        {"ILeaderSnapper2::SnapToCurve",
         [&](const VARIANT& v) { return leaderSnapper->SnapToCurve(curve.Get(), v, 1, 1, &x, &y, &type); }},
        {"IViewMarkupHelper2::SetEditor", [&](const VARIANT& v) { return helper->SetEditor(v); }},
        {"HitMarkupOnly", [&](const VARIANT& v) { return hitTester->HitMarkupOnly(150, 150, v, hit.Out()); }, true},
        {"HitUIOnly", [&](const VARIANT& v) { return hitTester->HitUIOnly(150, 150, v, hit.Out()); }, true},
        {"HitRegion", [&](const VARIANT& v) { return hitTester->HitRegion(0, 0, 900, 900, v, hits.Out()); }, true},
        {"HitDrawables", [&](const VARIANT& v) { return hitTester->HitDrawables(150, 150, v, 4, &count); }, true},
        {"HitMarkupDrawables", [&](const VARIANT& v) { return hitTester->HitMarkupDrawables(150, 150, v, &count); },
         true},
        {"GetNextDrawableInfo", [&](const VARIANT& v) { return hitTester->GetNextDrawableInfo(v, 4, info.Out()); },
         true},
        {"HitHyperlink", [&](const VARIANT& v) { return hitTester->HitHyperlink(150, 150, v, info.Out()); }, true},
        {"HitObjectNode", [&](const VARIANT& v) { return hitTester->HitObjectNode(150, 150, v, info.Out()); }, true},
        {"GetNextMarkupDrawableID", [&](const VARIANT& v) { return hitTester->GetNextMarkupDrawableID(v, hit.Out()); },
         true},
    };

    // This pointer passes a check of type and of null. Used as another interface without asking,
    // it would call through the wrong vtable.
    const auto unrelated = Create<IUnknown>(classes::Bounds2D);
    Variant number(5);
    // Each value needs a different check: the empty one holds no pointer, the number would make 5
    // an address if the type were not looked at, and the last has the right type but points
    // nowhere.
    const std::pair<const char*, Variant> kValues[] = {
        {"VT_EMPTY", Variant()}, {"VT_I4", number}, {"a null VT_BYREF", Variant::ByRef<void>(nullptr)}};
    // Taken after the script has run, so that its three objects are part of the text compared at
    // the end.
    const std::string before = Saved();
    for (const Operation& operation : kOperations) {
        for (const auto& [what, value] : kValues) {
            // Null is valid only for rows with takesNull, which must still refuse the empty value
            // and the number. In the second branch the call has to stand left of the &&, because
            // it writes handled before handled is read.
            if (operation.takesNull && value.vt == VT_BYREF)
                EXPECT_EQ(operation.call(value), S_OK) << operation.name << " took " << what;
            else if (operation.ignoresWithOk)
                EXPECT_TRUE(operation.call(value) == S_OK && handled == VARIANT_FALSE)
                    << operation.name << " took " << what;
            else
                EXPECT_NE(operation.call(value), S_OK) << operation.name << " took " << what;
        }
        if (operation.isInterface) {
            EXPECT_EQ(operation.call(Variant::ByRef<IUnknown>(unrelated.Get())), E_FAIL)
                << operation.name << " took another object";
        }
    }
    // A text command's wrapper comes as a parameter, and is asked for its interface too.
    Viewer().Transmit(host::NewCommand(classes::DeleteCharsCmd,
                                       {{DeleteCharsCmd_Param_Wrapper, Variant::ByRef<IUnknown>(unrelated.Get())},
                                        {DeleteCharsCmd_Param_Page, u"A1"},
                                        {DeleteCharsCmd_Param_StartPhrase, 0},
                                        {DeleteCharsCmd_Param_EndPhrase, 0},
                                        {DeleteCharsCmd_Param_StartChar, 0},
                                        {DeleteCharsCmd_Param_EndChar, 1}}));
    // The result of the text command is not looked at, so the unchanged review is also the proof
    // that it was refused: with a wrapper it accepted, it would have had characters to delete on
    // A1.
    EXPECT_EQ(Saved(), before);
}

} // namespace
} // namespace vexal
