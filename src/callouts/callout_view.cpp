#include "callouts/callout_view.h"

#include "framework/editor_access.h"
#include "framework/model/model_access.h"
#include "framework/view/status_highlight.h"

#include <limits>

namespace vexal {
namespace {

using PartView = ComPtr<IDrawObjectView2D2>;

constexpr Colour kNoColour{0, 0, 0, 0};

template <class Part>
PartView ViewOfPart(IShape2D& callout, HRESULT (IShape2D::*getter)(Part**))
{
    const auto part = GetObject<IDrawObject2D>(callout, getter);
    return part ? Query<IDrawObjectView2D2>(ViewOf(*part)) : nullptr;
}

/// The views of all parts but the text, from the bottom up.
std::vector<PartView> FigureViewsOf(IShape2D& callout)
{
    std::vector views{ViewOfPart(callout, &IShape2D::get_Tag), ViewOfPart(callout, &IShape2D::get_Leader)};
    for (const auto& leader : AdditionalLeadersOf(callout))
        views.push_back(Query<IDrawObjectView2D2>(ViewOf(*leader)));
    views.push_back(ViewOfPart(callout, &IShape2D::get_Target));
    std::erase_if(views, [](const PartView& view) { return !view; });
    return views;
}

} // namespace

HRESULT CShape2DView::Stylize()
{
    const auto callout = Model<IShape2D>();
    if (!GetOverlay(level_) || !callout)
        return E_FAIL;

    const std::optional<Colour> status = StatusHighlight();
    const Colour halo = status.value_or(kNoColour);
    int index = segmentIndex_;
    for (const PartView& view : FigureViewsOf(*callout)) {
        if (IsLoadCancelled(editor_))
            return E_FAIL;
        PlacePart(*view, index);
        view->SetHighlightInfo(0, 0, 0, 0, 0);
        view->SetStatusHighlightInfo(status ? 1 : 0, halo.red, halo.green, halo.blue, halo.alpha);
        view->Stylize();

        const int taken = GetValue(*view, &IDrawObjectView2D::get_SegmentIndex);
        if (IsSameObject(view, ViewOfPart(*callout, &IShape2D::get_Tag)))
            segmentIndex_ = taken;
        if (index >= 0)
            index = taken < std::numeric_limits<int>::max() ? taken + 1 : taken;
    }

    if (IsLoadCancelled(editor_))
        return E_FAIL;
    if (const PartView text = ViewOfPart(*callout, &IShape2D::get_Text)) {
        PlacePart(*text, index);
        text->Stylize();
    }
    return S_OK;
}

void CShape2DView::PlacePart(IDrawObjectView2D& view, int index) const
{
    view.put_OverlayLevel(level_);
    view.put_pageDescriptor(Bstr(page_));
    view.DeStylize(); // forgets the index, so it comes first
    if (index >= 0)
        view.put_SegmentIndex(index);
}

HRESULT CShape2DView::DeStylize()
{
    const auto callout = Model<IShape2D>();
    if (!GetOverlay(level_) || !callout)
        return E_FAIL;
    for (const auto& part : PartsOf(*callout))
        if (const auto view = ViewOf(*part))
            view->DeStylize();
    return Store(-1, segmentIndex_);
}

HRESULT CShape2DView::HighlightObject(int, int, int, int)
{
    const auto callout = Model<IShape2D>();
    if (!GetOverlay(level_) || !callout)
        return E_FAIL;
    const MarkupStatusCode status = GetMarkupStatus(FindRecord(editor_, page_, IdOf(callout.Get())).Get());
    const Colour halo = GetStatusHighlightColor(status, true).value_or(kNoColour);
    if (const PartView target = ViewOfPart(*callout, &IShape2D::get_Target))
        target->HighlightObject(halo.red, halo.green, halo.blue, halo.alpha);
    return S_OK;
}

HRESULT CShape2DView::SetHighlightInfo(LONG highlight, int red, int green, int blue, int alpha)
{
    const auto callout = Model<IShape2D2>();
    if (!callout)
        return E_FAIL;
    for (const PartView& view : FigureViewsOf(*callout))
        view->SetHighlightInfo(highlight, red, green, blue, alpha);
    return S_OK;
}

} // namespace vexal
