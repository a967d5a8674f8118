/*
 * Shows the outline and grips of a selected stamp and turns grip drags into a new placement. Init
 * sets up the grips and takes the stamp's placement as the starting value, and Stylize draws while
 * no drag is going on. HandleDragged stores each result in dragged_, and CreateModifyCmd builds
 * the command from that member, so the command carries whatever the last report left there.
 */
#include "markups/stamp/stamp_control.h"

#include "framework/control/box_control_impl.h"
#include "framework/control/pending_label.h"
#include "framework/model/model_access.h"
#include "interfaces/selection_id.h"
#include "markups/stamp/stamp_commands.h"
#include "platform/com/activation.h"

namespace vexal {
namespace {

constexpr int kAllGrips[] = {Grip_Rotation, Grip_TopLeft, Grip_TopRight, Grip_BottomLeft, Grip_BottomRight, Grip_Stem};
/// In the order in which they are drawn.
constexpr int kCornerGrips[] = {Grip_TopRight, Grip_TopLeft, Grip_BottomLeft, Grip_BottomRight};

constexpr Colour kOutlineGrey{75, 75, 75};
/// How far the outline keeps from the corners, where the grips are.
constexpr double kCornerGapPixels = 10;

} // namespace

HRESULT CCustomStampControl::Init(IUnknown* parent, VARIANT editor)
{
    // The grips have to be set up first, since the calls below place them and set their snapping
    // by id.
    RETURN_IF_FAILED(InitWithGrips(parent, editor, kAllGrips));
    const auto stamp = Parent<ICustomStamp2>();
    if (!stamp)
        return E_FAIL;
    PositionHandles(*stamp);
    dragged_ = PlacementOf(*stamp);
    put_ShouldSnap(0);
    // The width is tested last, when everything else is in place, so this failure still leaves a
    // control that is set up.
    return BoxOf(*stamp).width == 0 ? E_FAIL : S_OK;
}

/// The rotation grip always snaps, to tell when the stamp lies on an axis.
HRESULT CCustomStampControl::put_ShouldSnap(LONG snap)
{
    grips_.SetShouldSnap(kCornerGrips, snap);
    grips_.SetShouldSnap(std::array<int, 1>{Grip_Stem}, snap);
    return CGeomControlImpl::put_ShouldSnap(snap);
}

HRESULT CCustomStampControl::Stylize()
{
    const auto stamp = Parent<ICustomStamp2>();
    if (!stamp)
        return E_FAIL;
    // The outline and the grips are left alone during a drag, and this counts as success.
    if (IsDragging())
        return S_OK;

    DrawOutline(BoxOf(*stamp));
    PositionHandles(*stamp);
    const auto owner = Query<IDrawObjectControl2D>(feedback_);
    // The rotation grips are withheld only if the owner can be asked and says that turning is
    // disabled; without an owner they are shown.
    if (!owner || GetValue(*owner, &IDrawObjectControl2D::get_RotateDisable) == 0)
        RETURN_IF_FAILED(grips_.Show(overlay_.Get(), kRotationGrips));
    return grips_.Show(overlay_.Get(), kCornerGrips);
}

void CCustomStampControl::PositionHandles(ICustomStamp2& stamp)
{
    const Box box = BoxOf(stamp);
    for (const int grip : kCornerGrips)
        grips_.Place(grip, GripPosition(box, grip));
    PlaceRotationGrips(stamp);
}

void CCustomStampControl::DrawOutline(const Box& box)
{
    const auto overlay = BeginOverlayItem();
    if (!overlay)
        return;
    overlay->SetColor(kOutlineGrey);
    overlay->SetLineStyle(LinePattern_Dashed);
    // The overlay does the turning, so the lines and their gaps can be laid out along the box's
    // own sides.
    overlay->SetRotation(box.rotation, box.centre);

    // The gap is measured in pixels and converted for the page: at a pixel size of 0.01 it is 0.1.
    const double gap = kCornerGapPixels * overlay->GetPixelSize();
    const Point across{gap, 0};
    const Point up{0, gap};
    const auto [topLeft, topRight, bottomLeft, bottomRight] = box.Corners();
    overlay->AddPageLine(bottomLeft + across, bottomRight - across);
    overlay->AddPageLine(bottomRight + up, topRight - up);
    overlay->AddPageLine(topLeft + across, topRight - across);
    overlay->AddPageLine(bottomLeft + up, topLeft - up);
    EndOverlayItem();
}

ComPtr<IUnknown> CCustomStampControl::TagOverlayItem()
{
    const auto tag = Create<ISelectionID2>(classes::SelectionID);
    if (tag)
        tag->put_DrawObject(parent_.Get());
    return tag;
}

/// Each report starts from the stamp's own placement, so a step does not depend on those before it.
HRESULT CCustomStampControl::HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId)
{
    // A drag that the callout takes over ends here, and dragged_ keeps its value.
    if (ForwardedToCallout(id, x, y, component, cloneId))
        return S_OK;
    const auto stamp = Parent<ICustomStamp2>();
    const auto modifiable = Parent<ICustomStampModify2>();
    if (!stamp || !modifiable)
        return E_FAIL;

    const Box box = BoxOf(*stamp);
    dragged_ = PlacementOf(*stamp);
    if (IsCornerGrip(id))
        dragged_ = ScaledByCorner(dragged_, box, id, {x, y});
    else if (id == Grip_Rotation)
        dragged_.rotation = RotationTowards(box.centre, {x, y}).value_or(dragged_.rotation);
    else
        return E_UNEXPECTED;
    // Only the angle goes to the stamp during the drag. A new scale or translation waits in
    // dragged_ for the command; after a corner drag the angle passed is simply the stamp's own.
    return modifiable->put_TransientAngle(dragged_.rotation);
}

HRESULT CCustomStampControl::CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page)
{
    // Before any drag, dragged_ is what Init read, so the command then restates that placement.
    const auto modify = MakeModifyCustomStampCmd(id, page, dragged_);
    if (!modify)
        return E_FAIL;
    // The label information is touched only once the command exists, so a failure leaves it as it
    // was.
    GetPendingLabelInfo().controlName = u"CustomStampControl";
    return modify.AssignTo(command);
}

} // namespace vexal
