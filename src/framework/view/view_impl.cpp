/*
 * Keeps one drawing object's segment on an overlay in step with its model, along with two kinds of
 * emphasis: a selection colour set on the drawing itself, and a halo in a segment of its own on
 * the transient overlay. Stylize rebuilds everything from stored state, so the setters can be
 * called before anything is drawn. Editor, page, level and model must be in place first, because
 * overlay, record and drawing are found through them.
 */
#include "framework/view/view_impl.h"

#include "framework/editor_access.h"
#include "framework/model/model_access.h"
#include "framework/view/status_highlight.h"
#include "interfaces/markup_types.h"
#include "interfaces/selection_id.h"
#include "platform/com/activation.h"
#include "platform/renderer/scene.h"

namespace vexal {

HRESULT CDrawObjectViewImpl::get_Parent(IUnknown** model)
{
    // A null `model` is allowed and merely asks whether there is a model.
    if (!model_)
        return E_FAIL;
    return model ? model_.CopyTo(model) : S_OK;
}

HRESULT CDrawObjectViewImpl::Stylize()
{
    VexalOverlay* overlay = GetOverlay(level_);
    const auto model = Model<IDrawObject2D>();
    if (!overlay || !model)
        return E_FAIL;

    // The old segment and its halo go first. This also clears highlightTarget_, so that the test
    // below sees a target only if this Draw has set one.
    RemoveSegment();
    segment_ = overlay->GetSegmentMaster().CreateSegmentAt(segmentIndex_);
    SetSegmentCookie(*model);
    UpdateSegmentIdentifier(*model);
    // The result is held back so that the segment is closed even when drawing fails.
    const HRESULT drawn = Guarded([&] { return Draw(*overlay); });
    overlay->CloseSegment();

    if (selectionSwitch_ != 0 && highlightTarget_)
        highlightTarget_->setHighlightColor(selectionColour_, true);
    // The halo opens a segment itself and reads the drawables of the finished one, so it comes
    // after CloseSegment. Its result does not affect the answer.
    if (const auto halo = statusHighlight_)
        HighlightObject(halo->red, halo->green, halo->blue, halo->alpha);
    return drawn;
}

HRESULT CDrawObjectViewImpl::DeStylize()
{
    if (!GetOverlay(level_))
        return E_FAIL;
    // An index that was put before anything was drawn survives: with 5 stored and no segment, it
    // stays 5.
    if (segment_)
        segmentIndex_ = -1;
    RemoveSegment();
    return S_OK;
}

/// The segment is taken from the overlay that it is on, which after a change of sheet is not the one shown.
void CDrawObjectViewImpl::RemoveSegment()
{
    RemoveHighlight();
    highlightTarget_ = nullptr;
    // The member is emptied before the renderer is called, so a second call finds nothing to
    // remove.
    if (VexalSegment* segment = std::exchange(segment_, nullptr))
        segment->Overlay().GetSegmentMaster().RemoveSegment(segment);
}

// Forgets the segments without a call to the renderer, unlike RemoveSegment. Any that still exist
// there can no longer be removed through this view.
HRESULT CDrawObjectViewImpl::ClearSegment()
{
    segment_ = highlightSegment_ = nullptr;
    highlightTarget_ = nullptr;
    return Store(-1, segmentIndex_);
}

/// A pick of a callout's part answers the callout, and the part beside it unless that is the target.
void CDrawObjectViewImpl::SetSegmentCookie(IDrawObject2D& model)
{
    const auto cookie = Create<ISelectionID2>(classes::SelectionID);
    if (!cookie)
        return;
    if (const auto callout = CalloutOf(model)) {
        cookie->put_DrawObject(callout.Get());
        if (!IsSameObject(&model, GetObject<ICurve2D2>(*callout, &IShape2D::get_Target)))
            cookie->put_SubDrawObject(&model);
    } else {
        cookie->put_DrawObject(&model);
    }
    // Relies on segment_ being set, so it must run after CreateSegmentAt.
    segment_->Overlay().SetSegmentCookie(segment_, cookie);
}

void CDrawObjectViewImpl::UpdateSegmentIdentifier(IDrawObject2D& model)
{
    // A part of a callout has no record of its own to look up here, so it takes the identifier of
    // the callout's record.
    const ComPtr<IDrawObject2D> markup = IsMarkup(model) ? ComPtr(&model) : CalloutOf(model);
    const auto record = markup && !page_.empty() ? FindRecord(editor_, page_, IdOf(markup.Get())) : nullptr;
    if (record && record->SegmentIdentifier() > 0)
        segment_->Overlay().SetSegmentIdentifier(segment_, record->SegmentIdentifier());
}

HRESULT CDrawObjectViewImpl::HighlightObject(int red, int green, int blue, int alpha)
{
    // One halo at a time: a second call fails until the first is removed.
    if (highlightSegment_)
        return E_FAIL;
    // Nothing drawn means no halo, which counts as success; highlightSegment_ stays null, so
    // UnhighlightObject would then fail.
    if (!segment_ || segment_->Overlay().QuerySegmentDrawables(segment_).empty())
        return S_OK;
    VexalOverlay* overlay = GetOverlay(kTransientOverlay);
    if (!overlay)
        return E_FAIL;

    // In the place of the drawing in the order, not on top: halos then keep the order of their drawings whichever was
    // drawn last, as after a delete and its undo.
    int index = segmentIndex_;
    highlightSegment_ = overlay->GetSegmentMaster().CreateSegmentAt(index);
    DrawHighlight(*overlay, {red, green, blue, alpha});
    overlay->CloseSegment();
    return S_OK;
}

void CDrawObjectViewImpl::DrawHighlight(VexalOverlay& overlay, Colour colour)
{
    const auto drawables = overlay.QuerySegmentDrawables(segment_);
    const auto model = Model<IDrawObject2D>();
    // Freehand drawables are handed over together in one call instead of one by one.
    if (model && MarkupTypeOf(*model) == markup_type::kFreehand) {
        overlay.HighlightDrawableBound(drawables, colour);
        return;
    }
    for (const DL::Drawable* drawable : drawables)
        overlay.HighlightDrawable(drawable, colour);
}

HRESULT CDrawObjectViewImpl::UnhighlightObject()
{
    if (!highlightSegment_ || !GetOverlay(kTransientOverlay))
        return E_FAIL;
    RemoveHighlight();
    return S_OK;
}

void CDrawObjectViewImpl::RemoveHighlight()
{
    if (VexalSegment* highlight = std::exchange(highlightSegment_, nullptr))
        highlight->Overlay().DeleteSegment(highlight);
}

HRESULT CDrawObjectViewImpl::SetHighlightInfo(LONG highlight, int red, int green, int blue, int alpha)
{
    // A repeated switch value returns before the colour is read, so the stored colour stays as it
    // was.
    if (highlight == selectionSwitch_)
        return S_OK;
    selectionSwitch_ = highlight;
    selectionColour_ = {red, green, blue, alpha};
    // With nothing drawn yet, the stored switch and colour wait for the next Stylize.
    if (!highlightTarget_)
        return S_OK;
    if (!GetOverlay(level_))
        return E_FAIL;
    highlightTarget_->setHighlightColor(selectionColour_, highlight != 0);
    segment_->Overlay().InvalidateSegment(segment_);
    return S_OK;
}

// Only stores the halo; it appears, or goes, at the next Stylize.
HRESULT CDrawObjectViewImpl::SetStatusHighlightInfo(LONG highlight, int red, int green, int blue, int alpha)
{
    return Store(highlight != 0 ? std::optional(Colour{red, green, blue, alpha}) : std::nullopt, statusHighlight_);
}

std::optional<Colour> CDrawObjectViewImpl::StatusHighlight() const
{
    const MarkupStatusCode status = GetMarkupStatus(FindRecord(editor_, page_, IdOf(model_.Get())).Get());
    if (!IsStatusHighlightEnabled(status))
        return std::nullopt;
    // The viewer is asked for its colours only if the shown sheet has the overlay that halos are
    // drawn on.
    return GetStatusHighlightColor(status, GetOverlay(kTransientOverlay) != nullptr);
}

HRESULT CDrawObjectViewImpl::get_Segment(VARIANT* segment)
{
    return segment_ ? ReturnVariant(Variant::ByRef<VexalSegment>(segment_), segment) : E_FAIL;
}

HRESULT CDrawObjectViewImpl::get_Editor(VARIANT* editor)
{
    return editor_ ? ReturnVariant(Variant::ByRef<Editor>(editor_), editor) : E_FAIL;
}

HRESULT CDrawObjectViewImpl::put_Editor(VARIANT editor)
{
    return PointerIn<Editor>(editor) ? Store(PointerIn<Editor>(editor), editor_) : E_FAIL;
}

// Leaves segment and halo in place. DeStylize needs neither page nor model, so it still works
// afterwards, whereas Stylize fails without a model.
HRESULT CDrawObjectViewImpl::Close()
{
    page_.clear();
    return Store(nullptr, model_);
}

// Looked up on each call, so the answer follows the editor; removal therefore goes through the
// segment's own overlay instead.
VexalOverlay* CDrawObjectViewImpl::GetOverlay(int level) const
{
    return CurrentOverlay(editor_, level);
}

} // namespace vexal
