#include "markups/ellipse/ellipse_control.h"

#include "markups/ellipse/ellipse_commands.h"

namespace vexal {

/// Not as a part of another markup.
bool CEllipse2DControl::ShowsRotationGrip(ICurve2D2&)
{
    const auto whole = Query<IDrawObjectControl2D>(feedback_);
    return !whole || !GetObject<IUnknown>(*whole, &IDrawObjectControl2D::get_Parent);
}

HRESULT CEllipse2DControl::CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page)
{
    const auto modify = MakeEllipseCmd(classes::ModifyEllipse2DCmd, id, page, dragged_.Unflipped());
    return modify ? modify.AssignTo(command) : E_FAIL;
}

} // namespace vexal
