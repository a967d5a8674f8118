/*
 * Draws a box in two steps, the fill first and the outline over it. Both use the unturned corners,
 * because the rotation is set on the overlay beforehand. A cloud gets no fill here and is stroked
 * along a closed ring of points instead of as a rectangle.
 */
#include "markups/rectangle/rectangle_view.h"

#include "framework/view/pen.h"
#include "interfaces/markup_types.h"
#include "markups/rectangle/rectangle.h"
#include "markups/stroker.h"

namespace vexal {
namespace {

constexpr double kCornerRadius = 0.2;

/// The outline between two corners, closed and counter-clockwise, so that scallops bulge outwards.
std::array<Point, 5> Ring(Point low, Point high)
{
    Point second{low.x, high.y};
    Point fourth{high.x, low.y};
    // Low (0, 0) and high (4, 2) run (4, 2), (0, 2), (0, 0), (4, 0), which is counter-clockwise.
    // With high at (-4, 2) that order would turn clockwise, so the middle corners are swapped.
    // When both axes are reversed, the direction is right without a swap.
    if ((high.x < low.x) != (high.y < low.y))
        std::swap(second, fourth);
    return {high, second, low, fourth, high};
}

/// The body of a callout is what gets filled, not the text in it.
bool IsCalloutText(IRectangle2D& model)
{
    return Query<IText2D>(&model) && GetObject<IUnknown>(model, &IDrawObject2D::get_Parent);
}

} // namespace

HRESULT CRectangle2DViewImpl::Draw(VexalOverlay& overlay)
{
    const auto model = Model<IRectangle2D>();
    if (!model)
        return E_FAIL;
    FormatProperties& format = FormatOf(*model);
    const String type = MarkupTypeOf(*model);
    auto fill = VisibleFillOf(format);
    if (type == markup_type::kRectangleHighlighter) {
        // Runs even without a visible fill, but its result is used only when there is one.
        const Colour translucent = MakeTranslucent(format, FormatProperty_FillColor, FillColourOf(format));
        if (fill)
            fill = translucent;
    }
    if (IsRectangleType(type))
        ShowStatusHighlight();

    const Box box = BoxOf(*model);
    const Point low = GripPosition(box, Grip_BottomLeft);
    const Point high = GripPosition(box, Grip_TopRight); // held finite, as a sum of huge sizes may not be
    const double radius = GetValue(*model, &IRectangle2D::get_Rounded) == VARIANT_TRUE ? kCornerRadius : 0;
    const bool isCloud = GetValue(*model, &ICurve2D2::get_Cloud) > 0;
    overlay.SetMatrixInchRotateAround(box.rotation, box.centre);

    if (fill && !isCloud && !IsCalloutText(*model)) {
        overlay.setFillColor(*fill);
        TakeAsHighlightTarget(overlay);
        overlay.AddInchFilledRectangle(low, high, radius);
    }

    overlay.SetColor(LineColourOf(format));
    SetLineWeightAndPattern(overlay, format);
    // Colour, weight and pattern are set before this return, so a borderless box leaves them on
    // the overlay as well. A cloud is stroked whether or not the format has a border.
    if (!isCloud && !HasBorder(format))
        return S_OK;

    TakeAsHighlightTarget(overlay);
    if (isCloud)
        StrokePointList(overlay, Ring(low, high));
    else
        overlay.AddInchRectangle(low, high, radius);
    return S_OK;
}

} // namespace vexal
