/*
 * Fits a callout's leader and snaps points to curves, using the outlines that the overlay
 * currently draws. Each call turns the models into anchors, lets the fitting functions choose
 * side, start, knee and tip, and returns the points as a flat array. `SetCurves` has to succeed
 * before a leader can be fitted. `SnapToCurve` brings its own curve and overlay, but stores them
 * in the same fields and clears the tag, so `SetCurves` is needed again before the next leader.
 */
#include "selection/leader_snapper.h"

#include "framework/model/model_access.h"
#include "interfaces/bounds.h"
#include "interfaces/rectangle.h"
#include "interfaces/tag.h"
#include "platform/com/activation.h"
#include "platform/renderer/overlay.h"
#include "selection/drawable_curves.h"
#include "selection/leader_fit.h"

namespace vexal {
namespace {

/// The outline that `model` has on the page now. The bounds are empty when it draws nothing.
LeaderAnchor DrawnAnchor(ICurve2D2& model, const VexalOverlay& overlay)
{
    LeaderAnchor anchor;
    Variant drawn;
    // Without a view the variant stays empty, so no segment is found and the empty anchor is
    // returned.
    if (const auto view = ViewOf(model))
        view->get_Segment(drawn.Out());
    const auto* segment = PointerIn<VexalSegment>(drawn);
    if (!segment)
        return anchor;
    for (const DL::Drawable* drawable : overlay.QuerySegmentDrawables(segment)) {
        if (auto curve = CurveFromDrawableParameters(GetDrawableParameters(*drawable))) {
            // The bounds are taken first, because the next line moves the curve away. Both grow
            // together from the same curves; drawables that yield no curve add to neither.
            anchor.bounds.Add(BoundsOf(*curve));
            anchor.outline.push_back(std::move(*curve));
        }
    }
    return anchor;
}

LeaderAnchor BodyAnchor(ICurve2D2& tag, const VexalOverlay& overlay)
{
    LeaderAnchor body = DrawnAnchor(tag, overlay);
    Box box = BoxOf(tag);
    // Only a rectangle fills in `rectangle`, which makes `LeaderStart` use the box instead of the
    // outline. For a tag figure the width serves as both sides of a square, which matters only for
    // the bounds below.
    if (Query<IRectangle2D>(&tag))
        body.rectangle = box;
    else if (const auto figure = Query<ITag>(&tag))
        box.width = box.height = GetValue(*figure, &ITag::get_Width);
    // A body that is not drawn yet still needs bounds, since the side and the start are derived
    // from them.
    if (body.outline.empty())
        body.bounds = Extent::Of(box.Corners());
    return body;
}

LeaderAnchor TargetAnchor(ICurve2D2& model, const VexalOverlay& overlay)
{
    LeaderAnchor target = DrawnAnchor(model, overlay);
    // Only a target with no drawn outline is asked for its own bounding box, which then serves to
    // choose the side. The outline stays empty, so `LeaderTip` returns the knee as the tip.
    if (const auto box = target.outline.empty() ? Create<IBounds2D>(classes::Bounds2D) : nullptr) {
        model.BoundingBox(box.Get());
        target.bounds = {{GetValue(*box, &IBounds2D::get_MinX), GetValue(*box, &IBounds2D::get_MinY)},
                         {GetValue(*box, &IBounds2D::get_MaxX), GetValue(*box, &IBounds2D::get_MaxY)}};
    }
    return target;
}

struct Shoulder
{
    Point start;
    Point knee;
};

Shoulder ShoulderOf(const LeaderAnchor& body, LeaderSide side, VARIANT_BOOL shiftDown)
{
    const Point start = LeaderStart(body, side);
    // With shift down the knee falls on the start. The leader keeps its number of points, so
    // callers can read the array the same way in both cases.
    return {start, shiftDown == VARIANT_TRUE ? start : LeaderKnee(start, side)};
}

HRESULT ReturnPoints(std::initializer_list<Point> points, VARIANT* out)
{
    // The points (1, 2) and (3, 4) become 1, 2, 3, 4.
    std::vector<double> numbers;
    for (const Point point : points)
        numbers.insert(numbers.end(), {point.x, point.y});
    return ReturnVariant(Variant::Doubles(numbers), out);
}

} // namespace

HRESULT CLeaderSnapper::SetCurves(ICurve2D2* target, ICurve2D2* tag, VARIANT overlay)
{
    target_ = target;
    tag_ = tag;
    if (!PointerIn<VexalOverlay>(overlay))
        return E_FAIL;
    // The curves are held by counted references, but the overlay is a bare pointer: it has to stay
    // alive for as long as fits are asked for.
    overlay_ = PointerIn<VexalOverlay>(overlay);
    return S_OK;
}

HRESULT CLeaderSnapper::SnapLeader(VARIANT_BOOL shiftDown, VARIANT* points)
{
    // The target must have a view, while the tag may still be without one, as `BodyAnchor` can
    // fall back on its box.
    if (!target_ || !tag_ || !overlay_ || !ViewOf(*target_))
        return E_FAIL;
    const LeaderAnchor target = TargetAnchor(*target_, *overlay_);
    const LeaderAnchor body = BodyAnchor(*tag_, *overlay_);
    // The middle of the target decides, so the leader leaves the body on the side that faces it.
    const LeaderSide side = SideFacing(body, target.bounds.Centre().x);
    const auto [start, knee] = ShoulderOf(body, side, shiftDown);
    return ReturnPoints({start, knee, LeaderTip(target.outline, knee, side)}, points);
}

HRESULT CLeaderSnapper::SnapToPoint(VARIANT_BOOL shiftDown, double x, double y, VARIANT* points)
{
    if (!tag_ || !overlay_)
        return E_FAIL;
    constexpr double kRightwardBias = 0.00005; // a tip straight above or below the middle takes the right side
    const LeaderAnchor body = BodyAnchor(*tag_, *overlay_);
    // For a body from 0 to 4 and an x of 2, the shifted 2.00005 is nearer to the right edge;
    // unshifted, the tie would go left. The tip returned below is the caller's own point, without
    // the shift.
    const auto [start, knee] = ShoulderOf(body, SideFacing(body, x + kRightwardBias), shiftDown);
    return ReturnPoints({start, knee, {x, y}}, points);
}

HRESULT CLeaderSnapper::ComputeLeftRightPoints(VARIANT_BOOL shiftDown, VARIANT* points)
{
    if (!tag_ || !overlay_)
        return E_FAIL;
    const LeaderAnchor body = BodyAnchor(*tag_, *overlay_);
    const Shoulder left = ShoulderOf(body, LeaderSide::Left, shiftDown);
    const Shoulder right = ShoulderOf(body, LeaderSide::Right, shiftDown);
    // Ten numbers: start and knee on the left, the same on the right, then the centre of the body.
    return ReturnPoints({left.start, left.knee, right.start, right.knee, body.bounds.Centre()}, points);
}

HRESULT CLeaderSnapper::SnapToCurve(ICurve2D2* curve, VARIANT overlay, double x, double y, double* snappedX,
                                    double* snappedY, SnapType* type)
{
    // The arguments are checked before anything is stored, so a refused call leaves the earlier
    // curves and overlay in place.
    if (!curve || !PointerIn<VexalOverlay>(overlay))
        return E_FAIL;
    if (!snappedX || !snappedY || !type)
        return E_POINTER;
    SetCurves(curve, nullptr, overlay);
    const auto nearest = NearestOn(DrawnAnchor(*curve, *overlay_).outline, {x, y});
    // A curve that draws nothing ends here, before any of the outputs is written.
    if (!nearest)
        return E_FAIL;
    *type = SNAP_GEOMETRY;
    return ReturnPoint(*nearest, snappedX, snappedY);
}

} // namespace vexal
