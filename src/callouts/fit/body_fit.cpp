/*
 * Works out how large a callout's body must be for its text, and what room a body leaves for the
 * text. TextInside goes from body to text, while CentredAround and RegrownAround go from text to
 * body. Each of them branches on what the BodyShape holds, a Box or a TagFigure, and the same
 * choice picks the interface or command through which a shape is written back.
 */
#include "callouts/fit/body_fit.h"

#include "callouts/tag/tag.h"
#include "callouts/tag/tag_commands.h"
#include "markups/rectangle/rectangle.h"
#include "markups/rectangle/rectangle_commands.h"

#include <numbers>

namespace vexal {
namespace {

/// How much wider and higher than its text a body is.
constexpr Point kMargin{0.25, 0.06};

/// A triangle is fitted as if it were equilateral, although it is drawn as high as it is wide.
constexpr double kTriangleHeight = std::numbers::sqrt3 / 2;

// A size no larger than the margin is returned whole, so the result never drops to zero or below:
// with a margin of 0.25, 1.25 gives 1 but 0.2 stays 0.2.
double WithoutMargin(double size, double margin)
{
    return size > margin ? size - margin : size;
}

Box RectangleAround(const Box& text, double rotation)
{
    return {text.centre, std::abs(text.width) + kMargin.x, std::abs(text.height) + kMargin.y, rotation};
}

/// The text stands on its base.
TagFigure TriangleAround(const Box& text)
{
    // An equilateral triangle is narrower by height / 0.866 at the text's top edge, so that much
    // is added for the upper corners to fit. A text of 2 by 0.866 needs a width of 3, and the
    // centre lies 0.866 above the text's.
    const double width = text.width + text.height / kTriangleHeight;
    return {text.centre + Point{0, (width * kTriangleHeight - text.height) / 2}, width, TagType_Triangle};
}

} // namespace
Box TextInside(const BodyShape& body, const Box& text)
{
    if (const auto* box = std::get_if<Box>(&body))
        return {box->centre, WithoutMargin(std::abs(box->width), kMargin.x),
                WithoutMargin(std::abs(box->height), kMargin.y)};

    const auto& figure = std::get<TagFigure>(body);
    const double side = std::abs(figure.TextSide());
    const double width = std::max(side, std::abs(text.width));
    // Undoes the shift of TriangleAround: with a width of 3 and a text height of 0.866, the text's
    // centre lies 0.866 below the figure's.
    if (figure.type == TagType_Triangle)
        return {figure.centre + Point{0, (text.height - kTriangleHeight * figure.width) / 2}, width, text.height};
    return {figure.centre, width, std::max(side, std::abs(text.height))};
}

BodyShape CentredAround(const BodyShape& body, const Box& text)
{
    if (const auto* box = std::get_if<Box>(&body))
        return RectangleAround(text, box->rotation);

    const int type = std::get<TagFigure>(body).type;
    if (type == TagType_Triangle)
        return TriangleAround(text);
    // A circle must span the longer side, so a text of 1 by 2 gives 2.25. Other tags go by the
    // width alone.
    const double across = type == TagType_Circle ? std::max(text.width, text.height) : std::abs(text.width);
    return TagFigure{text.centre, across + kMargin.x, type};
}

BodyShape RegrownAround(const BodyShape& body, const Box& text)
{
    // Only the sizes count at first; a rectangle gets its centre and rotation below. Growing from
    // 2 by 1 to 3 by 2 moves its centre by (0.5, -0.5) along the body's own axes.
    Box roomy = RectangleAround(text, 0);
    if (const auto* box = std::get_if<Box>(&body)) {
        // The top left corner stays where it is on the sheet, also on a turned body.
        roomy.centre =
            box->centre + Rotated({(roomy.width - box->width) / 2, (box->height - roomy.height) / 2}, box->rotation);
        roomy.rotation = box->rotation;
        return roomy;
    }

    const auto& figure = std::get<TagFigure>(body);
    switch (figure.type) {
    case TagType_Triangle: return TriangleAround(text.Unflipped());
    case TagType_Circle: return TagFigure{figure.centre, std::max(roomy.width, roomy.height), TagType_Circle};
    default: return figure;
    }
}

BodyShape ShapeOf(ICurve2D2& body)
{
    // A body that is no tag is read as a box, whatever curve it is, so this does not tell whether
    // it can be reshaped.
    const auto tag = Query<ITag>(&body);
    return tag ? BodyShape(FigureOf(*tag)) : BodyShape(BoxOf(body));
}

bool IsReshapable(ICurve2D2& body)
{
    return Query<IRectangle2DModify2>(&body) || Query<ITagModify>(&body);
}

// The shape must be of the body's own kind, because it alone decides which interface the body is
// asked for. Call IsReshapable first.
void GiveShape(ICurve2D2& body, const BodyShape& shape)
{
    if (const auto* box = std::get_if<Box>(&shape))
        GiveBox(*Query<IRectangle2DModify2>(&body), {*box});
    else
        GiveFigure(*Query<ITagModify>(&body), std::get<TagFigure>(shape));
}

ComPtr<IDataChangeCommand> MakeModifyBodyCmd(MarkupId id, StringView page, const BodyShape& shape)
{
    if (const auto* box = std::get_if<Box>(&shape))
        return MakeModifyRectangleCmd(Variant(id), Variant(page), *box);
    return MakeModifyTagCmd(Variant(id), Variant(page), std::get<TagFigure>(shape));
}

} // namespace vexal
