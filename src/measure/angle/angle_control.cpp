/*
 * Lets the user drag the label of an angle. Init places the single grip, HandleDragged only
 * remembers the latest point, and CreateModifyCmd turns that point into a command, so the model
 * keeps its geometry until the command is carried out. Stylize draws from the model, or just the
 * snap marker during a drag.
 */
#include "measure/angle/angle_control.h"

#include "measure/angle/angle_commands.h"
#include "measure/angle/angle_geometry.h"
#include "platform/renderer/scene.h"

namespace vexal {
namespace {

constexpr int kLabelGrip = 0;

} // namespace

HRESULT CMeasureAngle2DControl::Init(IUnknown* parent, VARIANT editor)
{
    const auto model = Query<IMeasureAngleData2D>(parent);
    if (!model)
        return E_FAIL;
    RETURN_IF_FAILED(InitWithGrips(parent, editor, std::array{kLabelGrip}));
    // Starts at the label, so a command made before any drag asks for the label where it already
    // is.
    dragPoint_ = model->GetAngleData().label;
    grips_.Place(kLabelGrip, dragPoint_);
    return S_OK;
}

HRESULT CMeasureAngle2DControl::Stylize()
{
    if (IsDragging()) {
        DrawSnapMarker();
        return S_OK;
    }
    const auto model = Parent<IMeasureAngleData2D>();
    if (!model)
        return E_FAIL;
    const AngleData angle = model->GetAngleData();
    // Placed anew from the model, whose label may have changed since Init.
    grips_.Place(kLabelGrip, angle.label);
    RETURN_IF_FAILED(grips_.ShowAll(overlay_.Get()));

    const auto overlay = Query<IGeomEditor>(overlay_);
    if (!overlay)
        return E_FAIL;
    const SnapMarkerStyle style = MayEdit() ? SnapMarkerStyle::Point : SnapMarkerStyle::Locked;
    // The empty Point is a zero offset and puts the third marker on the vertex itself.
    for (const Point arm : {Arm(angle, angle.startAngle), Arm(angle, angle.endAngle), Point()})
        overlay->DrawMarker(Held(angle.vertex + arm), style);
    return S_OK;
}

HRESULT CMeasureAngle2DControl::HandleDragged(int, double x, double y, IUnknown*, MarkupId)
{
    return Store(Point{x, y}, dragPoint_);
}

HRESULT CMeasureAngle2DControl::CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page)
{
    const auto model = Parent<IMeasureAngleData2D>();
    if (!model || id.vt != VT_I4 || page.vt != VT_BSTR)
        return E_FAIL;
    const auto modify =
        MakeAngleCmd(classes::ModifyMeasureAngleCmd2D, {WithLabelAt(model->GetAngleData(), dragPoint_), id.lVal,
                                                        kTransientOverlay, String(TextOf(page.bstrVal))});
    if (!modify)
        return E_FAIL;
    grips_.Place(kLabelGrip, dragPoint_);
    return modify.AssignTo(command);
}

} // namespace vexal
