#pragma once

#include "measure/dimension_view.h"

namespace vexal {

/// Draws a length as a dimension: extension lines, a line with arrowheads between them, and the readout.
/// It gives the model its third point, the label's, and moves that when it is too close, outside any command.
class CLength2DView : public PointListDimensionView
{
public:
    static constexpr const ClassInfo& kClass = classes::Length2DView;

private:
    Readout DrawMeasurement(const Drawing& drawing) override;
};

} // namespace vexal
