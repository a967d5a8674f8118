/*
 * Turns drags of a leader's grips into changed leader points. HandleDragged reads the path from
 * the model, changes one part of it in dragged_, and CreateModifyCmd later builds its command from
 * dragged_, so a drag has to come before the command. Stylize puts the grips back at the model's
 * points once no drag is running. Questions about the body and the target go to a LeaderFitter
 * that is made anew for each use, so it sees the callout's present parts.
 */
#include "callouts/control/leader_control.h"

#include "framework/commands/update_meta_data_cmd.h"
#include "framework/model/model_access.h"
#include "framework/model/point_list.h"

namespace vexal {
namespace {

constexpr int kStart[] = {Grip_LeaderStart};
constexpr int kKnee[] = {Grip_LeaderKnee};
constexpr int kTip[] = {Grip_LeaderTip};
/// The start belongs to the body, and cannot be picked.
constexpr int kShownGrips[] = {Grip_LeaderKnee, Grip_LeaderTip};

} // namespace
// The start gets a grip like the others, though Stylize never shows it. Snapping is switched off
// here for start and knee only; PositionHandles decides it for the tip, since that depends on the
// target.
HRESULT CLeaderControl::Init(IUnknown* parent, VARIANT editor)
{
    RETURN_IF_FAILED(InitWithGrips(parent, editor, kStart, classes::ConHandle));
    RETURN_IF_FAILED(grips_.Add(*Self(), editor_, kKnee));
    RETURN_IF_FAILED(grips_.Add(*Self(), editor_, kTip, classes::ConHandle));
    grips_.SetShouldSnap(kStart, 0);
    grips_.SetShouldSnap(kKnee, 0);
    PositionHandles();
    return put_RotateDisable(1);
}

ComPtr<IShape2D> CLeaderControl::Callout() const
{
    const auto leader = Parent<IDrawObject2D>();
    return leader ? CalloutOf(*leader) : nullptr;
}

ComPtr<ICurve2D2> CLeaderControl::Target() const
{
    const auto callout = Callout();
    return callout ? GetObject<ICurve2D2>(*callout, &IShape2D::get_Target) : nullptr;
}

// Reads the points afresh on each call. A parent that is no polyline yields an empty list, which
// LeaderPath::Of turns down like one that is too short.
std::optional<LeaderPath> CLeaderControl::ModelPath() const
{
    const auto leader = Parent<ICurve2D2>();
    return leader ? LeaderPath::Of(LeaderPointsOf(*leader)) : std::nullopt;
}

LeaderFitter CLeaderControl::Fitter() const
{
    const auto callout = Callout();
    if (!callout)
        return {nullptr, nullptr, nullptr};
    // The temporary references live until the fitter's constructor has put the curves in pointers
    // of its own.
    return {GetObject<ICurve2D2>(*callout, &IShape2D::get_Tag).Get(), Target().Get(), OverlayOf(*callout, editor_)};
}

void CLeaderControl::PositionHandles()
{
    // A tip with a target snaps to that alone.
    grips_.SetShouldSnap(kTip, Target() ? 0 : 1);
    if (const auto path = ModelPath()) {
        grips_.Place(Grip_LeaderStart, path->start);
        grips_.Place(Grip_LeaderKnee, path->knee);
        grips_.Place(Grip_LeaderTip, path->tip);
    }
}

HRESULT CLeaderControl::Stylize()
{
    // Returns before PositionHandles, which would set the grips back to the model's points in the
    // middle of a drag.
    if (IsDragging()) {
        DrawSnapMarker();
        return S_OK;
    }
    PositionHandles();
    return ModelPath() ? grips_.Show(overlay_.Get(), kShownGrips) : S_OK;
}

HRESULT CLeaderControl::HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId)
{
    const auto path = ModelPath();
    if (!path)
        return E_FAIL;
    // Starting from the model's path each time keeps the changes of earlier moves from adding up.
    dragged_ = *path;
    switch (id) {
    case Grip_LeaderStart: return Store(Point{x, y}, dragged_.start);
    // A knee moves sideways only: dragged from (3, 2) to (5, 4), it ends at (5, 2). When the
    // callout takes the drag, dragged_ stays equal to the model's path.
    case Grip_LeaderKnee: return ForwardedToCallout(id, x, y, component, cloneId) ? S_OK : Store(x, dragged_.knee.x);
    case Grip_LeaderTip: return Store(WithTipAt(*path, {x, y}), dragged_);
    default: return E_UNEXPECTED;
    }
}

/// Start and knee go round to the side that the tip crossed to; the points between stay.
LeaderPath CLeaderControl::WithTipAt(LeaderPath path, Point pointer) const
{
    const LeaderFitter fitter = Fitter();
    path.tip = fitter.NearestOnTarget(pointer).value_or(pointer);
    // The knee tells which side the leader leaves from now. Without an answer from the fitter,
    // start and knee stay and only the tip moves.
    if (const auto side = fitter.Separates(path.knee, path.tip) ? fitter.FromSideOf(path.tip) : std::nullopt) {
        path.start = side->start;
        path.knee = side->knee;
    }
    return path;
}

/// Only a knee takes other parts along.
HRESULT CLeaderControl::HandleEndDrag(int id, double x, double y, IDataChangeCommand** command, IUnknown* component,
                                      MarkupId cloneId)
{
    return id == Grip_LeaderKnee ? CGeomControlImpl::HandleEndDrag(id, x, y, command, component, cloneId) : S_OK;
}

HRESULT CLeaderControl::CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page)
{
    // The model's path is only checked for being there; the points written are those of the last
    // drag.
    auto modify = ModelPath() ? MakeModifyPolylineCmd(id, page, dragged_.Points()) : nullptr;
    // The drag's clone has no page, and is no part of the callout.
    if (const StringView pageName = page.vt == VT_BSTR ? TextOf(page.bstrVal) : u""; modify && !pageName.empty()) {
        const auto callout = Callout();
        modify =
            MakeGroup({modify, callout ? MakeMetaDataCmd(IdOf(callout.Get()), pageName, u"Modified", u"") : nullptr});
    }
    if (!modify)
        return E_FAIL;
    return command ? modify.AssignTo(command) : S_OK;
}

HRESULT CLeaderControl::LeaderSnapToTarget()
{
    constexpr double kCloseEnough = 0.01;
    const auto path = ModelPath();
    const LeaderFitter fitter = Fitter();
    if (!path || !Target() || !fitter.HasOverlay())
        return E_FAIL;
    // With no nearest point the tip is compared with itself, so the result is S_FALSE and the
    // model stays untouched.
    const Point tip = fitter.NearestOnTarget(path->tip).value_or(path->tip);
    if (std::abs(tip.x - path->tip.x) < kCloseEnough && std::abs(tip.y - path->tip.y) < kCloseEnough)
        return S_FALSE;

    const auto leader = Parent<IPolyline2DModify>();
    const auto view = ViewOf(*Parent<IDrawObject2D>());
    if (!leader || !view)
        return E_FAIL;
    // Start and knee come before the points between, so the tip's index counted from 0 is their
    // number plus 2: with five points, two lie between and the tip is at 4. Unlike a drag, this
    // moves no other point.
    leader->PutPointAt(static_cast<int>(path->between.size()) + 2, tip.x, tip.y);
    view->Stylize();
    return S_OK;
}

} // namespace vexal
