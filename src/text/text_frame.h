#pragma once

#include "interfaces/text.h"
#include "platform/geometry/extent.h"
#include "platform/viewer/text_component.h"

#include <array>

namespace vexal {

/// The box of a text before rotation, by its lower left corner, in page inches. A far corner of a huge box that a
/// file holds stays at the largest double.
struct TextBox
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Point TopLeft() const { return {x, Held(y + height)}; }
    Point BottomRight() const { return {Held(x + width), y}; }
    Point Centre() const { return Held(Point{x + width / 2, y + height / 2}); }
    std::array<Point, 4> Corners() const
    {
        return {{{x, y}, BottomRight(), Held(Point{x + width, y + height}), TopLeft()}};
    }
};

/// All of a text's model that its layout depends on, but for the phrases.
struct TextFrame
{
    TextBox box;
    double minHeight = 0;
    double pad = 0; ///< inches of margin and border, on both sides together
    TextAlignment alignment;
};

TextBox TextBoxOf(IText2D& text);
void GiveBox(IText2DModify& text, const TextBox& box);
TextFrame FrameOf(IText2D& text);

/// The nine codes count from the top left, row by row. Any other centres the text, as does having none.
TextAlignment AlignmentOfCode(LONG code);

/// The box around a text of that size in inches, which keeps the edges or the centre that the text is aligned to.
/// It has a pad and a `pixel` of width to spare, so that its lines do not break anew once the width is locked.
TextBox Autosized(const TextFrame& frame, double longestLine, double textHeight, double pixel);

/// `refitted`, the new box of a text turned by `angle` degrees about its centre, moved so that the point that its
/// alignment keeps, a corner, an edge's middle or the centre, stays where `before` showed it on the sheet. A refit
/// keeps that point before the turn, and the turn about the new centre would carry it away.
TextBox KeptInPlace(const TextFrame& before, const TextBox& refitted, double angle);

} // namespace vexal
