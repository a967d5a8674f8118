/*
 * Lets an ellipse be edited through its box: CreateModifyCmd turns the dragged box into a modify
 * command, and the rotation grip shows only without a parent.
 */
#pragma once

#include "framework/control/box_control_impl.h"

namespace vexal {

class CEllipse2DControl : public BoxControlImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::Ellipse2DControl;

    HRESULT CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page) override;

private:
    bool ShowsRotationGrip(ICurve2D2& model) override;
    /// Only through the editor's extended interface.
    void DrawBodyDragMarker() override { DrawSnapMarker<IGeomEditorEx>(); }
};

} // namespace vexal
