#pragma once

#include "framework/box.h"
#include "framework/control/geom_control_impl.h"

namespace vexal {

/// The corner and edge grips of a box, in the order in which they are drawn.
inline constexpr int kResizeGrips[] = {Grip_TopRight, Grip_Top,        Grip_TopLeft, Grip_Left,
                                       Grip_Right,    Grip_BottomLeft, Grip_Bottom,  Grip_BottomRight};
inline constexpr int kRotationGrips[] = {Grip_Rotation, Grip_Stem};

/// The control of a markup that is edited as a box: eight grips resize it, with Shift in proportion, and one turns it.
/// A kind says when it may be turned, and makes its modify command from `dragged_`.
class BoxControlImpl : public CGeomControlImpl
{
public:
    HRESULT Init(IUnknown* parent, VARIANT editor) override;
    HRESULT Stylize() override;
    HRESULT HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId) override;

protected:
    using CGeomControlImpl::CGeomControlImpl;

    virtual bool ShowsRotationGrip(ICurve2D2& model) = 0;
    /// Shown in place of the grips while the body is dragged.
    virtual void DrawBodyDragMarker() { DrawSnapMarker(); }

    /// What the last grip report made of the model's box.
    Box dragged_;

private:
    void PositionHandles(ICurve2D2& model);
};

} // namespace vexal
