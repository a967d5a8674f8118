#pragma once

#include "platform/geometry/extent.h"
#include "platform/renderer/pen.h"

namespace vexal {

class VexalSegment;

/// The call that made a drawable.
enum class DrawOp : std::uint8_t
{
    Line,
    Polyline,
    Polygon,
    Rectangle,
    FilledRectangle,
    Circle,
    FilledCircle,
    Arc,
    Ellipse,
    FilledEllipse,
    Text,
    TransformedDrawables, ///< draws nothing itself: the drawables of its symbol follow it
    GripMarker,
    SnapMarker,
};

namespace DL {

/// One drawing call, as its segment keeps it.
class Drawable
{
public:
    DrawOp Op() const { return op_; }
    /// The call's numbers in their order, points flattened.
    std::span<const double> Numbers() const;
    StringView Text() const;
    const Pen& GetPen() const;

    bool IsFilled() const;
    bool IsMarker() const { return op_ == DrawOp::GripMarker || op_ == DrawOp::SnapMarker; }
    /// Its own colour, whatever the highlight.
    Colour OwnColour() const { return IsFilled() ? GetPen().fill : GetPen().colour; }

private:
    friend class vexal::VexalSegment;

    Drawable(const VexalSegment& segment, DrawOp op) : segment_(&segment), op_(op) {}

    const VexalSegment* segment_;
    std::uint32_t firstNumber_ = 0;
    std::uint32_t numberCount_ = 0;
    std::uint32_t pen_ = 0;
    std::uint32_t text_ = 0;
    DrawOp op_;
};

} // namespace DL

// A drawable's geometry, in page inches with its matrix applied.

/// Curves are followed closely by straight pieces, a text is its box, and a closed shape ends where it starts.
std::vector<Point> OutlineOf(const DL::Drawable& drawable);

/// A box around the outline and the stroke, quickly had and perhaps too large.
Extent ExtentOf(const DL::Drawable& drawable);

/// The first element says what follows: 0 (open) and 2 (closed) a count and that many points; 1 (open) and 3 (closed)
/// the centre, the two radii, and the start, end and rotation of an elliptic arc in degrees; 4 nothing.
std::vector<double> GetDrawableParameters(const DL::Drawable& drawable);

} // namespace vexal
