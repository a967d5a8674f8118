/*
 * Checks which drawables are found under a point or in a region of a canvas. The tests draw
 * segments into the overlays of a scene, then ask the library's hit tester, which gets the display
 * canvas in a variant, or ask a select canvas directly. Points are written in inches and turn into
 * pixels through the scene's viewport. A markup that was hit is known by its cookie, an object
 * made for its segment alone.
 */
#include "host/canvas/display_canvas.h"
#include "host/canvas/segment_index.h"
#include "host/canvas/select_canvas.h"
#include "host/document/collection.h"
#include "interfaces/classes.h"
#include "interfaces/hit_tester.h"
#include "module/built_library.h"

#include <gmock/gmock.h>

namespace vexal::host {
namespace {

/// The library's hit tester on the host's canvases, at 100 pixels an inch.
class Picking : public BuiltLibrary
{
protected:
    void SetUp() override
    {
        BuiltLibrary::SetUp();
        RegisterClass<SelectCanvas>();
        display_->Show(&scene_);
        tester_ = Create<IGraphicalHitTester3>(classes::GraphicalHitTester);
    }

    void TearDown() override
    {
        // The tester and the cookies are objects that the library made, so both are let go before
        // the base class's own teardown.
        tester_ = nullptr;
        markups_.Clear();
        BuiltLibrary::TearDown();
    }

    /// A tagged segment with what `draw` adds.
    template <class Drawing>
    VexalSegment* Draw(Drawing draw, int index = -1)
    {
        // The index sets the place in the stack: a higher one lies on top, whichever was drawn
        // first.
        VexalSegment* segment = markups_.GetSegmentMaster().CreateSegmentAt(index);
        markups_.SetSegmentCookie(segment, Create<IUnknown>(classes::SelectionID));
        draw();
        markups_.CloseSegment();
        return segment;
    }

    Variant Canvas() { return Variant::ByRef<IVexalDisplayCanvasCOM>(display_.Get()); }
    DevicePoint Pixel(Point point) const { return scene_.viewport.ToDevice(point); }

    /// The cookie of the topmost markup there.
    IUnknown* At(Point point)
    {
        // A miss leaves this empty and gives null. The pointer returned carries no reference of
        // its own, so it is good for comparing while the segment keeps its cookie.
        ComPtr<ISelectionID2> hit;
        tester_->HitMarkupOnly(Pixel(point).x, Pixel(point).y, Canvas(), hit.Out());
        return hit.Get();
    }

    std::size_t CountIn(Point corner, Point opposite)
    {
        const auto picker = MakeObject<SelectCanvas>();
        picker->SetScene(&scene_);
        return picker->PickRegion(Pixel(corner), Pixel(opposite)).size();
    }

