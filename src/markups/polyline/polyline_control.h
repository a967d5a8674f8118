#pragma once

#include "markups/polyline/vertex_control.h"

namespace vexal {

/// The control of drawn polylines, sums of lengths and areas.
class CPolyline2DControl : public VertexControlImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::Polyline2DControl;

    HRESULT HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId) override;
    HRESULT CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page) override;

private:
    HRESULT ShowGrips(IPolyline2D& model) override;

    // Of the last grip report.
    int draggedGrip_ = -1;
    Point dragPoint_;
    std::optional<double> draggedRotation_;
};

/// The foot of `point` on the nearest of the rays from `anchor` that are a multiple of 15 degrees from the x axis.
Point ConstrainToFifteenDegrees(Point point, Point anchor);

} // namespace vexal
