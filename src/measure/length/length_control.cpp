#include "measure/length/length_control.h"

#include "framework/model/model_access.h"
#include "framework/model/point_list.h"
#include "interfaces/dimension.h"

namespace vexal {
namespace {

std::optional<LengthPoints> LengthPointsOf(IPolyline2D& model)
{
    const auto points = PointsOf(model);
    return points.size() == 3 ? std::optional(LengthPoints{points[0], points[1], points[2]}) : std::nullopt;
}

} // namespace

HRESULT CLength2DControl::Init(IUnknown* parent, VARIANT editor)
{
    // A length that has never been drawn has no label point yet.
    if (const auto model = Query<IPolyline2D>(parent); model && !LengthPointsOf(*model)) {
        if (const auto view = ViewOf(*model))
            view->Stylize();
    }
    return VertexControlImpl::Init(parent, editor);
}

/// Only a length of two measured points and a label point has grips.
HRESULT CLength2DControl::PlaceGrips(IPolyline2D& model)
{
    dragged_ = LengthPointsOf(model);
    if (!dragged_) {
        grips_.Close();
        return E_FAIL;
    }
    acceptedLabel_ = (*dragged_)[kLengthLabelIndex];
    return VertexControlImpl::PlaceGrips(model);
}

HRESULT CLength2DControl::HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId)
{
    if (ForwardedToCallout(id, x, y, component, cloneId))
        return S_OK;
    const auto model = Parent<IPolyline2D>();
    dragged_ = model ? LengthPointsOf(*model) : std::nullopt;
    if (!dragged_)
        return E_FAIL;

    const Point pointer = InModelFrame(*model, {x, y});
    if (id == kLengthLabelIndex)
        return DragLabel(pointer);
    return id == 0 || id == 1 ? DragEnd(id, pointer) : S_OK;
}

/// The modify command that ends the drag marks the label as placed, so that its undo takes that back too.
HRESULT CLength2DControl::DragLabel(Point pointer)
{
    const auto label = DraggedLabel(*dragged_, pointer);
    acceptedLabel_ = label.value_or(acceptedLabel_);
    (*dragged_)[kLengthLabelIndex] = acceptedLabel_;
    return label ? S_OK : E_FAIL;
}

/// As with any list of points, the first closes onto the last, which here is the label point.
HRESULT CLength2DControl::DragEnd(int end, Point pointer)
{
    const auto points =
        WithEndDragged(*dragged_, end, SnapEndVertexToOpposite(*dragged_, end, pointer).value_or(pointer));
    return points ? Store(points, dragged_) : E_FAIL;
}

HRESULT CLength2DControl::CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page)
{
    const auto model = Parent<IPolyline2D>();
    const auto modify = model && dragged_ ? MakeModifyPolylineCmd(id, page, *dragged_, AngleOf(*model)) : nullptr;
    if (!modify)
        return E_FAIL;
    for (int grip = 0; const Point point : *dragged_)
        grips_.Place(grip++, point);
    return modify.AssignTo(command);
}

} // namespace vexal
