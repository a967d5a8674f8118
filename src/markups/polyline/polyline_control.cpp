/*
 * Turns grip drags on a polyline into a modify command, so that the new points go into the command
 * and not straight into the model. HandleDragged keeps either a turn or one vertex with its
 * snapped place, and CreateModifyCmd reads these to build the command. Without a drag to apply,
 * the command restates the model's present points and angle.
 */
#include "markups/polyline/polyline_control.h"

#include "framework/box.h"
#include "framework/editor_access.h"
#include "framework/model/model_access.h"
#include "framework/model/point_list.h"
#include "markups/stroker.h"
#include "platform/system/services.h"

namespace vexal {
namespace {

/// Whether the first and the last point are one corner, and move together.
bool HasJoinedEnds(IPolyline2D& model, std::span<const Point> points)
{
    if (const auto callout = CalloutOf(model))
        return IsSameObject(&model, GetObject<ICurve2D2>(*callout, &IShape2D::get_Target));
    return GetValue(model, &ICurve2D2::get_Cloud) > 0 && IsCloudRing(points);
}

} // namespace

Point ConstrainToFifteenDegrees(Point point, Point anchor)
{
    const Point arm = point - anchor;
    // Dividing by pi and multiplying by 12 counts steps of 15 degrees, and the floor of that plus
    // 0.5 rounds to the nearest: 50 degrees is 3.33 steps, so 3, so 45 degrees.
    const Point ray = Rotated({1, 0}, std::floor(std::atan2(arm.y, arm.x) / std::numbers::pi * 12 + 0.5) * 15);
    return anchor + ray * Dot(arm, ray);
}

HRESULT CPolyline2DControl::ShowGrips(IPolyline2D& model)
{
    return ShowsSelection(editor_) ? VertexControlImpl::ShowGrips(model) : S_OK;
}

HRESULT CPolyline2DControl::HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId)
{
    if (ForwardedToCallout(id, x, y, component, cloneId))
        return S_OK;
    const auto model = Parent<IPolyline2D>();
    const auto points = model ? PointsOf(*model) : std::vector<Point>();
    // Cleared before any check, so that a refused report leaves no earlier drag for
    // CreateModifyCmd to apply.
    draggedGrip_ = -1;
    draggedRotation_.reset();
    if (!model || id >= std::ssize(points))
        return E_FAIL;
    if (id == Grip_Rotation && rotateDisable_ == 0)
        draggedRotation_ = Bearing(CentreOf(*model), {x, y});
    if (id < 0)
        return S_OK;

    const Point pointer = InModelFrame(*model, {x, y});
    const bool isConstrained = IsShiftDown() && points.size() > 1;
    const Point free = isConstrained ? ConstrainToFifteenDegrees(pointer, points[id == 0 ? 1 : id - 1]) : pointer;
    // The snap is tried with the unconstrained pointer and wins over the 15 degree constraint.
    dragPoint_ = SnapEndVertexToOpposite(points, id, pointer).value_or(free);
    return Store(id, draggedGrip_);
}

HRESULT CPolyline2DControl::CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page)
{
    const auto model = Parent<IPolyline2D>();
    if (!model || IsSketch(*model))
        return E_FAIL;
    auto points = PointsOf(*model);
    if (draggedGrip_ >= 0 && draggedGrip_ < std::ssize(points)) {
        const bool isEnd = draggedGrip_ == 0 || draggedGrip_ == std::ssize(points) - 1;
        // Joined ends must both move, or the ring would open.
        if (isEnd && HasJoinedEnds(*model, points))
            points.front() = points.back() = dragPoint_;
        points[draggedGrip_] = dragPoint_;
        grips_.Place(draggedGrip_, dragPoint_);
    }
    // The command reads a missing rotation as 0, so the present angle is passed when only a vertex
    // moved.
    const auto modify =
        MakeModifyPolylineCmd(id, page, points, draggedRotation_ ? -*draggedRotation_ : AngleOf(*model));
    return modify ? modify.AssignTo(command) : E_FAIL;
}

} // namespace vexal
