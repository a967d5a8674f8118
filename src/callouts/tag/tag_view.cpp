#include "callouts/tag/tag_view.h"

#include "callouts/tag/tag_figure.h"
#include "framework/model/model_access.h"
#include "framework/view/pen.h"

namespace vexal {
namespace {

void AddFill(VexalOverlay& overlay, const TagFigure& figure)
{
    if (figure.type == TagType_Circle)
        overlay.AddInchFilledCircle(figure.centre, std::abs(figure.width) / 2);
    else if (figure.type == TagType_Triangle)
        overlay.AddInchPolygon(figure.Triangle());
}

void AddOutline(VexalOverlay& overlay, const TagFigure& figure)
{
    if (figure.type == TagType_Circle)
        overlay.AddInchCircle(figure.centre, std::abs(figure.width) / 2);
    else if (figure.type == TagType_Triangle)
        overlay.AddInchPolyline(figure.Triangle());
}

} // namespace

/// The last figure added is the one that a highlight colours: the fill without a border, else the outline.
HRESULT CTagView::Draw(VexalOverlay& overlay)
{
    const auto tag = Model<ITag>();
    if (!tag)
        return E_FAIL;
    const TagFigure figure = FigureOf(*tag);
    FormatProperties& format = FormatOf(*tag);
    overlay.SetColor(LineColourOf(format));
    TakeAsHighlightTarget(overlay);
    overlay.SetLineInchWeight(LineWeightOf(format) / kPointsPerInch);
    if (figure.type != TagType_Circle && figure.type != TagType_Triangle)
        return S_OK;

    // A border that cannot be read is drawn around a circle, but not around a triangle.
    VARIANT_BOOL noBorder = VARIANT_FALSE;
    const HRESULT readBorder = format.GetNoBorder(&noBorder);
    if (Failed(readBorder))
        noBorder = VARIANT_FALSE;
    if (const auto fill = VisibleFillOf(format)) {
        overlay.setFillColor(*fill);
        if (noBorder == VARIANT_TRUE)
            TakeAsHighlightTarget(overlay);
        AddFill(overlay, figure);
    }
    if (Failed(readBorder) && figure.type == TagType_Triangle)
        return readBorder;
    overlay.SetColor(LineColourOf(format));
    if (noBorder == VARIANT_FALSE) {
        TakeAsHighlightTarget(overlay);
        AddOutline(overlay, figure);
    }
    return S_OK;
}

} // namespace vexal
