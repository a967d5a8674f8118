/*
 * Turns mouse events on a markup's body into a drag of the whole markup. The press stores the
 * pointer and its offset from the markup's snap location, each move shifts the clone by the step
 * since the last one, and the release builds a single move from the press to the last point. The
 * press must come first, since the later handlers measure from the points it stores.
 */
#include "framework/control/geom_control_impl.h"

#include "framework/commands/move_cmd.h"
#include "framework/control/geom_handle.h"
#include "framework/model/model_access.h"
#include "framework/view/pen.h"

namespace vexal {

HRESULT CGeomControlImpl::InitWithGrips(IUnknown* parent, const VARIANT& editor, std::span<const int> ids,
                                        const ClassInfo& gripClass)
{
    // Tested first, so a wrong variant leaves the parent and the grips as they were.
    if (!PointerIn<Editor>(editor))
        return E_FAIL;
    CDrawObjectControlImpl::Init(parent, editor);
    grips_.Close();
    return grips_.Add(*Self(), editor_, ids, gripClass);
}

/// The rotation grip keeps its distance in pixels from the outer edge of the stroke.
void CGeomControlImpl::PlaceRotationGrips(ICurve2D2& model)
{
    const auto overlay = Query<IGeomEditor>(overlay_);
    if (!overlay)
        return;
    const Box box = BoxOf(model);
    const double halfStroke = LineWeightOf(FormatOf(model)) / kPointsPerInch / 2;
    // Pixels times the pixel size give page units. With a pixel size of 0.01 the grip stands 14 *
    // 0.01 = 0.14 beyond the stroke and the stem 0.07.
    const double reach = kRotationGripPixels * overlay->GetPixelSize();
    grips_.Place(Grip_Rotation, GripPosition(box, Grip_Rotation, halfStroke + reach));
    grips_.Place(Grip_Stem, GripPosition(box, Grip_Stem, halfStroke + reach / 2));
}

HRESULT CGeomControlImpl::Close()
{
    grips_.Close();
    return CDrawObjectControlImpl::Close();
}

HRESULT CGeomControlImpl::OnDeactivate()
{
    if (const auto feedback = feedback_)
        feedback->ComponentDeactivate(parent_.Get());
    return S_OK;
}

HRESULT CGeomControlImpl::OnLeftButtonDoubleClick(double x, double y)
{
    if (const auto feedback = feedback_)
        feedback->ComponentDoubleClicked(x, y, parent_.Get());
    return S_OK;
}

HRESULT CGeomControlImpl::OnLeftMouseDown(double x, double y)
{
    downPoint_ = lastPoint_ = {x, y};
    RecordGrabOffset(downPoint_);
    return S_OK;
}

void CGeomControlImpl::RecordGrabOffset(Point pointer)
{
    const auto model = Parent<IDrawObject2D>();
    Point location = pointer;
    if (model && Succeeded(model->GetSnapLocation(pointer.x, pointer.y, &location.x, &location.y)))
        grabOffset_ = pointer - location;
}

HRESULT CGeomControlImpl::OnMouseMove(double x, double y, double* newX, double* newY)
{
    if (!newX || !newY)
        return E_POINTER;
    if (IsAnotherSheetShown())
        return E_FAIL;
    if (!MayEdit())
        return S_OK;
    // The clone is made on the first move and not on the press, so a plain click creates none.
    // `lastPoint_` is still the press point here.
    if (!IsDragging()) {
        RETURN_IF_FAILED(MakeDragClone());
        if (feedback_)
            feedback_->ComponentBeginDrag(lastPoint_.x, lastPoint_.y, parent_.Get(), cloneId_);
    }

    const Point pointer = SnapDragPoint({x, y});
    ReturnPoint(pointer, newX, newY);
    // `exchange` stores the new point and yields the old one, so the steps add up to the distance
    // the release uses: from x = 2 over 2.5 to 4 they are 0.5 and 1.5, together 2.
    return MoveDragClone(pointer - std::exchange(lastPoint_, pointer), pointer);
}

/// What snaps is the markup's snap location, not the pointer.
Point CGeomControlImpl::SnapDragPoint(Point pointer)
{
    // Grabbed at (5, 5) with the snap location at (4, 4), the offset is (1, 1). A pointer at (7,
    // 5) then tests (6, 4), and if that snaps to (6.1, 4) the pointer becomes (7.1, 5).
    const Point location = pointer - grabOffset_;
    const Point snapped = SnapPoint(location);
    return snapped == location ? pointer : snapped + grabOffset_;
}

HRESULT CGeomControlImpl::MoveDragClone(Point step, Point pointer)
{
    const auto tellFeedback = [&] {
        if (feedback_)
            feedback_->ComponentDragged(pointer.x, pointer.y, parent_.Get(), cloneId_);
    };

    HideDraggedModel();
    if (CalloutGoesFirst())
        tellFeedback();
    RETURN_IF_FAILED(TransmitCommand(MakeMoveCmd(cloneId_, u"", step)));
    if (!CalloutGoesFirst())
        tellFeedback();
    return S_OK;
}

/// The drag ends where the last move left it, wherever the button comes up.
HRESULT CGeomControlImpl::OnLeftMouseUp(double, double, IUnknown** command)
{
    if (IsAnotherSheetShown())
        return E_FAIL;
    return IsDragging() ? FinishDrag(EndDragMove(), command) : S_FALSE;
}

ComPtr<IDataChangeCommandGroup> CGeomControlImpl::EndDragMove()
{
    ComPtr<IDataChangeCommand> following;
    // Asked while the clone still exists, because the call names it by its id.
    if (feedback_)
        feedback_->ComponentEndDrag(lastPoint_.x, lastPoint_.y, following.Out(), parent_.Get(), cloneId_);

    const auto model = Parent<IDrawObject2D>();
    const auto move = MakeMoveCmd(IdOf(model.Get()), ModelPage(), lastPoint_ - downPoint_);
    // `DeleteDragClone` stands first so that the clone goes even without a model or a move. A null
    // answer makes `FinishDrag` show the markup at once.
    if (Failed(DeleteDragClone()) || !model || !move)
        return nullptr;

    const auto noteView = IsMarkup(*model) ? MakeViewMetadataCmd() : nullptr;
    return CalloutGoesFirst() ? MakeGroup({noteView, following, move}) : MakeGroup({noteView, move, following});
}

bool CGeomControlImpl::CalloutGoesFirst() const
{
    return static_cast<bool>(Parent<IText2D>());
}

bool CGeomControlImpl::ForwardedToCallout(int id, double x, double y, IUnknown* component, MarkupId cloneId)
{
    if (!feedback_ || cloneId == kNoClone)
        return false;
    feedback_->HandleDragged(id, x, y, component, cloneId);
    return true;
}

HRESULT CGeomControlImpl::HandleEndDrag(int id, double x, double y, IDataChangeCommand** command, IUnknown* component,
                                        MarkupId cloneId)
{
    if (feedback_ && cloneId != kNoClone)
        feedback_->HandleEndDrag(id, x, y, command, component, cloneId);
    return S_OK;
}

void CGeomControlImpl::DrawSnapMarkerWith(IGeomEditor* editor)
{
    if (const auto style = LastSnapMarker(); style && editor)
        editor->DrawMarker(lastSnapped_, *style);
}

} // namespace vexal