    // Declared before the index and the overlay reference, which are built from it: members are
    // initialised in this order.
    VexalScene scene_;
    SegmentIndex index_{scene_};
    VexalOverlay& markups_ = *scene_.GetOverlay(kMarkupOverlay);
    ComPtr<DisplayCanvas> display_ = MakeObject<DisplayCanvas>();
    ComPtr<IGraphicalHitTester3> tester_;
};

TEST_F(Picking, HitsFillsInsideAndOutlinesWithinFivePixelsOfTheirStroke)
{
    Draw([&] { markups_.AddInchRectangle({1, 1}, {3, 2}, 0); });
    Draw([&] { markups_.AddInchFilledCircle({6, 1}, 1); });
    // The quarter from 90 to 180 degrees: (9.29, 1.71) lies on it, and its mirror image (10.71,
    // 1.71) does not.
    Draw([&] { markups_.AddInchArc({10, 1}, 1, 0, 90, 90); });
    Draw([&] {
        // Turned by 90 degrees, the line stands at x = 14. Half its weight is 0.1 inch and the
        // tolerance adds 0.05, so a hit reaches to 14.15.
        markups_.SetMatrixInchRotateAround(90, {14, 1});
        markups_.SetLineInchWeight(0.2);
        markups_.AddInchLine({13, 1}, {15, 1});
    });
    // (2, 1.04) is 4 pixels from the rectangle's edge and (2, 1.06) is 6. (0.96, 0.96) is 4 pixels
    // off each way but 5.7 from the corner, so the true distance counts. (6.9, 1.9) is in the
    // circle's bounding box, yet 1.27 from its centre.
    const std::pair<Point, bool> cases[] = {{{2, 1.04}, true},     {{2, 1.06}, false},     {{2, 1.5}, false},
                                            {{0.96, 0.96}, false}, {{6.3, 1.2}, true},     {{6.9, 1.9}, false},
                                            {{9.29, 1.71}, true},  {{10.71, 1.71}, false}, {{14.14, 1.8}, true},
                                            {{14.16, 1.8}, false}, {{14.8, 1}, false}};
    for (const auto& [point, hits] : cases)
        EXPECT_EQ(At(point) != nullptr, hits) << point.x << ", " << point.y;

    // The tolerance is in pixels: 0.08 inch is 8 pixels before this change and 4 after it, with
    // nothing drawn again.
    scene_.viewport.pixelsPerInch = 50;
    EXPECT_TRUE(At({2, 1.08}));
}

TEST_F(Picking, AnswersTheTopmostAsSegmentsComeAndGo)
{
    const auto patch = [&] { markups_.AddInchFilledRectangle({1, 1}, {2, 2}, 0); };
    VexalSegment* upper = Draw(patch, 5);
    EXPECT_EQ(At({1.5, 1.5}), upper->Cookie());
    VexalSegment* lower = Draw(patch, 2);
    markups_.DeleteSegment(Draw(patch));
    EXPECT_EQ(At({1.5, 1.5}), upper->Cookie());
    markups_.DeleteSegment(upper);
    EXPECT_EQ(At({1.5, 1.5}), lower->Cookie());
    markups_.DeleteSegment(lower);

    // A region pick leaves out this overlay's square, though the region covers it whole.
    VexalOverlay& clones = *scene_.GetOverlay(kTransientOverlay);
    clones.CreateSegment();
    clones.AddInchFilledRectangle({1, 1}, {2, 2}, 0);
    clones.CloseSegment();
    EXPECT_EQ(CountIn({0, 0}, {3, 3}), 0U);
}

TEST_F(Picking, ARegionTakesWhatItTouches)
{
    Draw([&] { markups_.AddInchLine({0, 0}, {4, 4}); });
    Draw([&] { markups_.AddInchRectangle({5, 0}, {9, 4}, 0); });
    Draw([&] { markups_.AddInchFilledRectangle({10, 0}, {14, 4}, 0); });
    // Inside the bounding box of the diagonal, but clear of the line itself.
    EXPECT_EQ(CountIn({3, 0}, {4, 1}), 0U);
    // The corners come in reverse order, and the line passes through at (2, 2) with neither end
    // inside.
    EXPECT_EQ(CountIn({3, 2.1}, {1, 1.9}), 1U);
    EXPECT_EQ(CountIn({6, 1}, {8, 3}), 0U);
    EXPECT_EQ(CountIn({11, 1}, {12, 2}), 1U);
    EXPECT_EQ(CountIn({-1, -1}, {15, 5}), 3U);
}

TEST_F(Picking, EnumeratesTheDrawablesOfOnePlane)
{
    Draw([&] { markups_.AddInchLine({0, 1}, {2, 1}); });
    scene_.SheetDrawing().CreateSegment();
    scene_.SheetDrawing().AddInchLine({1, 0}, {1, 2});
    scene_.SheetDrawing().CloseSegment();
    // 8 pixels from the sheet's line, farther than the 5 that a markup pick allows, and still
    // found.
    const DevicePoint at = Pixel({1.08, 1});

    int count = 0;
    EXPECT_EQ(tester_->HitDrawables(at.x, at.y, Canvas(), DrawPlane_Sheet | DrawPlane_Markup, &count), E_FAIL);
    ASSERT_EQ(tester_->HitDrawables(at.x, at.y, Canvas(), DrawPlane_Sheet, &count), S_OK);
    EXPECT_EQ(count, 1);
    Variant info;
    tester_->GetNextDrawableInfo(Canvas(), DrawPlane_Sheet, info.Out());
    const auto numbers = DoublesIn(info).value();
    // The last four numbers are the ends of the line as drawn. The next call finds the list used
    // up and gives an empty variant.
    EXPECT_THAT(std::vector(numbers.begin(), numbers.end()), testing::ElementsAre(0, 2, 1, 0, 1, 2));
    tester_->GetNextDrawableInfo(Canvas(), DrawPlane_Sheet, info.Out());
    EXPECT_EQ(info.vt, VT_EMPTY);
}

TEST_F(Picking, WildCoordinatesDoNotUpsetTheIndex)
{
    const VexalSegment* sound = Draw([&] { markups_.AddInchLine({0, 1}, {2, 1}); });
    std::vector<VexalSegment*> wild;
    for (int round = 0; round < 20; ++round) {
        // Ten segments a round, 200 in all. The span from 1e308 to -1e308 overflows a double, and
        // NaN is neither less nor greater than any number, so both could spoil a bounding box or
        // an ordering.
        for (const double far : {std::nan(""), Extent::kFar, -Extent::kFar, 1e308, -1e308}) {
            wild.push_back(Draw([&] { markups_.AddInchLine({far, 5}, {-far, 9}); }));
            wild.push_back(Draw([&] { markups_.AddInchCircle({far, far}, 1); }));
        }
        EXPECT_EQ(At({1, 1}), sound->Cookie());
    }
    for (VexalSegment* segment : wild)
        markups_.DeleteSegment(segment);
    // The search covers nearly everything, so a wild segment left behind by its deletion would
    // show up here.
    EXPECT_THAT(index_.Near({{-1e300, -1e300}, {1e300, 1e300}}), testing::ElementsAre(sound));
}

/// What a select canvas holds while a pick runs, and after it.
struct WhatWasLent
{
    const FontService* fontEngine = nullptr;
    DevicePoint size;
    int kills = 0;
};

class WatchedSelectCanvas : public SelectCanvas
{
public:
    // Static because the tester makes the canvas itself, and the test never holds it.
    static inline WhatWasLent during;

