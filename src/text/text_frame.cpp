#include "text/text_frame.h"

#include "framework/model/model_access.h"
#include "framework/view/pen.h"

#include <algorithm>

namespace vexal {
namespace {

/// Where on the sheet the point of `box` at those fractions of its width and height from its lower left corner is.
Point OnSheet(const TextBox& box, Point fraction, double angle)
{
    return Rotated({box.x + fraction.x * box.width, box.y + fraction.y * box.height}, angle, box.Centre());
}

/// A hairline takes the room of one point.
double BorderWidthOf(FormatProperties& format)
{
    const double weight = LineWeightOf(format);
    return HasBorder(format) ? (weight == 0 ? 1 : weight) / kPointsPerInch : 0;
}

} // namespace

TextBox TextBoxOf(IText2D& text)
{
    return {GetValue(text, &IText2D::get_X), GetValue(text, &IText2D::get_Y), GetValue(text, &IText2D::get_Width),
            GetValue(text, &IText2D::get_Height)};
}

void GiveBox(IText2DModify& text, const TextBox& box)
{
    text.put_X(box.x);
    text.put_Y(box.y);
    text.put_Width(box.width);
    text.put_Height(box.height);
}

TextFrame FrameOf(IText2D& text)
{
    FormatProperties& format = FormatOf(text);
    LONG column = 0;
    LONG row = 0;
    format.GetTextAlignment(&column, &row);
    return {.box = TextBoxOf(text),
            .minHeight = GetValue(text, &IText2D::get_MinHeight),
            .pad = 2 * GetValue(text, &IText2D::get_Margin) + BorderWidthOf(format),
            .alignment = {column, row}};
}

TextAlignment AlignmentOfCode(LONG code)
{
    return code >= 0 && code <= 8 ? TextAlignment{code % 3 - 1, code / 3 - 1} : TextAlignment{};
}

TextBox Autosized(const TextFrame& frame, double longestLine, double textHeight, double pixel)
{
    const double width = longestLine + 2 * frame.pad + pixel;
    const double height = textHeight + frame.pad;
    return {frame.box.x + (frame.box.width - width) * (1 + frame.alignment.horizontal) / 2,
            frame.box.y + (frame.box.height - height) * (1 - frame.alignment.vertical) / 2, width, height};
}

TextBox KeptInPlace(const TextFrame& before, const TextBox& refitted, double angle)
{
    if (std::fmod(angle, 360) == 0)
        return refitted;
    // As in `Autosized`: a text aligned left keeps its left edge, one aligned to the top its top edge.
    const Point kept{std::clamp((1 + before.alignment.horizontal) / 2.0, 0.0, 1.0),
                     std::clamp((1 - before.alignment.vertical) / 2.0, 0.0, 1.0)};
    const Point shift = OnSheet(before.box, kept, angle) - OnSheet(refitted, kept, angle);
    return {refitted.x + shift.x, refitted.y + shift.y, refitted.width, refitted.height};
}

} // namespace vexal
