#include "markups/ellipse/ellipse_control.h"

#include "framework/model/model_access.h"
#include "interfaces/ellipse.h"
#include "markups/ellipse/ellipse_commands.h"

namespace vexal {

/// Not as a part of another markup.
bool CEllipse2DControl::ShowsRotationGrip(ICurve2D2&)
{
    const auto whole = Query<IDrawObjectControl2D>(feedback_);
    return !whole || !GetObject<IUnknown>(*whole, &IDrawObjectControl2D::get_Parent);
}

/// A radius that the drag left alone goes back as it is: the box holds twice it, which may have been cut to the
/// largest double, and half of that would shrink the ellipse.
HRESULT CEllipse2DControl::CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page)
{
    const Box dragged = dragged_.Unflipped();
    const auto modify = MakeEllipseCmd(classes::ModifyEllipse2DCmd, id, page, dragged);
    if (!modify)
        return E_FAIL;
    if (const auto model = Parent<IEllipse2D>()) {
        const Box before = BoxOf(*model);
        if (dragged.width == before.width)
            modify->put_Param(EllipseCmd_Param_MajorRadius, Variant(GetValue(*model, &IEllipse2D::get_MajorRadius)));
        if (dragged.height == before.height)
            modify->put_Param(EllipseCmd_Param_MinorRadius, Variant(GetValue(*model, &IEllipse2D::get_MinorRadius)));
    }
    return modify.AssignTo(command);
}

} // namespace vexal
