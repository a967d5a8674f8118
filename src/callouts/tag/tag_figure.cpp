/*
 * Works out a tag's outline, its room for text and the effect of dragging a corner.
 */
#include "callouts/tag/tag_figure.h"

#include "framework/model/model_access.h"

#include <numbers>

namespace vexal {

std::array<Point, 4> TagFigure::Triangle() const
{
    const double half = width / 2;
    const Point start = centre + Point{-half, -half};
    // The start is repeated to close the line. Width -2 puts the base at 1 above the centre and
    // the apex at 1 below.
    return {start, centre + Point{half, -half}, centre + Point{0, half}, start};
}

double TagFigure::TextSide() const
{
    switch (type) {
    case TagType_Circle: return width / std::numbers::sqrt2;
    case TagType_Triangle: return width / 2;
    default: return width;
    }
}

TagFigure FigureOf(ITag& tag)
{
    return {CentreOf(tag), GetValue(tag, &ITag::get_Width), GetValue(tag, &ITag::get_Type)};
}

TagFigure Resized(const TagFigure& figure, int cornerGrip, Point pointer)
{
    const Point outwards{cornerGrip == Grip_TopRight || cornerGrip == Grip_BottomRight ? 1.0 : -1.0,
                         cornerGrip == Grip_TopRight || cornerGrip == Grip_TopLeft ? 1.0 : -1.0};
    const Point offset = pointer - GripPosition(figure.Frame(), cornerGrip);
    // Width 2, top right grip, offset (3, -1): growth is 3, the width becomes 5 and the centre
    // moves by (1.5, 1.5).
    const double growth = std::abs(offset.x) > std::abs(offset.y) ? offset.x * outwards.x : offset.y * outwards.y;
    return {figure.centre + outwards * (growth / 2), figure.width + growth, figure.type};
}

} // namespace vexal
