#pragma once

#include "markups/polyline/vertex_control.h"
#include "measure/length/length_grips.h"

namespace vexal {

/// The grips of a length: one on each end, which carry the label along, and one on the label point.
class CLength2DControl : public VertexControlImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::Length2DControl;

    CLength2DControl() : VertexControlImpl(LENGTH2DCONTROL) {}

    HRESULT Init(IUnknown* parent, VARIANT editor) override;
    /// E_FAIL for a place that is refused: an end then stays where the model has it, and the label where it was last
    /// accepted.
    HRESULT HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId) override;
    HRESULT CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page) override;

private:
    HRESULT PlaceGrips(IPolyline2D& model) override;

    HRESULT DragLabel(Point pointer);
    HRESULT DragEnd(int end, Point pointer);

    std::optional<LengthPoints> dragged_; ///< what the next command sends; none unless the model has three points
    Point acceptedLabel_;
};

} // namespace vexal
