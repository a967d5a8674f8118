#pragma once

#include "framework/control/geom_control_impl.h"

namespace vexal {

/// One grip on an angle's label, and markers on its vertex and the ends of its arc. The legs stay as they are: dragging
/// the label chooses which of the four angles between them is measured.
class CMeasureAngle2DControl : public CGeomControlImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::MeasureAngle2DControl;
    using ErrorInfoFor = IDrawObjectControl2D;

    HRESULT Init(IUnknown* parent, VARIANT editor) override;
    HRESULT Stylize() override;
    HRESULT HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId) override;
    HRESULT CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page) override;

private:
    Point dragPoint_;
};

} // namespace vexal