    std::optional<Pick> PickPoint(DevicePoint at) override
    {
        during.fontEngine = FontEngine();
        during.size = Size();
        return SelectCanvas::PickPoint(at);
    }
    void Kill() override
    {
        ++during.kills;
        SelectCanvas::Kill();
    }
};

TEST_F(Picking, LendsFontsSizeAndStateAndTakesThemBack)
{
    RegisterClass<WatchedSelectCanvas>();
    RegisterClass<Collection>();
    tester_ = Create<IGraphicalHitTester3>(classes::GraphicalHitTester);
    const auto fonts = std::make_shared<FontService>();
    Services().fonts = fonts;
    display_->Show(&scene_, {{0, 0}, {34, 22}});
    display_->SetState(7);
    Draw([&] { markups_.AddInchFilledRectangle({1, 1}, {2, 2}, 0); });

    EXPECT_NE(At({1.5, 1.5}), nullptr);
    EXPECT_EQ(WatchedSelectCanvas::during.fontEngine, fonts.get());
    // The area shown is 34 by 22 inches, at 100 pixels each.
    EXPECT_EQ(WatchedSelectCanvas::during.size.x, 3400);
    EXPECT_EQ(WatchedSelectCanvas::during.size.y, 2200);
    // One kill for this pick; the region pick below brings it to 2.
    EXPECT_EQ(WatchedSelectCanvas::during.kills, 1);
    EXPECT_EQ(display_->FontEngineLoans(), 0) << "the display canvas's copy is freed";
    EXPECT_EQ(display_->GetState(), 7);
    EXPECT_EQ(display_->GetScene(), &scene_);

    ComPtr<IQzCollection> hits;
    const DevicePoint corner = Pixel({0, 0}), opposite = Pixel({3, 3});
    ASSERT_EQ(tester_->HitRegion(corner.x, corner.y, opposite.x, opposite.y, Canvas(), hits.Out()), S_OK);
    EXPECT_EQ(hits->Count(), 1);
    EXPECT_EQ(dynamic_cast<Collection&>(*hits).IsNamed(), VARIANT_FALSE);
    EXPECT_EQ(WatchedSelectCanvas::during.kills, 2);

    tester_ = nullptr;
    Services().fonts = nullptr;
    RegisterClass<SelectCanvas>();
}

} // namespace
} // namespace vexal::host
