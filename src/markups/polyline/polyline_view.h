#pragma once

#include "framework/view/view_impl.h"
#include "interfaces/polyline.h"

namespace vexal {

/// The turn with which a point list is drawn: none without a centre to turn about.
struct DrawnTurn
{
    double degrees = 0;
    Point centre;

    static DrawnTurn Of(IPolyline2D& model);
};

class CPolyline2DView : public CDrawObjectViewImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::Polyline2DView;

private:
    HRESULT Draw(VexalOverlay& overlay) override;

    void DrawDot(VexalOverlay& overlay, IPolyline2D& model, Point at);
    /// Answers whether there is a fill.
    bool DrawFill(VexalOverlay& overlay, IPolyline2D& model, std::span<const Point> ring);
};

/// In inches: how far the ink of a point list reaches from its points. A dot has some even at weight 0.
double HalfStrokeOf(IPolyline2D& model);

} // namespace vexal
