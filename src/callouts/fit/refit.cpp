/*
 * Fits a callout's body to the box of its text and then lays its leaders anew from that body. One
 * way collects the changes as commands: the body takes the new shape only while the leaders are
 * measured, and its own shape returns when the function ends. The other writes straight to the
 * model. In both, the body must have its new shape and be drawn again before a fitter is asked,
 * since the fitter measures the drawing.
 */
#include "callouts/fit/refit.h"

#include "callouts/fit/body_fit.h"
#include "callouts/fit/leader_fitter.h"
#include "framework/commands/params.h"
#include "framework/model/model_access.h"
#include "framework/model/point_list.h"
#include "platform/viewer/text_component.h"

namespace vexal {
namespace {

/// Leaders are fitted to what is drawn of the body.
void Redraw(ICurve2D2& body)
{
    if (const auto view = HideInPlace(body))
        view->Stylize();
}

/// Shows the body in another shape, and gives the model its own back at the end.
class TrialShape
{
public:
    // `own_` is read in the initialiser list, before the body below takes the trial shape; read
    // later, it would hold the trial shape itself.
    TrialShape(ICurve2D2& body, const BodyShape& shape) : body_(body), own_(ShapeOf(body))
    {
        GiveShape(body_, shape);
        Redraw(body_);
    }
    // A copy would give the shape back a second time, at its own end.
    TrialShape(const TrialShape&) = delete;
    TrialShape& operator=(const TrialShape&) = delete;
    ~TrialShape() { GiveShape(body_, own_); }

private:
    ICurve2D2& body_;
    BodyShape own_;
};

/// None for a leader without a knee.
std::optional<LeaderPath> ToOwnTip(const LeaderFitter& fitter, std::span<const Point> points)
{
    const auto own = LeaderPath::Of(points);
    const auto fit = own ? fitter.ToPoint(own->tip) : std::nullopt;
    return fit ? std::optional(own->Refitted(*fit)) : std::nullopt;
}

std::optional<Box> AutosizedBoxOf(IText2DModify& text)
{
    const auto wrapper = GetObject<ITextWrapper>(text, &IText2DModify::get_TextWrapper);
    Point corner;
    Box box;
    if (Failed(text.CalculateAutosizeValues(wrapper.Get(), &corner.x, &corner.y, &box.width, &box.height)))
        return std::nullopt;
    box = box.Unflipped();
    // The corner plus half the size: corner (10, 20) with a box of 40 by 6 gives the centre (30,
    // 23).
    box.centre = corner + Point{box.width / 2, box.height / 2};
    return box;
}

} // namespace
ComPtr<IDataChangeCommandGroup> MakeRefitCmd(IShape2D& callout, const Box& text, StringView page, Editor* editor)
{
    const auto body = GetObject<ICurve2D2>(callout, &IShape2D::get_Tag);
    if (!body || !IsReshapable(*body))
        return nullptr;
    const BodyShape shape = CentredAround(ShapeOf(*body), text);
    auto step = MakeGroup({MakeModifyBodyCmd(IdOf(body.Get()), page, shape)});
    VexalOverlay* overlay = OverlayOf(callout, editor);
    // Without an overlay no leader can be measured, so the step changes the body alone.
    if (!step || !overlay)
        return step;

    const auto lay = [&](ICurve2D2& leader, const LeaderPath& path) {
        step->Append(MakeModifyPolylineCmd(Variant(IdOf(&leader)), Variant(page), path.Points()).Get());
    };
    // Must stand before the fitter is asked and live until the last leader is laid.
    const TrialShape trial(*body, shape);
    const LeaderFitter fitter(body.Get(), nullptr, overlay);
    if (const auto leader = GetObject<ICurve2D2>(callout, &IShape2D::get_Leader))
        if (const auto path = ToOwnTip(fitter, LeaderPointsOf(*leader)))
            lay(*leader, *path);
    for (const auto& leader : AdditionalLeadersOf(callout)) {
        const auto points = LeaderPointsOf(*leader);
        const auto own = LeaderPath::Of(points);
        // Two points are enough here, though `Of` wants three: the second then serves as both old
        // knee and tip. The size check also guards `back()` and both indices.
        if (const auto path = points.size() >= 2 ? fitter.FromSideOf(points.back()) : std::nullopt)
            lay(*leader, own ? own->Refitted(*path) : path->KeepingKnee(points[0], points[1]));
    }
    return step;
}

HRESULT RefitToFontSize(IShape2D& callout, Editor* editor)
{
    const auto body = GetObject<ICurve2D2>(callout, &IShape2D::get_Tag);
    const auto text = GetObject<IText2DModify>(callout, &IShape2D::get_Text);
    const auto textBox = body && text ? AutosizedBoxOf(*text) : std::nullopt;
    // A box implies a body, so `*body` may be used from here on.
    if (!textBox)
        return S_OK;
    if (IsReshapable(*body))
        GiveShape(*body, RegrownAround(ShapeOf(*body), *textBox));

    VexalOverlay* overlay = OverlayOf(callout, editor);
    if (!overlay)
        return E_FAIL;
    Redraw(*body);
    const LeaderFitter fitter(body.Get(), nullptr, overlay);
    for (const auto& leader : LeadersOf(callout)) {
        // A leader that is no polyline has no points and so no path, which keeps the null result
        // of `Query` from being dereferenced.
        if (const auto path = ToOwnTip(fitter, LeaderPointsOf(*leader)))
            GivePoints(*Query<IPolyline2D>(leader), path->Points());
    }
    return S_OK;
}

} // namespace vexal
