/*
 * Finds where a callout's leader should run by asking a leader snapper about the body, the target
 * and the overlay. LeaderPath splits a list of points into start, knee, points between and tip,
 * and joins them again. Most questions go through Ask, which hands over the curves first and
 * answers a failure with an empty list; the callers turn a list that is too short into no result.
 */
#include "callouts/fit/leader_fitter.h"

#include "framework/editor_access.h"
#include "framework/model/model_access.h"
#include "framework/model/point_list.h"
#include "interfaces/classes.h"
#include "platform/com/activation.h"

namespace vexal {
namespace {

// Places in the list that Sides returns. Their order has to match the snapper's answer, and
// BodyCentre has to stay last, as the size checks rely on it.
enum SidePoint : std::size_t
{
    LeftStart,
    LeftKnee,
    RightStart,
    RightKnee,
    BodyCentre,
};

} // namespace
std::optional<LeaderPath> LeaderPath::Of(std::span<const Point> points)
{
    if (points.size() < 3)
        return std::nullopt;
    // Three points leave nothing between; of five, the third and fourth go there.
    return LeaderPath{points[0], points[1], points.back(), {points.begin() + 2, points.end() - 1}};
}

std::vector<Point> LeaderPath::Points() const
{
    std::vector<Point> points{start, knee};
    points.insert(points.end(), between.begin(), between.end());
    points.push_back(tip);
    return points;
}

LeaderPath LeaderPath::KeepingKnee(Point oldStart, Point oldKnee) const
{
    // The product is positive only when both knees lie on the same side of their starts. With both
    // starts at x 0, a new knee at 2 and an old one at 3 give 6, so 3 is kept; an old one at -3
    // gives -6, so 2 stays. The height is always the new one.
    const bool sameSide = (knee.x - start.x) * (oldKnee.x - oldStart.x) > 0;
    return {start, {sameSide ? oldKnee.x : knee.x, knee.y}, tip, between};
}

LeaderPath LeaderPath::Refitted(const LeaderPath& fit) const
{
    // Start and tip come from the fit. This path gives its points between and, on the same side,
    // its knee's x.
    LeaderPath path = fit.KeepingKnee(start, knee);
    path.between = between;
    return path;
}

std::vector<ComPtr<ICurve2D2>> LeadersOf(IShape2D& callout)
{
    auto leaders = AdditionalLeadersOf(callout);
    // The main leader goes first, ahead of the additional ones.
    if (const auto main = GetObject<ICurve2D2>(callout, &IShape2D::get_Leader))
        leaders.insert(leaders.begin(), main);
    return leaders;
}

std::vector<Point> LeaderPointsOf(ICurve2D2& leader)
{
    const auto polyline = Query<IPolyline2D>(&leader);
    return polyline ? PointsOf(*polyline) : std::vector<Point>();
}

VexalOverlay* OverlayOf(IShape2D& callout, Editor* editor)
{
    const auto view = ViewOf(callout);
    return view ? CurrentOverlay(editor, GetValue(*view, &IDrawObjectView2D::get_OverlayLevel)) : nullptr;
}

// Creating the snapper may fail without notice here, so its users test snapper_ before calling it.
LeaderFitter::LeaderFitter(ICurve2D2* body, ICurve2D2* target, VexalOverlay* overlay)
    : snapper_(Create<ILeaderSnapper2>(classes::LeaderSnapper)), body_(body), target_(target), overlay_(overlay)
{}

template <class Fit>
std::vector<Point> LeaderFitter::Ask(Fit fit) const
{
    Variant answer;
    if (snapper_ && Succeeded(snapper_->SetCurves(target_.Get(), body_.Get(), Variant::ByRef<VexalOverlay>(overlay_))))
        fit(answer.Out());
    // The fit's own result is not looked at: an answer that holds no doubles becomes an empty
    // list.
    return PointsFrom(DoublesIn(answer).value_or(std::span<const double>()));
}

std::optional<LeaderPath> LeaderFitter::ToTarget() const
{
    return LeaderPath::Of(Ask([&](VARIANT* points) { snapper_->SnapLeader(VARIANT_FALSE, points); }));
}

std::optional<LeaderPath> LeaderFitter::ToPoint(Point tip) const
{
    return LeaderPath::Of(Ask([&](VARIANT* points) { snapper_->SnapToPoint(VARIANT_FALSE, tip.x, tip.y, points); }));
}

std::vector<Point> LeaderFitter::Sides() const
{
    return Ask([&](VARIANT* points) { snapper_->ComputeLeftRightPoints(VARIANT_FALSE, points); });
}

std::optional<LeaderPath> LeaderFitter::FromSideOf(Point tip) const
{
    const auto sides = Sides();
    if (sides.size() <= BodyCentre)
        return std::nullopt;
    // A tip exactly above or below the centre counts as left.
    return tip.x > sides[BodyCentre].x ? LeaderPath{sides[RightStart], sides[RightKnee], tip}
                                       : LeaderPath{sides[LeftStart], sides[LeftKnee], tip};
}

bool LeaderFitter::Separates(Point a, Point b) const
{
    const auto sides = Sides();
    // With the centre at x 5, points at 7 and 3 give 2 * -2 = -4 and are separated. A point level
    // with the centre gives 0, so a leader does not change sides until its tip is past it.
    return sides.size() > BodyCentre && (a.x - sides[BodyCentre].x) * (b.x - sides[BodyCentre].x) < 0;
}

std::optional<Point> LeaderFitter::NearestOnTarget(Point to) const
{
    Point nearest;
    SnapType type = SNAP_NOTHING;
    // Passes target and overlay directly, so it needs no SetCurves and the body plays no part.
    if (!snapper_
        || Failed(snapper_->SnapToCurve(target_.Get(), Variant::ByRef<VexalOverlay>(overlay_), to.x, to.y, &nearest.x,
                                        &nearest.y, &type)))
        return std::nullopt;
    return nearest;
}

} // namespace vexal
