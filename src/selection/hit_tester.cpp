/*
 * Answers what lies at a point or in a region by lending the display canvas's fonts, size and
 * scene to a select canvas and asking that one. The questions run inside a loan that is undone
 * when they end, and most also narrow the draw plane for their duration. The select canvas is kept
 * between calls, so walking through drawables means first counting them and then asking the same
 * tester for the next one until none is left.
 */
#include "selection/hit_tester.h"

#include "platform/com/activation.h"

#include <unordered_set>

namespace vexal {
namespace {

constexpr int kPointAperture = 5;
constexpr int kDrawableAperture = 10;

/// The sheet's drawables and the overlays' cannot be enumerated together.
bool CanEnumerate(const VARIANT& canvas, int plane)
{
    // This is also false without a display canvas, so the enumerating methods answer E_FAIL where
    // a plain loan would answer E_POINTER for an empty variant.
    return InterfaceIn<IVexalDisplayCanvasCOM>(canvas) && (plane == DrawPlane_Sheet || (plane & DrawPlane_Sheet) == 0);
}

/// Lends the select canvas what the display canvas draws with, and gives it all back when it goes.
class Loan
{
public:
    Loan(IVexalDisplayCanvasCOM& display, IVexalSelectCanvasCOM& picker)
        : display_(display), picker_(picker), savedState_(display.GetState()), scene_(display.GetScene())
    {
        // The picker takes the font engine before it is handed back to the display canvas that
        // gave it out.
        const Variant fonts = display.GetFontEngine();
        picker.SetFontEngine(fonts);
        display.FreeFontEngine(fonts);
        picker.SetSize(display.Width(), display.Height());
        // Set anew on each loan, so the wider aperture of `HitDrawables` does not carry over into
        // a later question. For the same reason that method must set its own after the loan has
        // begun.
        picker.SetPickAperture(kPointAperture);
        picker.SetScene(scene_);
    }
    // A copy would end the same loan a second time in its destructor.
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;
    ~Loan()
    {
        // The picker lets go of the scene before it is killed, so the scene is no longer attached
        // to it when the display canvas takes it back. The saved state is put back last, after the
        // scene is in place.
        picker_.SetScene(nullptr);
        picker_.Kill();
        display_.SetScene(scene_);
        display_.SetState(savedState_);
    }

private:
    IVexalDisplayCanvasCOM& display_;
    IVexalSelectCanvasCOM& picker_;
    const int savedState_;
    VexalScene* const scene_;
};

// The object behind a hit: its draw object or, failing that, its control. Null when it has
// neither.
ComPtr<IUnknown> ObjectOf(ISelectionID2& hit)
{
    const auto model = GetObject<IUnknown>(hit, &ISelectionID2::get_DrawObject);
    return model ? model : GetObject<IUnknown>(hit, &ISelectionID2::get_DrawObjectControl);
}

} // namespace

template <class Question>
HRESULT CGraphicalHitTester::OnLoan(const VARIANT& canvas, Question ask)
{
    // Queried, not cast: a caller may hand over any object.
    const auto display = InterfaceIn<IVexalDisplayCanvasCOM>(canvas);
    // A reference to something that is not a display canvas is told apart from no canvas at all:
    // the first gives E_FAIL here, the second E_POINTER below.
    if (canvas.vt == VT_BYREF && canvas.byref && !display)
        return E_FAIL;
    // Made on first use and then kept. If creation fails, the pointer stays null and the next call
    // tries again.
    if (!selectCanvas_)
        selectCanvas_ = Create<IVexalSelectCanvasCOM>(IVexalSelectCanvasCOM::kProgId);
    if (!display || !selectCanvas_)
        return E_POINTER;

    // Declared outside the guarded call, so the loan lasts until the answer is complete and ends
    // on every way out.
    const Loan loan(*display, *selectCanvas_);
    return Guarded([&] { return ask(*selectCanvas_); });
}

template <class Question>
HRESULT CGraphicalHitTester::OnPlane(const VARIANT& canvas, int plane, Question ask)
{
    return OnLoan(canvas, [&](IVexalSelectCanvasCOM& picker) {
        picker.SetDrawPlane(plane);
        // An early return inside `ask` leaves only that lambda, so the plane is still widened
        // again below.
        const HRESULT result = ask(picker);
        picker.SetDrawPlane(DrawPlane_All);
        return result;
    });
}

HRESULT CGraphicalHitTester::HitPoint(DevicePoint at, const VARIANT& canvas, int plane, ISelectionID2** hit)
{
    return OnPlane(canvas, plane, [&](IVexalSelectCanvasCOM& picker) {
        const auto pick = picker.PickPoint(at);
        // A miss also passes through here, with a null tag, and the call then ends in failure. A
        // caller can thus tell a miss by the result alone.
        RETURN_IF_FAILED(Query<ISelectionID2>(pick ? pick->tag : nullptr).CopyTo(hit));
        return pick ? S_OK : E_FAIL;
    });
}

HRESULT CGraphicalHitTester::HitMarkupOnly(int x, int y, VARIANT canvas, ISelectionID2** hit)
{
    return HitPoint({x, y}, canvas, DrawPlane_Markup, hit);
}

HRESULT CGraphicalHitTester::HitUIOnly(int x, int y, VARIANT canvas, ISelectionID2** hit)
{
    return HitPoint({x, y}, canvas, DrawPlane_Ui, hit);
}

HRESULT CGraphicalHitTester::HitRegion(int x1, int y1, int x2, int y2, VARIANT canvas, IQzCollection** hits)
{
    // The plane stays the markups' until the next pick sets one.
    return OnLoan(canvas, [&](IVexalSelectCanvasCOM& picker) {
        picker.SetDrawPlane(DrawPlane_Markup);
        const auto picks = picker.PickRegion({x1, y1}, {x2, y2});
        ComPtr<IQzCollection> found;
        RETURN_IF_FAILED(CreateInstance(kCollectionProgId, found));
        // The caller gets the collection before it is filled, and the hits added below go into
        // that same object. A region without hits therefore yields an empty collection and S_OK.
        RETURN_IF_FAILED(found.AssignTo(hits));
        found->put__IsNamed(VARIANT_FALSE);
        // A callout picked by its frame, its text and its leader gives three picks with one
        // object, and only the first is added. Picks whose tag is no selection id are skipped
        // before the set is touched. Hits that name no object share the null entry, so just one of
        // them gets in.
        std::unordered_set<IUnknown*> seen; // a callout is hit once for each part
        for (const Pick& pick : picks)
            if (const auto hit = Query<ISelectionID2>(pick.tag); hit && seen.insert(ObjectOf(*hit).Get()).second)
                found->_Add(hit.Get(), {});
        return S_OK;
    });
}

HRESULT CGraphicalHitTester::HitDrawables(int x, int y, VARIANT canvas, int plane, int* count)
{
    if (!CanEnumerate(canvas, plane))
        return E_FAIL;
    return OnPlane(canvas, plane, [&](IVexalSelectCanvasCOM& picker) {
        picker.SetPickAperture(kDrawableAperture);
        return Return(picker.PickDrawables({x, y}), count);
    });
}

// `plane` serves only for the check; it is not set on the select canvas.
HRESULT CGraphicalHitTester::GetNextDrawableInfo(VARIANT canvas, int plane, VARIANT* info)
{
    if (!CanEnumerate(canvas, plane))
        return E_FAIL;
    // The enumeration is the one that the last `HitDrawables` started, on its plane.
    return OnLoan(canvas, [&](IVexalSelectCanvasCOM& picker) {
        const auto pick = picker.NextPickedDrawable();
        // After the last drawable the caller is handed an empty variant, which marks the end.
        return ReturnVariant(pick ? Variant::Doubles(pick->parameters) : Variant(), info);
    });
}

HRESULT CGraphicalHitTester::HitHyperlink(int x, int y, VARIANT canvas, VARIANT* hyperlink)
{
    return OnPlane(canvas, DrawPlane_Sheet, [&](auto& picker) { return picker.PickHyperlink({x, y}, hyperlink); });
}

HRESULT CGraphicalHitTester::HitObjectNode(int x, int y, VARIANT canvas, VARIANT* node)
{
    return OnPlane(canvas, DrawPlane_Sheet, [&](auto& picker) { return picker.PickObjectNode({x, y}, node); });
}

HRESULT CGraphicalHitTester::HitMarkupDrawables(int x, int y, VARIANT canvas, int* count)
{
    // A refusal leaves the count as it was.
    return canvas.vt == VT_BYREF ? HitDrawables(x, y, canvas, DrawPlane_Markup, count) : E_POINTER;
}

HRESULT CGraphicalHitTester::GetNextMarkupDrawableID(VARIANT canvas, ISelectionID2** hit)
{
    if (!CanEnumerate(canvas, DrawPlane_Markup))
        return E_FAIL;
    // Past the last drawable the caller's pointer stays as it was.
    return OnLoan(canvas, [&](IVexalSelectCanvasCOM& picker) {
        const auto pick = picker.NextPickedDrawable();
        return pick ? Query<ISelectionID2>(pick->tag).CopyTo(hit) : S_OK;
    });
}

} // namespace vexal
