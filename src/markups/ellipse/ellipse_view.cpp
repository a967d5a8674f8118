/*
 * Draws an ellipse from its model's box, radii and format: first the turn about the centre, then
 * the fill, then the border. Each of the two is left out when the format has none, and drawing
 * still succeeds with neither.
 */
#include "markups/ellipse/ellipse_view.h"

#include "framework/box.h"
#include "framework/model/model_access.h"
#include "framework/view/pen.h"
#include "interfaces/ellipse.h"

namespace vexal {

HRESULT CEllipse2DView::Draw(VexalOverlay& overlay)
{
    const auto model = Model<IEllipse2D>();
    if (!model)
        return E_FAIL;
    FormatProperties& format = FormatOf(*model);
    const Box box = BoxOf(*model);
    // The radii as they are: a box of twice the radius may hold no finite number.
    const double major = GetValue(*model, &IEllipse2D::get_MajorRadius);
    const double minor = GetValue(*model, &IEllipse2D::get_MinorRadius);
    ShowStatusHighlight();
    // Set ahead of both shapes, so that fill and border turn together; they are given only the
    // centre and the unrotated radii.
    overlay.SetMatrixInchRotateAround(box.rotation + 360, box.centre);

    if (const auto fill = VisibleFillOf(format)) {
        overlay.setFillColor(*fill);
        TakeAsHighlightTarget(overlay);
        overlay.AddInchFilledEllipse(box.centre, major, minor, 0, 0, 0);
    }
    if (HasBorder(format)) {
        overlay.SetColor(LineColourOf(format));
        TakeAsHighlightTarget(overlay);
        SetLineWeightAndPattern(overlay, format);
        overlay.AddInchEllipse(box.centre, major, minor, 0, 0, 0);
    }
    return S_OK;
}

} // namespace vexal
