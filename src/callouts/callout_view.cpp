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

/// The views of the leaders, then of the target: those that follow the body.
std::vector<PartView> LineViewsOf(IShape2D& callout)
{
    std::vector views{ViewOfPart(callout, &IShape2D::get_Leader)};
    for (const auto& leader : AdditionalLeadersOf(callout))
        views.push_back(Query<IDrawObjectView2D2>(ViewOf(*leader)));
    std::erase_if(views, [](const PartView& view) { return !view; });
    return views;
}

/// The views of all parts but the text, from the bottom up.
std::vector<PartView> FigureViewsOf(IShape2D& callout)
{
    std::vector<PartView> views = LineViewsOf(callout);
    if (const PartView body = ViewOfPart(callout, &IShape2D::get_Tag))
        views.insert(views.begin(), body);
    if (const PartView target = ViewOfPart(callout, &IShape2D::get_Target))
        views.push_back(target);
    return views;
}

int Next(int index)
{
    return index < std::numeric_limits<int>::max() ? index + 1 : index;
}

} // namespace

/// The parts take the indices that follow the body's, counted rather than read back. The loader may cancel the
/// drawing before each of the body, the leaders, the target and the text.
HRESULT CShape2DView::Stylize()
{
    const auto callout = Model<IShape2D>();
    if (!GetOverlay(level_) || !callout)
        return E_FAIL;

    const std::optional<Colour> status = StatusHighlight();
    const Colour halo = status.value_or(kNoColour);
    const bool isPlaced = segmentIndex_ >= 0;
    int index = segmentIndex_;
    // Without a body, the first part drawn gives the callout its place, so that it is drawn there again after an edit.
    const auto takePlaceOf = [&](IDrawObjectView2D& view) {
        if (segmentIndex_ < 0)
            segmentIndex_ = GetValue(view, &IDrawObjectView2D::get_SegmentIndex);
    };
    const auto draw = [&](IDrawObjectView2D2& view) {
        PlacePart(view, isPlaced ? index : -1);
        view.SetHighlightInfo(0, 0, 0, 0, 0);
        view.SetStatusHighlightInfo(status ? 1 : 0, halo.red, halo.green, halo.blue, halo.alpha);
        view.Stylize();
        takePlaceOf(view);
    };

    if (IsLoadCancelled(editor_))
        return E_FAIL;
    if (const PartView body = ViewOfPart(*callout, &IShape2D::get_Tag)) {
        draw(*body);
        segmentIndex_ = GetValue(*body, &IDrawObjectView2D::get_SegmentIndex);
        index = Next(segmentIndex_);
    }
    if (IsLoadCancelled(editor_))
        return E_FAIL;
    for (const PartView& view : LineViewsOf(*callout)) {
        draw(*view);
        index = Next(index);
    }
    if (IsLoadCancelled(editor_))
        return E_FAIL;
    if (const PartView target = ViewOfPart(*callout, &IShape2D::get_Target)) {
        draw(*target);
        index = Next(index);
    }

    if (IsLoadCancelled(editor_))
        return E_FAIL;
    if (const PartView text = ViewOfPart(*callout, &IShape2D::get_Text)) {
        PlacePart(*text, isPlaced ? index : -1);
        text->Stylize();
        takePlaceOf(*text);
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
