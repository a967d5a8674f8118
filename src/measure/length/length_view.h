#pragma once

#include "measure/dimension_view.h"
#include "measure/length/dimension_layout.h"

namespace vexal {

/// Draws a length as a dimension: extension lines, a line with arrowheads between them, and the readout.
/// It gives the model its third point, the label's, and moves that when it is too close, outside any command.
class CLength2DView : public PointListDimensionView
{
public:
    static constexpr const ClassInfo& kClass = classes::Length2DView;

private:
    Readout DrawMeasurement(const Drawing& drawing) override;

    /// Of the last draw that laid the length out, with its label in the frame of its segment: along it from its
    /// middle, and up from it. A length of more than three points is not laid out again, but keeps that layout
    /// wherever its segment goes.
    std::optional<DimensionLayout> layout_;
};

} // namespace vexal
