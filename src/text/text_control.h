#pragma once

#include "interfaces/text.h"
#include "markups/rectangle/rectangle_control.h"

namespace vexal {

/// The grips of a text, and its way into and out of an in-place edit: a double click opens one, and the next press of
/// the button or leaving the selection commits it.
class CText2DControl : public CRectangle2DControlImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::Text2DControl;

    CText2DControl() : CRectangle2DControlImpl(TEXTCONTROL) {}

    HRESULT Stylize() override;
    HRESULT DeStylize() override;
    HRESULT OnDeactivate() override { return LeaveTextEdit(); }
    HRESULT OnLeftMouseDown(double x, double y) override;
    HRESULT OnLeftButtonDoubleClick(double x, double y) override;
    HRESULT OnCommand(int message, LONG wparam, std::intptr_t lparam, IUnknown* handled) override;

    HRESULT CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page) override;
    HRESULT ComponentResized(double centerX, double centerY, double width, double height, IUnknown* component,
                             IDataChangeCommand** command) override;

private:
    bool IsEditing() const;
    /// E_FAIL when there is no edit to leave.
    HRESULT LeaveTextEdit();
    HRESULT DrawBoxFeedback(IText2D& text);
    bool RunEditCommand(IText2DModify& text, LONG command);
};

} // namespace vexal
