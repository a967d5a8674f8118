/*
 * Lets the user resize a tag by its corners. Each grip report computes a new figure into dragged_
 * without changing the model, and CreateModifyCmd then turns that figure into the command that
 * does.
 */
#include "callouts/tag/tag_control.h"

#include "callouts/tag/tag_commands.h"

namespace vexal {
namespace {

constexpr int kCornerGrips[] = {Grip_TopRight, Grip_TopLeft, Grip_BottomLeft, Grip_BottomRight};

} // namespace

HRESULT CTagControl::Init(IUnknown* parent, VARIANT editor)
{
    RETURN_IF_FAILED(InitWithGrips(parent, editor, kCornerGrips));
    PositionHandles();
    return put_RotateDisable(1);
}

void CTagControl::PositionHandles()
{
    if (const auto tag = Parent<ITag>())
        for (const int grip : kCornerGrips)
            grips_.Place(grip, GripPosition(FigureOf(*tag).Frame(), grip));
}

HRESULT CTagControl::Stylize()
{
    // Grips under drag are not put back on the corners of the unchanged model.
    if (IsDragging())
        return S_OK;
    PositionHandles();
    return grips_.Show(overlay_.Get(), kCornerGrips);
}

HRESULT CTagControl::put_ShouldSnap(LONG snap)
{
    grips_.SetShouldSnap(kCornerGrips, snap);
    return CGeomControlImpl::put_ShouldSnap(snap);
}

HRESULT CTagControl::HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId)
{
    // A report that the callout takes over leaves dragged_ as it was.
    if (ForwardedToCallout(id, x, y, component, cloneId))
        return S_OK;
    const auto tag = Parent<ITag>();
    if (!tag)
        return E_FAIL;
    // Each report starts from the model's figure, not from the last report, so growth does not add
    // up. A grip that is no corner leaves that unchanged figure here.
    dragged_ = FigureOf(*tag);
    return IsCornerGrip(id) ? Store(Resized(dragged_, id, {x, y}), dragged_) : E_UNEXPECTED;
}

HRESULT CTagControl::CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page)
{
    const auto modify = MakeModifyTagCmd(id, page, dragged_);
    return modify ? modify.AssignTo(command) : E_FAIL;
}

} // namespace vexal
