/*
 * Keeps the grips of a point-based model in step with its points, or gives a sketch one rotation
 * grip and a dashed box. Init places the grips once; each later Stylize outside a drag places them
 * again from the model before showing them, so they follow what commands changed. During a drag
 * Stylize draws only the snap marker. The two helpers at the end serve drags: one undoes the
 * model's rotation for a pointer, the other closes an outline by its ends.
 */
#include "markups/polyline/vertex_control.h"

#include "framework/box.h"
#include "framework/model/model_access.h"
#include "framework/model/point_list.h"
#include "interfaces/selection_id.h"
#include "markups/polyline/polyline_view.h"
#include "platform/com/activation.h"

#include <numeric>

namespace vexal {
namespace {

constexpr int kSketchGrip[] = {Grip_Rotation};

// The margin keeps the thickness of the line inside the box: points from (0, 0) to (4, 2) with a
// half stroke of 0.5 give (-0.5, -0.5) to (4.5, 2.5).
Extent SketchBoxOf(IPolyline2D& model)
{
    const Extent points = Extent::Of(PointsOf(model));
    const Point margin{HalfStrokeOf(model), HalfStrokeOf(model)};
    return {points.min - margin, points.max + margin};
}

} // namespace

HRESULT VertexControlImpl::Init(IUnknown* parent, VARIANT editor)
{
    if (!PointerIn<Editor>(editor))
        return E_INVALIDARG;
    CGeomControlImpl::Init(parent, editor);
    const auto model = Parent<IPolyline2D>();
    if (!model || !editor_->GetViewer())
        return E_FAIL;
    viewerTransmitter_ = editor_->GetViewer()->GetTransmitter();
    rotateDisable_ = 1;
    return PlaceGrips(*model);
}

HRESULT VertexControlImpl::PlaceGrips(IPolyline2D& model)
{
    if (IsSketch(model))
        return PlaceSketchGrip(model);
    const auto points = PointsOf(model);
    std::vector<int> ids(points.size());
    std::iota(ids.begin(), ids.end(), 0);
    // Moved points keep their grips and only get new places below. Going from four points to five
    // closes the old grips and adds ids 0 to 4.
    if (grips_.Count() != ids.size()) {
        grips_.Close();
        RETURN_IF_FAILED(grips_.Add(*Self(), editor_, ids));
        // Has to be repeated after each rebuild, because the new grips know nothing of the old
        // setting.
        if (GetValue(model, &ICurve2D2::get_Cloud) > 0)
            grips_.SetShouldSnap(ids, 0);
    }
    for (const int id : ids)
        grips_.Place(id, points[id]);
    return S_OK;
}

HRESULT VertexControlImpl::PlaceSketchGrip(IPolyline2D& model)
{
    if (grips_.Count() == 0) {
        shouldSnap_ = 0;
        RETURN_IF_FAILED(grips_.Add(*Self(), editor_, kSketchGrip));
    }
    // The grip stands a full box height above the centre: centre y 5 and height 4 put it at y 9.
    // The floor of 0 keeps a negative height from putting it below the centre.
    grips_.Place(Grip_Rotation, CentreOf(model) + Point{0, std::max(0.0, SketchBoxOf(model).Height())});
    return S_OK;
}

HRESULT VertexControlImpl::ShowGrips(IPolyline2D& model)
{
    if (IsSketch(model))
        return DrawSketchBox(model);
    return grips_.Count() == 0 ? S_OK : grips_.ShowAll(overlay_.Get());
}

HRESULT VertexControlImpl::DrawSketchBox(IPolyline2D& model)
{
    const Extent box = SketchBoxOf(model);
    // An empty box is refused before an overlay item is begun, so the failure leaves no item open.
    const auto overlay = box.IsEmpty() ? nullptr : BeginOverlayItem();
    if (!overlay)
        return E_FAIL;
    overlay->SetColor({75, 75, 75});
    overlay->SetLineStyle(LinePattern_Dashed);
    overlay->AddRectangle({box.min.x, box.max.y}, {box.max.x, box.min.y});
    EndOverlayItem();
    return S_OK;
}

HRESULT VertexControlImpl::Stylize()
{
    const auto model = Parent<IPolyline2D>();
    if (!model)
        return E_FAIL;
    if (IsDragging()) {
        DrawSnapMarker();
        return S_OK;
    }
    RETURN_IF_FAILED(PlaceGrips(*model));
    return ShowGrips(*model);
}

HRESULT VertexControlImpl::DeStylize()
{
    // The grips are hidden before the model is looked up, so they go even when the model is
    // already gone.
    grips_.HideAll(overlay_.Get());
    const auto model = Parent<IPolyline2D>();
    return !model || (IsSketch(*model) && !PointsOf(*model).empty()) ? E_FAIL : S_OK;
}

ComPtr<IUnknown> VertexControlImpl::TagOverlayItem()
{
    const auto tag = Create<ISelectionID2>(kEditorSelectionIdProgId);
    if (tag)
        tag->put_DrawObject(parent_.Get());
    return tag;
}

bool VertexControlImpl::IsSketch(IPolyline2D& model)
{
    return GetValue(model, &IPolyline2D::get_IsSketch) == VARIANT_TRUE;
}

Point VertexControlImpl::InModelFrame(IPolyline2D& model, Point pointer)
{
    const DrawnTurn turn = DrawnTurn::Of(model);
    // The view turns the points by the angle, so a pointer takes the opposite turn about the same
    // centre.
    return Rotated(pointer, -turn.degrees, turn.centre);
}

std::optional<Point> VertexControlImpl::SnapEndVertexToOpposite(std::span<const Point> points, int id, Point pointer)
{
    constexpr double kClosingPixels = 10;
    const auto overlay = Query<IGeomEditor>(overlay_);
    // An inner vertex stops here too, with snapEndPoints_ left as it was.
    if (!overlay || points.empty() || (id != 0 && id != std::ssize(points) - 1))
        return std::nullopt;

    const Point opposite = id == 0 ? points.back() : points.front();
    const double reach = kClosingPixels * overlay->GetPixelSize();
    // The reach is tested on each axis, so it is a square: a pixel size of 0.01 gives less than
    // 0.1 in x and in y. With two points, closing would put both ends on one spot.
    const bool closes =
        points.size() >= 3 && std::abs(pointer.x - opposite.x) < reach && std::abs(pointer.y - opposite.y) < reach;
    snapEndPoints_ = closes ? 1 : 0;
    return closes ? std::optional(opposite) : std::nullopt;
}

} // namespace vexal
