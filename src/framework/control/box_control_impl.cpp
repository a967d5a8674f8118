/*
 * Places and draws the grips of a box-shaped markup and turns grip drags into a new box. Init
 * creates the grips, Stylize puts them on the model's present box at each drawing, and
 * HandleDragged leaves its result in `dragged_`, from which a derived control makes its command.
 */
#include "framework/control/box_control_impl.h"

#include "framework/model/model_access.h"
#include "platform/system/services.h"

namespace vexal {
namespace {

constexpr int kAllGrips[] = {Grip_Rotation,   Grip_TopLeft, Grip_Top,         Grip_TopRight, Grip_Left, Grip_Right,
                             Grip_BottomLeft, Grip_Bottom,  Grip_BottomRight, Grip_Centre,   Grip_Stem};

// Height over width while Shift is down: a box 200 wide and 100 high gives 0.5. A box without
// width has no ratio, which also avoids a division by zero.
std::optional<double> LockedAspect(const Box& box)
{
    return IsShiftDown() && box.width != 0 ? std::optional(box.height / box.width) : std::nullopt;
}

} // namespace

HRESULT BoxControlImpl::Init(IUnknown* parent, VARIANT editor)
{
    RETURN_IF_FAILED(InitWithGrips(parent, editor, kAllGrips));
    if (const auto model = Parent<ICurve2D2>())
        PositionHandles(*model);
    return S_OK;
}

void BoxControlImpl::PositionHandles(ICurve2D2& model)
{
    const Box box = BoxOf(model);
    for (const int grip : kResizeGrips)
        grips_.Place(grip, GripPosition(box, grip));
    PlaceRotationGrips(model);
}

HRESULT BoxControlImpl::Stylize()
{
    const auto model = Parent<ICurve2D2>();
    if (!model)
        return E_FAIL;
    // While the body is dragged, the marker stands in for the grips, and the grips are not placed
    // again.
    if (IsDragging()) {
        DrawBodyDragMarker();
        return S_OK;
    }

    PositionHandles(*model);
    if (ShowsRotationGrip(*model))
        RETURN_IF_FAILED(grips_.Show(overlay_.Get(), kRotationGrips));
    return grips_.Show(overlay_.Get(), kResizeGrips);
}

/// Each report starts from the model's own box, so a step does not depend on those before it.
HRESULT BoxControlImpl::HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId)
{
    // A report that the callout has taken over must not also change this box.
    if (ForwardedToCallout(id, x, y, component, cloneId))
        return S_OK;
    const auto model = Parent<ICurve2D2>();
    const auto modifiable = Parent<IDrawObjectModify2D>();
    if (!model || !modifiable)
        return E_FAIL;

    const Point pointer{x, y};
    dragged_ = BoxOf(*model);
    if (IsCornerGrip(id) || IsEdgeGrip(id))
        dragged_ = Resized(dragged_, id, pointer, LockedAspect(dragged_));
    else if (id == Grip_Rotation)
        dragged_.rotation = RotationTowards(dragged_.centre, pointer).value_or(dragged_.rotation);
    else if (id == Grip_Centre)
        dragged_.centre = pointer;
    else
        return E_UNEXPECTED;
    // Only the angle goes to the model during the drag; the new size and centre stay in
    // `dragged_`.
    return modifiable->put_TransientAngle(dragged_.rotation);
}

} // namespace vexal
