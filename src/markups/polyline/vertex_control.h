#pragma once

#include "framework/control/geom_control_impl.h"
#include "interfaces/polyline.h"

namespace vexal {

/// The base of the controls that have one grip for each point of their model, whose id is the point's index.
/// A sketch has too many points for grips, and shows a box instead.
class VertexControlImpl : public CGeomControlImpl
{
public:
    using ErrorInfoFor = IDrawObjectControl2D;

    HRESULT Init(IUnknown* parent, VARIANT editor) override;
    HRESULT Stylize() override;
    /// E_FAIL for a sketch, whose box stays until the overlay is cleared.
    HRESULT DeStylize() override;

protected:
    using CGeomControlImpl::CGeomControlImpl;

    /// Puts the grips on the points, making them anew when a command has changed the number of points.
    virtual HRESULT PlaceGrips(IPolyline2D& model);
    virtual HRESULT ShowGrips(IPolyline2D& model);

    /// A pick of what the control draws answers the markup, not the control.
    ComPtr<IUnknown> TagOverlayItem() override;

    static bool IsSketch(IPolyline2D& model);

    /// A page position in the frame of the model's points, which the view turns onto the page.
    static Point InModelFrame(IPolyline2D& model, Point pointer);

    /// The opposite end, when the end `id` of at least three points is within ten pixels of it.
    std::optional<Point> SnapEndVertexToOpposite(std::span<const Point> points, int id, Point pointer);

private:
    HRESULT PlaceSketchGrip(IPolyline2D& model);
    HRESULT DrawSketchBox(IPolyline2D& model);
};

} // namespace vexal
