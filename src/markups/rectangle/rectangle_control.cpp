/*
 * Sets which grips of a box snap and whether it offers rotation, and turns a dragged box into a
 * modify command. Clouds are treated apart in both choices. The snap settings come after the
 * base's Init, which has to succeed first.
 */
#include "markups/rectangle/rectangle_control.h"

#include "markups/rectangle/rectangle_commands.h"

namespace vexal {

HRESULT CRectangle2DControlImpl::Init(IUnknown* parent, VARIANT editor)
{
    RETURN_IF_FAILED(BoxControlImpl::Init(parent, editor));
    // A cloud's outline is not where its grips are, so none of them but the rotation grip snaps.
    if (const auto model = Parent<ICurve2D2>(); model && GetValue(*model, &ICurve2D2::get_Cloud) > 0) {
        SetGripsShouldSnap(0);
        // SetGripsShouldSnap leaves the centre grip out, so a cloud turns it off separately.
        grips_.SetShouldSnap(std::array<int, 1>{Grip_Centre}, 0);
    }
    return S_OK;
}

HRESULT CRectangle2DControlImpl::put_ShouldSnap(LONG snap)
{
    SetGripsShouldSnap(snap);
    return BoxControlImpl::put_ShouldSnap(snap);
}

void CRectangle2DControlImpl::SetGripsShouldSnap(LONG snap)
{
    grips_.SetShouldSnap(kResizeGrips, snap);
    grips_.SetShouldSnap(std::array<int, 1>{Grip_Stem}, snap);
}

bool CRectangle2DControlImpl::ShowsRotationGrip(ICurve2D2& model)
{
    const auto callout = Query<IDrawObjectControl2D>(feedback_);
    const bool calloutForbids = callout && GetValue(*callout, &IDrawObjectControl2D::get_RotateDisable) != 0;
    // Either side can forbid the grip; without a callout only the cloud counts. The test is for
    // exactly 1, so a cloud value of 2 keeps the grip although Init treats it as a cloud.
    return !calloutForbids && GetValue(model, &ICurve2D2::get_Cloud) != 1;
}

HRESULT CRectangle2DControl::CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page)
{
    const auto modify = MakeModifyRectangleCmd(id, page, dragged_.Unflipped());
    // On a null command the caller's pointer is not written.
    return modify ? modify.AssignTo(command) : E_FAIL;
}

} // namespace vexal
