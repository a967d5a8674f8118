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

HRESULT CTagView::Draw(VexalOverlay& overlay)
{
    const auto tag = Model<ITag>();
    if (!tag)
        return E_FAIL;
    const TagFigure figure = FigureOf(*tag);
    FormatProperties& format = FormatOf(*tag);
    overlay.SetColor(LineColourOf(format));
    overlay.SetLineInchWeight(LineWeightOf(format) / kPointsPerInch);

    if (const auto fill = VisibleFillOf(format)) {
        overlay.setFillColor(*fill);
        TakeAsHighlightTarget(overlay);
        AddFill(overlay, figure);
    }
    if (HasBorder(format)) {
        overlay.SetColor(LineColourOf(format));
        TakeAsHighlightTarget(overlay);
        AddOutline(overlay, figure);
    }
    return S_OK;
}

} // namespace vexal
