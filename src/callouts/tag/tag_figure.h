#pragma once

#include "framework/box.h"
#include "interfaces/tag.h"

namespace vexal {

/// A circle or a triangle in a square frame. A negative width stands the triangle on its apex.
struct TagFigure
{
    Point centre;
    double width = 0;
    int type = TagType_None;

    Box Frame() const { return {centre, width, width}; }
    /// The closed outline: the frame's bottom edge, and the middle of its top.
    std::array<Point, 4> Triangle() const;
    /// The side of the square that text may fill.
    double TextSide() const;
};

TagFigure FigureOf(ITag& tag);

/// The figure that results when a corner grip is dragged towards `pointer`. The opposite corner stays put, and the
/// larger of the pointer's two offsets decides how far the grip goes along the diagonal.
TagFigure Resized(const TagFigure& figure, int cornerGrip, Point pointer);

} // namespace vexal
