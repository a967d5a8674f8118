/*
 * Draws a single grip and turns its drag into a reshape of the markup it belongs to. Each move
 * reports the snapped pointer to the owner, asks the owner for a modify command aimed at the clone
 * and runs it; the release does the same with the real markup's id and hands out the result as one
 * group. The request for a command carries no position, so the report has to come before it. The
 * owner is reached through `feedback_`, without which a move fails.
 */
#include "framework/control/geom_handle.h"

#include "framework/commands/update_meta_data_cmd.h"
#include "framework/control/pending_label.h"
#include "framework/editor_access.h"
#include "framework/environment/resource_strings.h"
#include "framework/model/model_access.h"
#include "interfaces/markup_types.h"
#include "platform/renderer/scene.h"
#include "platform/system/services.h"

namespace vexal {
namespace {

VexalDisplayCanvas* GetDisplayCanvas(Editor* editor)
{
    QzVexalSection* sheet = CurrentSheet(editor);
    VexalScene* scene = sheet ? sheet->GetScene() : nullptr;
    return scene ? dynamic_cast<VexalDisplayCanvas*>(scene->GetCanvas()) : nullptr;
}

bool IsNamedAfterItsReadout(StringView markupType)
{
    return markupType == markup_type::kLength || markupType == markup_type::kSumOfLengths
           || markupType == markup_type::kArea;
}

} // namespace

HRESULT CGeomHandleImpl::getOrigin(double* x, double* y)
{
    return ReturnPoint(origin_, x, y);
}

HRESULT CGeomHandleImpl::enLarge(LONG large)
{
    enlarged_ = large != 0;
    // The style is chosen when the grip is drawn, so a new size shows only after the item is
    // removed and drawn again.
    DeStylize();
    Stylize();
    return S_OK;
}

bool CGeomHandleImpl::IsRotationPart(int id) const
{
    // An owner can switch rotation off, and its grip with the rotation id is then drawn and
    // dragged like a plain one.
    const auto owner = Query<IDrawObjectControl2D>(feedback_);
    return id_ == id && owner && GetValue(*owner, &IDrawObjectControl2D::get_RotateDisable) == 0;
}

Box CGeomHandleImpl::ModelBox() const
{
    const auto model = Query<ICurve2D2>(GetDrawObject());
    return model ? BoxOf(*model) : Box();
}

HRESULT CGeomHandleImpl::Stylize()
{
    if (!ShowsSelection(editor_) || !Query<IDrawObjectControl2D>(feedback_))
        return S_OK;
    const bool mayEdit = MayEdit();
    RETURN_IF_FAILED(DrawSnapMarker(mayEdit));
    // During a drag the snap marker above is all that this grip draws.
    if (IsDragging())
        return S_OK;

    const auto overlay = BeginOverlayItem();
    if (!overlay)
        return E_FAIL;
    DrawGrip(*overlay, mayEdit);
    EndOverlayItem();
    return S_OK;
}

/// Marks what the dragged grip has snapped to, or else the grip as an end point if its owner wants that.
HRESULT CGeomHandleImpl::DrawSnapMarker(bool mayEdit)
{
    const auto snapStyle = IsDragging() ? LastSnapMarker() : std::nullopt;
    const auto owner = Parent<IDrawObjectControl2D>();
    const bool marksEndPoint = owner && GetValue(*owner, &IDrawObjectControl2D::get_SnapEndPts) != 0;
    VexalDisplayCanvas* canvas = snapStyle || marksEndPoint ? GetDisplayCanvas(editor_) : nullptr;
    if (!canvas)
        return S_OK;
    if (!canvas->GetScene())
        return E_FAIL;
    const auto overlay = canvas->GetScene()->SelectDrawOverlay(kUiOverlay);
    if (!overlay)
        return S_OK;

    const auto mark = [&](Point at, SnapMarkerStyle style) {
        overlay->AddSnapMarker(at, mayEdit ? style : SnapMarkerStyle::Locked);
    };
    const auto model = GetDrawObject();
    if (!snapStyle) {
        mark(origin_, SnapMarkerStyle::EndPoint);
    } else if (snapType_ != SNAP_COORDINATEAXIS || !IsRotationPart(Grip_Rotation) || !model) {
        mark(lastSnapped_, *snapStyle);
    } else if (const double angle = std::trunc(GetValue(*model, &IDrawObject2D::get_TransientAngle));
               std::fmod(angle, 90) == 0) {
        // The rotation grip has snapped to an axis, which is marked just at quarter turns. The
        // angle was cut to whole degrees, so 90.4 counts as 90 and is marked, while 47.9 becomes
        // 47 and is not. The marker goes to the grip's place on the unrotated box, turned by that
        // angle about the centre.
        const Box box = ModelBox();
        const Point above = GripPosition(box, Grip_Rotation, kRotationGripPixels * overlay->GetPixelSize());
        mark(Rotated(above, angle, box.centre), SnapMarkerStyle::Geometry);
    }
    return S_OK;
}

void CGeomHandleImpl::DrawGrip(IGeomEditor& overlay, bool mayEdit) const
{
    const Box box = ModelBox();
    // Origins are kept for the unrotated markup, so each point is turned with the box before it is
    // converted to the device.
    const auto onScreen = [&](Point point) { return overlay.PageToDevice(Rotated(point, box.rotation, box.centre)); };

    if (IsRotationPart(Grip_Stem)) {
        const double reach = kRotationGripPixels * overlay.GetPixelSize();
        overlay.SetColor({0, 0, 0});
        overlay.AddLine(onScreen(origin_ + Point{0, 0.15 * reach}), onScreen(origin_ - Point{0, 0.5 * reach}));
        return;
    }
    // The first match wins: without edit rights even the rotation grip looks locked, and a
    // rotation grip looks the same enlarged or not.
    const GripStyle style = !mayEdit                        ? GripStyle::Locked
                            : IsRotationPart(Grip_Rotation) ? GripStyle::Rotation
                            : enlarged_                     ? GripStyle::Enlarged
                                                            : GripStyle::Normal;
    overlay.AddGripMarker(onScreen(origin_), style);
}

HRESULT CGeomHandleImpl::OnMouseMove(double x, double y, double* newX, double* newY)
{
    if (!newX || !newY)
        return E_POINTER;
    if (IsAnotherSheetShown())
        return E_FAIL;
    if (!MayEdit())
        return S_OK;
    if (!feedback_)
        return E_FAIL;
    if (!IsDragging()) {
        // If the clone draws no readout, what is pending would be another measurement's.
        ClearPendingLabelInfo();
        RETURN_IF_FAILED(MakeDragClone());
    }

    const Point pointer = SnapPoint({x, y});
    // The caller gets the snapped point. The 45-degree steps affect just what the owner is told.
    ReturnPoint(pointer, newX, newY);
    return DragGrip(Constrained(pointer));
}

/// With Shift held the rotation grip turns in steps of 45 degrees.
Point CGeomHandleImpl::Constrained(Point pointer) const
{
    if (!IsShiftDown() || !IsRotationPart(Grip_Rotation))
        return pointer;
    const Box box = ModelBox();
    // The point is put half the box's height from the centre, 2 for a box 4 high. A box without
    // height would put it on the centre itself, where it has no direction, so the pointer's own
    // distance is used.
    return OnNearestDiagonal(box.centre, pointer, box.height > 0 ? box.height / 2 : Distance(box.centre, pointer));
}

HRESULT CGeomHandleImpl::DragGrip(Point pointer)
{
    const auto owner = feedback_;
    // This first report, without a clone, gives the owner the position that its modify command is
    // built from. The second one follows once the clone has been reshaped and carries its id,
    // which a callout's part passes on to the callout. If the reshape fails, the second is not
    // sent.
    owner->HandleDragged(id_, pointer.x, pointer.y, nullptr, kNoClone);
    HideDraggedModel();

    ComPtr<IDataChangeCommand> reshape;
    owner->CreateModifyCmd(reshape.Out(), Variant(cloneId_), Variant(u""));
    RETURN_IF_FAILED(transients_.Transmit(reshape.Get()));
    owner->HandleDragged(id_, pointer.x, pointer.y, GetDrawObject().Get(), cloneId_);
    return S_OK;
}

HRESULT CGeomHandleImpl::OnLeftMouseUp(double x, double y, IUnknown** command)
{
    if (IsAnotherSheetShown())
        return E_FAIL;
    if (!IsDragging())
        return S_FALSE;
    const Point pointer = Constrained(SnapPoint({x, y}));
    // The clone must read what the measurement will, even if the button comes up away from the last move.
    if (const auto model = GetDrawObject(); feedback_ && model && IsNamedAfterItsReadout(MarkupTypeOf(*model)))
        DragGrip(pointer);
    return FinishDrag(EndDragGrip(pointer), command);
}

ComPtr<IDataChangeCommandGroup> CGeomHandleImpl::EndDragGrip(Point pointer)
{
    const auto owner = feedback_;
    const auto model = GetDrawObject();
    ComPtr<IDataChangeCommand> following;
    // The clone's id is still needed here, so this comes before the clone is deleted.
    if (owner && model)
        owner->HandleEndDrag(id_, pointer.x, pointer.y, following.Out(), model.Get(), cloneId_);
    if (Failed(DeleteDragClone()) || !owner || !model)
        return nullptr;

    owner->HandleDragged(id_, pointer.x, pointer.y, nullptr, kNoClone);
    ComPtr<IDataChangeCommand> reshape;
    owner->CreateModifyCmd(reshape.Out(), Variant(IdOf(model.Get())), Variant(ModelPage()));
    const auto recordUpdate = MakeRecordUpdate(*model);
    // `recordUpdate` tests the optional and not the command in it: a null command still lets the
    // reshape through, an empty optional does not.
    return reshape && recordUpdate ? MakeGroup({*recordUpdate, reshape, following}) : nullptr;
}

/// A measurement is named after what its clone read last; any other markup notes the reviewer's view, if it can. None
/// when the measurement cannot be named, which fails the whole drag.
std::optional<ComPtr<IDataChangeCommand>> CGeomHandleImpl::MakeRecordUpdate(IDrawObject2D& model) const
{
    // Taken before the early returns, so that no readout is left over whatever kind of markup this
    // is.
    const String readout = TakePendingReadout();
    if (!IsMarkup(model))
        return ComPtr<IDataChangeCommand>();
    if (readout.empty() || !IsNamedAfterItsReadout(MarkupTypeOf(model)))
        return MakeViewMetadataCmd();
    auto naming =
        MakeMetaDataCmd(IdOf(&model), ModelPage(), u"Name", LoadResourceString(kMeasurementNameString) + readout);
    if (!naming)
        return std::nullopt;
    naming->put_Param(UpdateMetaDataCmd_Param_IsReadoutName, Variant::Bool(true));
    return naming;
}

} // namespace vexal
